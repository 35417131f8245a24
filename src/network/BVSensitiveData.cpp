/*
 * Masks JSON text for the log. The text is parsed, rebuilt by two functions that call each other,
 * maskObject for keys and maskValue for what lies under them, and written out compactly. The log
 * line can therefore differ from the body sent in spacing and key order.
 */
#include "network/BVSensitiveData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// Keys match exactly, case included, so a new body key belongs here in the spelling it is sent
// with.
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
        // how the user is reached and signs in
        QStringLiteral("email"), QStringLiteral("mobile"),
        // push tokens, advertising identifiers, addresses of the device
        QStringLiteral("fcm_token"), QStringLiteral("jpush_id"), QStringLiteral("idfa"), QStringLiteral("idfv"),
        QStringLiteral("adid"), QStringLiteral("ip"), QStringLiteral("ip_adresse"), QStringLiteral("device_uuid"),
        QStringLiteral("uuid"),
    };
    return keys;
}

// `everyValue` masks every value that is not an object or a list, under any key.
QJsonValue maskValue(const QJsonValue& value, bool everyValue);

// A sensitive key loses its whole value, even an object or a list. With sensitiveKeys,
// {"code":"12","list":[{"email":"x"},5]} becomes {"code":"******","list":[{"email":"******"},5]};
// with everyValue the 5 is masked too.
QJsonObject maskObject(const QJsonObject& object, bool everyValue) {
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), BVSensitiveData::isSensitiveKey(it.key()) ? QJsonValue(BVSensitiveData::mask) : maskValue(it.value(), everyValue));
    return out;
}

// Objects and lists keep their shape, so the log still shows how many elements a list had.
// Numbers, booleans and null become the mask string under everyValue.
QJsonValue maskValue(const QJsonValue& value, bool everyValue) {
    if (value.isObject()) return maskObject(value.toObject(), everyValue);
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray()) out.append(maskValue(v, everyValue));
        return out;
    }
    return everyValue ? QJsonValue(BVSensitiveData::mask) : value;
}

} // namespace

bool BVSensitiveData::isSensitiveKey(const QString& key) { return sensitiveKeys().contains(key); }

QByteArray BVSensitiveData::maskedJson(const QByteArray& json, Scope scope) {
    const bool everyValue = scope == Scope::everyValue;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error == QJsonParseError::NoError) {
        if (doc.isObject()) return QJsonDocument(maskObject(doc.object(), everyValue)).toJson(QJsonDocument::Compact);
        if (doc.isArray()) return QJsonDocument(maskValue(doc.array(), everyValue).toArray()).toJson(QJsonDocument::Compact);
    }
    // Reached when the text does not parse, an empty body included.
    return everyValue ? mask.toUtf8() : json;
}
