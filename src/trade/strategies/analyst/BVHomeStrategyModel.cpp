/*
 * Converts the strategy list between JSON text and BVHomeStrategyModel records. One table of key
 * and member pairs drives both directions, so reading and writing agree on the text fields without
 * naming them twice. The shipped resource goes through the same decode as any other bytes; decode
 * hands each item and its index to decodeHomeStrategy, and the first error ends the whole read and
 * reaches the caller as text.
 */
#include "trade/strategies/analyst/BVHomeStrategyModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The text fields in record order, with their keys.
struct HomeStrategyField {
    const char* key;
    // A pointer to member, so one loop can read or write the field on whichever model is at hand.
    QString BVHomeStrategyModel::*field;
};
// A key added here becomes required when reading and is written by encode; a text member left out
// would be neither read nor written.
const HomeStrategyField kHomeStrategyFields[] = {
    {"description", &BVHomeStrategyModel::description},
    {"id", &BVHomeStrategyModel::id},
    {"darkImage", &BVHomeStrategyModel::darkImage},
    {"period", &BVHomeStrategyModel::period},
    {"symbol", &BVHomeStrategyModel::symbol},
    {"link", &BVHomeStrategyModel::link},
    {"symbolName", &BVHomeStrategyModel::symbolName},
    {"time", &BVHomeStrategyModel::time},
    {"title", &BVHomeStrategyModel::title},
    {"image", &BVHomeStrategyModel::image},
    {"dailyChangeInPercentage", &BVHomeStrategyModel::dailyChangeInPercentage},
    {"direction", &BVHomeStrategyModel::direction},
};

std::expected<BVHomeStrategyModel, QString> decodeHomeStrategy(const QJsonValue& value, int index) {
    if (!value.isObject()) return std::unexpected(QStringLiteral("resultList[%1] is not an object").arg(index));
    const QJsonObject object = value.toObject();
    BVHomeStrategyModel model;
    for (const HomeStrategyField& f : kHomeStrategyFields) {
        const QString key = QString::fromLatin1(f.key);
        const QJsonValue v = object.value(key);
        // A missing key gives an undefined value, so it fails here just as a number or null does;
        // an empty string passes.
        if (!v.isString()) return std::unexpected(QStringLiteral("resultList[%1].%2 is not a string").arg(index).arg(key));
        model.*f.field = v.toString();
    }
    const QJsonValue size = object.value(QStringLiteral("size"));
    if (!size.isUndefined() && !size.isNull()) {
        const QJsonArray pair = size.toArray();
        // toArray gives an empty array for a value of another type, so the type can be checked
        // after the conversion. The length test must come before at(0) and at(1). Elements past
        // the second are ignored: [320, 180, 5] reads as 320 by 180.
        if (!size.isArray() || pair.size() < 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble())
            return std::unexpected(QStringLiteral("resultList[%1].size is not [width, height]").arg(index));
        model.size = QSizeF(pair.at(0).toDouble(), pair.at(1).toDouble());
    }
    return model;
}

} // namespace

std::expected<BVHomeStrategyResponseData, QString> BVHomeStrategyResponseData::decode(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) return std::unexpected(error.errorString());
    const QJsonValue list = document.object().value(QStringLiteral("resultList"));
    // For a top-level array, object() above is merely empty, so both mistakes end in this one
    // error. An empty resultList is valid and gives an empty list.
    if (!document.isObject() || !list.isArray()) return std::unexpected(QStringLiteral("no resultList array"));
    BVHomeStrategyResponseData data;
    const QJsonArray items = list.toArray();
    for (int i = 0; i < items.size(); ++i) {
        auto model = decodeHomeStrategy(items.at(i), i);
        if (!model) return std::unexpected(model.error());
        data.resultList.append(*model);
    }
    return data;
}

QByteArray BVHomeStrategyResponseData::encode() const {
    QJsonArray items;
    for (const BVHomeStrategyModel& model : resultList) {
        QJsonObject object;
        for (const HomeStrategyField& f : kHomeStrategyFields) object.insert(QString::fromLatin1(f.key), model.*f.field);
        if (model.size) object.insert(QStringLiteral("size"), QJsonArray{model.size->width(), model.size->height()});
        items.append(object);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("resultList"), items}}).toJson(QJsonDocument::Compact);
}

std::expected<BVHomeStrategyResponseData, QString> BVHomeStrategyResponseData::shipped() {
    QFile file(QStringLiteral(":/strategy.json"));
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(QStringLiteral("strategy.json is missing"));
    return decode(file.readAll());
}
