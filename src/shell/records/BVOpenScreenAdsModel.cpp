#include "shell/records/BVOpenScreenAdsModel.h"

#include "foundation/keys/BVUserDefaults.h"
#include "shell/keys/BVShellUserDefaultsKeys.h"
#include "sys/JSON.h"
#include "sys/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct Field {
    QString BVOpenScreenAdsModel::*member;
    const char* serverKey;
    const char* storedKey;
};

const Field kFields[] = {
    {&BVOpenScreenAdsModel::id, "id", "id"},
    {&BVOpenScreenAdsModel::title, "title", "title"},
    {&BVOpenScreenAdsModel::resourceUrl, "resource_url", "resourceUrl"},
    {&BVOpenScreenAdsModel::ipadUrl, "ipad_url", "ipadUrl"},
    {&BVOpenScreenAdsModel::jumpUrl, "jump_url", "jumpUrl"},
    {&BVOpenScreenAdsModel::standingTime, "standing_time", "standingTime"},
    {&BVOpenScreenAdsModel::showNums, "show_nums", "showNums"},
    {&BVOpenScreenAdsModel::statusText, "status_text", "statusText"},
};

} // namespace

BVOpenScreenAdsModel::BVOpenScreenAdsModel(const sys::JSON& json) {
    for (const Field& field : kFields) this->*field.member = json[QLatin1String(field.serverKey)].stringValue();
}

void BVOpenScreenAdsModel::save(const BVOpenScreenAdsModel& model) {
    QJsonObject object;
    for (const Field& field : kFields) object.insert(QLatin1String(field.storedKey), model.*field.member);
    BVUserDefaults::set(QJsonDocument(object).toJson(QJsonDocument::Compact), BVUserDefaultsKey::openScreenAlertKey);
}

std::optional<BVOpenScreenAdsModel> BVOpenScreenAdsModel::load() {
    const QByteArray data = BVUserDefaults::data(BVUserDefaultsKey::openScreenAlertKey);
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    BVOpenScreenAdsModel model;
    for (const Field& field : kFields) {
        const QJsonValue value = object.value(QLatin1String(field.storedKey));
        if (!value.isString()) return std::nullopt;
        model.*field.member = value.toString();
    }
    return model;
}

void BVOpenScreenAdsModel::clear() {
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::openScreenAlertKey);
    sys::UserDefaults::standard().set(QString(""), kLastDownloadedImageFileNameKey);
}

void BVOpenScreenAdsModel::merge(const BVOpenScreenAdsModel& fetched) {
    if (fetched.resourceUrl.isEmpty() || fetched.ipadUrl.isEmpty()) {
        clear();
        return;
    }
    auto stored = load();
    if (stored && stored->id == fetched.id) {
        stored->resourceUrl = fetched.resourceUrl;
        stored->ipadUrl = fetched.ipadUrl;
        save(*stored);
        return;
    }
    save(fetched);
}
