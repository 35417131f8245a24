#include "foundation/models/account/BVCodeCredentials.h"

#include "sys/JSON.h"

BVCodeCredentials::BVCodeCredentials(const sys::JSON& json)
    : credentials(json["credentials"].stringValue()), expiretime(json["expiretime"].stringValue()) {}

bool checkCredentialsExpiry(const QString& expiretime, qint64 nowSeconds) {
    qint64 expiry = 0;
    const QString digits = expiretime.startsWith(QLatin1Char('+')) || expiretime.startsWith(QLatin1Char('-'))
                               ? expiretime.mid(1) : expiretime;
    bool ok = !digits.isEmpty();
    for (const QChar c : digits) ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (ok) {
        expiry = expiretime.toLongLong(&ok);
        if (!ok) expiry = 0;
    }
    return expiry < nowSeconds;
}
