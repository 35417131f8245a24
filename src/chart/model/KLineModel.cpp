/*
 * Fills the text fields of a bar from either a comma-separated line or a JSON object, and builds
 * lists of bars from both. Line pieces are stored as they come, without checking that they are
 * numbers. Input that cannot be read still yields a bar, so a list keeps one bar per element.
 */
#include "chart/model/KLineModel.h"

#include "sys/JSON.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QStringList>

#include <cmath>

KLineModel::KLineModel(const QString& text) {
    // Empty pieces vanish before the count, so "1,2,,3,4,5,6,7" passes as seven, while a line with
    // one of its seven fields empty has six and gets the defaults.
    const QStringList pieces = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (pieces.size() != 7) {
        const QString zero = QStringLiteral("0");
        maxPrice = minPrice = openPrice = closePrice = newPrice = totalVolume = zero;
        date = QString(QLatin1String(""));
        return;
    }
    date = pieces[0];
    maxPrice = pieces[1];
    minPrice = pieces[2];
    openPrice = pieces[3];
    closePrice = pieces[4];
    newPrice = pieces[5];
    totalVolume = pieces[6];
}

namespace {

QString textOf(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: {
        // Times and volumes arrive as whole numbers; write them without an exponent.
        const double number = value.toDouble();
        // Below 1e15 a whole double is exact and fits qint64, so the cast loses nothing.
        if (std::trunc(number) == number && std::fabs(number) < 1e15)
            return QString::number(static_cast<qint64>(number));
        // The shortest form that reads back as the same double keeps 0.1 as "0.1".
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: return QString(QLatin1String(""));
    }
}

} // namespace

// A value that is not an object converts to an empty one, so every field becomes "", unlike the
// "0" prices of an unreadable line.
KLineModel::KLineModel(const QJsonValue& json) {
    const QJsonObject object = json.toObject();
    const auto field = [&](const char* key) { return textOf(object.value(QLatin1String(key))); };
    date = field("date");
    maxPrice = field("max_price");
    minPrice = field("min_price");
    openPrice = field("open_price");
    closePrice = field("close_price");
    newPrice = field("new_price");
    totalVolume = field("total_volume");
}

std::vector<KLineModel> KLineModel::fromLines(const sys::JSON& answer) {
    std::vector<KLineModel> bars;
    for (const sys::JSON& line : answer.arrayValue()) bars.emplace_back(line.string());
    return bars;
}

QList<KLineModel> KLineModel::fromElements(const QList<sys::JSON>& elements) {
    QList<KLineModel> candles;
    candles.reserve(elements.size());
    for (const sys::JSON& line : elements)
        candles.append(line.isObject() ? KLineModel(line.value()) : KLineModel(line.stringValue()));
    return candles;
}
