/*
 * Turns an endpoint's table row and a list of typed values into the parts of a network request. A
 * BVAPI only keeps the row and the values; body() and uploadData() each run the row's build
 * function afresh, which writes JSON fields, upload bytes or an error into a Body through the put
 * helpers. The same row's labels and keys drive description(), which prints the call with
 * sensitive values masked.
 */
#include "network/BVAPI.h"

#include "network/BVAPIRows.h"
#include "network/BVAPISession.h"
#include "network/BVSensitiveData.h"
#include "sys/AppInfo.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <cmath>

namespace BVAPIRows {

// One function per type keeps the many factories small.
void store(QList<BVAPI::Value>& values, const QString& text) { values.append(text); }
// A missing text is still appended, as an empty optional, so each value keeps the position of its
// label; description() pairs the two by index.
void store(QList<BVAPI::Value>& values, const std::optional<QString>& text) { values.append(text); }
void store(QList<BVAPI::Value>& values, qint64 number) { values.append(number); }
void store(QList<BVAPI::Value>& values, double number) { values.append(number); }
void store(QList<BVAPI::Value>& values, const BVAPI::TextMap& map) { values.append(map); }
void store(QList<BVAPI::Value>& values, const QByteArray& data) { values.append(data); }

namespace {

QString jsonText(const BVAPI::TextMap& map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it) object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// The fallback counts only when the app reports no version. It may itself be empty, in which case
// put() leaves the key out.
std::optional<QString> versionOr(std::optional<QString> fallback) {
    const QString version = sys::AppInfo::shortVersion();
    return version.isEmpty() ? fallback : version;
}

void put(Body& out, const char* key, const QString& text) { out.json.insert(QLatin1String(key), text); }
// No value means no key in the body, whereas an empty string is sent as "".
void put(Body& out, const char* key, const std::optional<QString>& text) {
    if (text) put(out, key, *text);
}
void put(Body& out, const char* key, qint64 number) { out.json.insert(QLatin1String(key), double(number)); }
// The map travels as a string holding compact JSON, not as a nested object: a map of a to b is
// sent as the text {"a":"b"}.
void put(Body& out, const char* key, const BVAPI::TextMap& map) { put(out, key, jsonText(map)); }

// Sends the stamp as text with the fraction cut toward zero: 1700000000.9 becomes "1700000000" and
// -1.5 becomes "-1". A stamp that is infinite, not a number or out of range writes no key and sets
// the error that makes body() fail; the first error is kept.
void putTimeText(Body& out, const char* key, double stamp) {
    // Beyond ±2^63 there is no whole number to send.
    if (!std::isfinite(stamp) || std::abs(stamp) >= 9.2233720368547758e18) {
        if (out.error.isEmpty()) out.error = QStringLiteral("time stamp %1 is not a whole number in range").arg(stamp);
        return;
    }
    put(out, key, QString::number(qint64(std::trunc(stamp))));
}

void putFloat(Body& out, const char* key, double value) { out.json.insert(QLatin1String(key), value); }

void putFixed(Body& out, const char* key, const char* text) { put(out, key, QString::fromLatin1(text)); }
void putFixed(Body& out, const char* key, int number) { put(out, key, qint64(number)); }

void putTimeZone(Body& out, const char* key) { put(out, key, QString::fromUtf8(QTimeZone::systemTimeZoneId())); }

void putUpload(Body& out, const QByteArray& data) { out.upload = data; }

// The number's key depends on the type: idcard, passport_no or car_no. Passport pictures reuse the
// frontphoto and backphoto keys, and a missing passport back is sent as an empty string, while a
// missing ID card back is left out. Types other than id and passport send no back picture.
void putIdentityDocument(Body& out, const QString& authType, const QString& idNumber, const std::optional<QString>& frontphoto,
                         const std::optional<QString>& backphoto, const std::optional<QString>& passportFront,
                         const std::optional<QString>& passportBack, const std::optional<QString>& car) {
    if (authType == QLatin1String("id")) {
        put(out, "frontphoto", frontphoto);
        put(out, "backphoto", backphoto);
        put(out, "idcard", idNumber);
    } else if (authType == QLatin1String("passport")) {
        put(out, "frontphoto", passportFront);
        put(out, "backphoto", passportBack.value_or(QString()));
        put(out, "passport_no", idNumber);
    } else {
        put(out, "frontphoto", authType == QLatin1String("car") ? car : frontphoto);
        put(out, "car_no", idNumber);
    }
}

} // namespace BVAPIRows

namespace {

// A trailing underscore only keeps a C++ keyword out of the way of a case or value name.
QString nameOf(const char* identifier) {
    QString name = QString::fromLatin1(identifier);
    if (name.endsWith(QLatin1Char('_'))) name.chop(1);
    return name;
}

QString printed(const BVAPI::Value& v) {
    struct Printer {
        QString operator()(const QString& s) const { return QLatin1Char('"') + s + QLatin1Char('"'); }
        QString operator()(const std::optional<QString>& s) const { return s ? (*this)(*s) : QStringLiteral("nil"); }
        QString operator()(qint64 n) const { return QString::number(n); }
        // Seventeen significant digits identify a double exactly, so 0.1 prints as
        // 0.10000000000000001.
        QString operator()(double d) const { return QString::number(d, 'g', 17); }
        QString operator()(const BVAPI::TextMap& m) const {
            QStringList parts;
            for (auto it = m.begin(); it != m.end(); ++it) parts << (*this)(it.key()) + QStringLiteral(": ") + (*this)(it.value());
            return QLatin1Char('[') + (parts.isEmpty() ? QStringLiteral(":") : parts.join(QStringLiteral(", "))) + QLatin1Char(']');
        }
        QString operator()(const QByteArray& b) const { return QStringLiteral("%1 bytes").arg(b.size()); }
    };
    return std::visit(Printer{}, v);
}

// A value of a private call, or one that travels under a secret or personal key, is masked
// wherever it is written.
bool isSensitive(const BVAPIEndpoint& e, const char* label) {
    if (e.isPrivate) return true;
    // The key table ends at a row with neither key nor label, so a row with just one of them does
    // not stop the search.
    for (const BVAPIKey* k = e.keys; k->key || k->label; ++k)
        if (k->key && qstrcmp(k->label, label) == 0 && BVSensitiveData::isSensitiveKey(QLatin1String(k->key))) return true;
    return false;
}

} // namespace

// The request keeps a pointer to this endpoint, which must therefore outlive it.
BVAPI BVAPIEndpoint::request(QList<BVAPI::Value> values) const { return BVAPI(this, std::move(values)); }

BVAPI::BVAPI(Case kind, QList<Value> values) : m_kind(kind), m_values(std::move(values)) {}

QString BVAPI::caseName() const { return nameOf(m_kind->name); }
QString BVAPI::path() const { return QString::fromLatin1(m_kind->path); }
QByteArray BVAPI::method() const { return m_kind->method; }
bool BVAPI::isReadOnly() const { return m_kind->readOnly; }
bool BVAPI::isPrivate() const { return m_kind->isPrivate; }
bool BVAPI::callerShowsLostAnswer() const { return m_kind->held; }

// The first row of the key table decides: neither key nor label means plain, a key means JSON, and
// a label without a key means an upload.
BVAPI::Task BVAPI::task() const {
    const BVAPIKey* keys = m_kind->keys;
    if (!keys->key && !keys->label) return Task::plain;
    return keys->key ? Task::json : Task::upload;
}

std::expected<QJsonObject, QString> BVAPI::body() const {
    BVAPIRows::Body out;
    m_kind->build(m_values, out);
    if (!out.error.isEmpty()) return std::unexpected(QStringLiteral("%1: %2").arg(caseName(), out.error));
    return out.json;
}

QByteArray BVAPI::uploadData() const {
    BVAPIRows::Body out;
    m_kind->build(m_values, out);
    return out.upload;
}

// Language and token are read from the session on each call, so headers built after a change carry
// the new ones.
BVAPI::Headers BVAPI::headers() const {
    return {{"language", BVAPISession::language().toUtf8()},
            {"Content-Type", "application/json"},
            {"token", BVAPISession::token().toUtf8()}};
}

// A label that starts with an underscore prints its value alone, others print as "label: value",
// and a case without labels prints just its name. There must be a stored value for each label,
// since both are read at the same index.
QString BVAPI::description() const {
    const BVAPIEndpoint& e = *m_kind;
    if (!e.labels[0]) return caseName();
    QStringList parts;
    for (qsizetype i = 0; e.labels[i]; ++i) {
        const QString value = isSensitive(e, e.labels[i]) ? BVSensitiveData::mask : printed(m_values[i]);
        parts << (e.labels[i][0] == '_' ? value : nameOf(e.labels[i]) + QStringLiteral(": ") + value);
    }
    return caseName() + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}
