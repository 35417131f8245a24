#include "network/BVSensitiveData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

const QSet<QString>& sensitiveKeys() {
    static const QSet<QString> keys{
        // secrets
        QStringLiteral("password"), QStringLiteral("oldpassword"), QStringLiteral("newpassword"),
        QStringLiteral("repassword"), QStringLiteral("credentials"), QStringLiteral("captcha"), QStringLiteral("code"),
        QStringLiteral("id_token"), QStringLiteral("access_token"), QStringLiteral("jwt"), QStringLiteral("nonce"),
        QStringLiteral("token"),
        // identity documents, birthday and names
        QStringLiteral("idcard"), QStringLiteral("passport_no"), QStringLiteral("car_no"), QStringLiteral("birthday"),
        QStringLiteral("family_name"), QStringLiteral("realname"),
        // push tokens, advertising identifiers, addresses of the device
        QStringLiteral("fcm_token"), QStringLiteral("jpush_id"), QStringLiteral("idfa"), QStringLiteral("idfv"),
        QStringLiteral("adid"), QStringLiteral("ip"), QStringLiteral("ip_adresse"),
    };
    return keys;
}

QJsonValue maskValue(const QJsonValue& value);

QJsonObject maskObject(const QJsonObject& object) {
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), BVSensitiveData::isSensitiveKey(it.key()) ? QJsonValue(BVSensitiveData::mask) : maskValue(it.value()));
    return out;
}

QJsonValue maskValue(const QJsonValue& value) {
    if (value.isObject()) return maskObject(value.toObject());
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray()) out.append(maskValue(v));
        return out;
    }
    return value;
}

} // namespace

bool BVSensitiveData::isSensitiveKey(const QString& key) { return sensitiveKeys().contains(key); }

QByteArray BVSensitiveData::maskedJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) return json;
    if (doc.isObject()) return QJsonDocument(maskObject(doc.object())).toJson(QJsonDocument::Compact);
    if (doc.isArray()) return QJsonDocument(maskValue(doc.array()).toArray()).toJson(QJsonDocument::Compact);
    return json;
}
