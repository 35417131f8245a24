#include "network/BVAPI.h"

#include "network/BVAPISession.h"
#include "network/BVSensitiveData.h"
#include "sys/AppInfo.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <cmath>

// The value list of a row as the statements that store the values in order. (Two macros take
// turns, since a macro cannot expand itself.)
#define BVAPI_STORE(values) BVAPI_STORE_A values()
#define BVAPI_STORE_A(...) __VA_OPT__(BVAPI_STORE_ONE(__VA_ARGS__) BVAPI_STORE_B)
#define BVAPI_STORE_B(...) __VA_OPT__(BVAPI_STORE_ONE(__VA_ARGS__) BVAPI_STORE_A)
#define BVAPI_STORE_ONE(type, name) store(values, name);

// ... as their names in text, for the request log: "futureId", "page",
#define BVAPI_LABELS(values) BVAPI_LABELS_A values()
#define BVAPI_LABELS_A(...) __VA_OPT__(BVAPI_LABEL(__VA_ARGS__), BVAPI_LABELS_B)
#define BVAPI_LABELS_B(...) __VA_OPT__(BVAPI_LABEL(__VA_ARGS__), BVAPI_LABELS_A)
#define BVAPI_LABEL(type, name) #name

// ... as typed local names of the stored values, in order.
#define BVAPI_FETCH(values) BVAPI_FETCH_A values()
#define BVAPI_FETCH_A(...) __VA_OPT__(BVAPI_FETCH_ONE(__VA_ARGS__) BVAPI_FETCH_B)
#define BVAPI_FETCH_B(...) __VA_OPT__(BVAPI_FETCH_ONE(__VA_ARGS__) BVAPI_FETCH_A)
#define BVAPI_FETCH_ONE(type, name) const BVAPI_STORED_##type& name = stored<BVAPI_STORED_##type>(values, index++);
#define BVAPI_STORED_TEXT QString
#define BVAPI_STORED_OPTIONAL std::optional<QString>
#define BVAPI_STORED_INT qint64
#define BVAPI_STORED_DOUBLE double
#define BVAPI_STORED_MAP BVAPI::TextMap
#define BVAPI_STORED_DATA QByteArray

// The body list of a row as the statements that build the body.
#define BVAPI_PUT(body) BVAPI_PUT_A body()
#define BVAPI_PUT_A(...) __VA_OPT__(BVAPI_PUT_ONE(__VA_ARGS__) BVAPI_PUT_B)
#define BVAPI_PUT_B(...) __VA_OPT__(BVAPI_PUT_ONE(__VA_ARGS__) BVAPI_PUT_A)
#define BVAPI_PUT_ONE(rule, ...) BVAPI_PUT_##rule(__VA_ARGS__)
#define BVAPI_PUT_SAME(name) put(out, #name, name);
#define BVAPI_PUT_KEY(key, name) put(out, key, name);
#define BVAPI_PUT_TIME_TEXT(key, name) putTimeText(out, key, name);
#define BVAPI_PUT_FLOAT(key, name) putFloat(out, key, name);
#define BVAPI_PUT_FIXED(key, value) putFixed(out, key, value);
#define BVAPI_PUT_TIMEZONE(key) put(out, key, QString::fromUtf8(QTimeZone::systemTimeZoneId()));
#define BVAPI_PUT_VERSION_OR_DEFAULT(key) put(out, key, versionOr(QStringLiteral("1.0.0")));
#define BVAPI_PUT_VERSION_IF_ANY(key) put(out, key, versionOr(std::nullopt));
#define BVAPI_PUT_UPLOAD(name) putUpload(out, name);
#define BVAPI_PUT_IDENTITY_DOCUMENT(...) putIdentityDocument(out, __VA_ARGS__);

// ... as the keys it sends and the values they take ("" for fixed and computed ones), which decide
// the task and which values the request log masks.
#define BVAPI_KEYS(body) BVAPI_KEYS_A body()
#define BVAPI_KEYS_A(...) __VA_OPT__(BVAPI_KEYS_ONE(__VA_ARGS__) BVAPI_KEYS_B)
#define BVAPI_KEYS_B(...) __VA_OPT__(BVAPI_KEYS_ONE(__VA_ARGS__) BVAPI_KEYS_A)
#define BVAPI_KEYS_ONE(rule, ...) BVAPI_KEYS_##rule(__VA_ARGS__)
#define BVAPI_KEYS_SAME(name) {#name, #name},
#define BVAPI_KEYS_KEY(key, name) {key, #name},
#define BVAPI_KEYS_TIME_TEXT(key, name) {key, #name},
#define BVAPI_KEYS_FLOAT(key, name) {key, #name},
#define BVAPI_KEYS_FIXED(key, value) {key, ""},
#define BVAPI_KEYS_TIMEZONE(key) {key, ""},
#define BVAPI_KEYS_VERSION_OR_DEFAULT(key) {key, ""},
#define BVAPI_KEYS_VERSION_IF_ANY(key) {key, ""},
#define BVAPI_KEYS_UPLOAD(name) {nullptr, #name},
#define BVAPI_KEYS_IDENTITY_DOCUMENT(type, number, ...) {"idcard", #number}, {"passport_no", #number}, {"car_no", #number},

#define BVAPI_READ_ONLY_READ true
#define BVAPI_READ_ONLY_WRITE false
#define BVAPI_READ_ONLY_READ_PRIVATE true
#define BVAPI_READ_ONLY_WRITE_PRIVATE false
#define BVAPI_PRIVATE_READ false
#define BVAPI_PRIVATE_WRITE false
#define BVAPI_PRIVATE_READ_PRIVATE true
#define BVAPI_PRIVATE_WRITE_PRIVATE true
#define BVAPI_METHOD_GET "GET"
#define BVAPI_METHOD_POST "POST"

namespace {

// A key of the body and the label of the value it takes ("" for none); an upload has no key.
struct Key {
    const char* key;
    const char* label;
};

// The rows as constant data; the label and key lists end with a null entry.
#define BVAPI_ENDPOINT(name, access, method, path, values, body)       \
    constexpr const char* name##Labels[] = {BVAPI_LABELS(values) nullptr}; \
    constexpr Key name##Keys[] = {BVAPI_KEYS(body) {nullptr, nullptr}};
#include "network/BVAPIEndpoints.def"
#undef BVAPI_ENDPOINT

struct Endpoint {
    const char* name;
    bool readOnly;
    bool isPrivate; // every value masked in the log
    const char* method;
    const char* path;
    const char* const* labels;
    const Key* keys;
};

constexpr Endpoint endpoints[] = {
#define BVAPI_ENDPOINT(name, access, method, path, values, body) \
    {#name, BVAPI_READ_ONLY_##access, BVAPI_PRIVATE_##access, BVAPI_METHOD_##method, path, name##Labels, name##Keys},
#include "network/BVAPIEndpoints.def"
#undef BVAPI_ENDPOINT
};

const Endpoint& endpoint(BVAPI::Case kind) { return endpoints[size_t(kind)]; }

// A trailing underscore only keeps a C++ keyword out of the way of a case or value name.
QString nameOf(const char* identifier) {
    QString name = QString::fromLatin1(identifier);
    if (name.endsWith(QLatin1Char('_'))) name.chop(1);
    return name;
}

// One function per type keeps the many factories small.
void store(QList<BVAPI::Value>& values, const QString& text) { values.append(text); }
void store(QList<BVAPI::Value>& values, const std::optional<QString>& text) { values.append(text); }
void store(QList<BVAPI::Value>& values, qint64 number) { values.append(number); }
void store(QList<BVAPI::Value>& values, double number) { values.append(number); }
void store(QList<BVAPI::Value>& values, const BVAPI::TextMap& map) { values.append(map); }
void store(QList<BVAPI::Value>& values, const QByteArray& data) { values.append(data); }

// The factory of a case stored its values from the same row that reads them here, so the types
// always match.
template <class T>
const T& stored(const QList<BVAPI::Value>& values, qsizetype index) {
    return *std::get_if<T>(&values[index]);
}

struct Body {
    QJsonObject json;
    QByteArray upload;
    QString error; // why a value cannot travel
};

QString jsonText(const BVAPI::TextMap& map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it) object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<QString> versionOr(std::optional<QString> fallback) {
    const QString version = sys::AppInfo::shortVersion();
    return version.isEmpty() ? fallback : version;
}

// How each type of value travels; a DOUBLE says how by its rule, and data only uploads.
void put(Body& out, const char* key, const QString& text) { out.json.insert(QLatin1String(key), text); }
void put(Body& out, const char* key, const std::optional<QString>& text) {
    if (text) put(out, key, *text);
}
void put(Body& out, const char* key, qint64 number) { out.json.insert(QLatin1String(key), double(number)); }
void put(Body& out, const char* key, const BVAPI::TextMap& map) { put(out, key, jsonText(map)); }
void put(Body&, const char*, double) = delete;
void put(Body&, const char*, const QByteArray&) = delete;

template <class T>
void putTimeText(Body&, const char*, const T&) = delete;
void putTimeText(Body& out, const char* key, double stamp) {
    // Beyond ±2^63 there is no whole number to send.
    if (!std::isfinite(stamp) || std::abs(stamp) >= 9.2233720368547758e18) {
        if (out.error.isEmpty()) out.error = QStringLiteral("time stamp %1 is not a whole number in range").arg(stamp);
        return;
    }
    put(out, key, QString::number(qint64(std::trunc(stamp))));
}

template <class T>
void putFloat(Body&, const char*, const T&) = delete;
void putFloat(Body& out, const char* key, double value) { out.json.insert(QLatin1String(key), value); }

void putFixed(Body& out, const char* key, const char* text) { put(out, key, QString::fromLatin1(text)); }
void putFixed(Body& out, const char* key, int number) { put(out, key, qint64(number)); }

void putUpload(Body& out, const QByteArray& data) { out.upload = data; }

// The document's number and photos, by the exact kind of document.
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

// Every value of a row is sent: one that is not is a mistake in the row.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wunused-variable"
void build(BVAPI::Case kind, const QList<BVAPI::Value>& values, Body& out) {
    qsizetype index = 0;
    switch (kind) {
#define BVAPI_ENDPOINT(name, access, method, path, valueList, bodyList) \
    case BVAPI::Case::name: {                                          \
        BVAPI_FETCH(valueList)                                         \
        BVAPI_PUT(bodyList)                                            \
        break;                                                         \
    }
#include "network/BVAPIEndpoints.def"
#undef BVAPI_ENDPOINT
    }
}
#pragma GCC diagnostic pop

QString printed(const BVAPI::Value& v) {
    struct Printer {
        QString operator()(const QString& s) const { return QLatin1Char('"') + s + QLatin1Char('"'); }
        QString operator()(const std::optional<QString>& s) const { return s ? (*this)(*s) : QStringLiteral("nil"); }
        QString operator()(qint64 n) const { return QString::number(n); }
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
bool isSensitive(const Endpoint& e, const char* label) {
    if (e.isPrivate) return true;
    for (const Key* k = e.keys; k->key || k->label; ++k)
        if (k->key && qstrcmp(k->label, label) == 0 && BVSensitiveData::isSensitiveKey(QLatin1String(k->key))) return true;
    return false;
}

} // namespace

#define BVAPI_ENDPOINT(name, access, method, path, valueList, body) \
    BVAPI BVAPI::name(BVAPI_PARAMETERS(valueList)) {                 \
        QList<Value> values;                                         \
        BVAPI_STORE(valueList)                                       \
        return BVAPI(Case::name, std::move(values));                 \
    }
#include "network/BVAPIEndpoints.def"
#undef BVAPI_ENDPOINT

BVAPI::BVAPI(Case kind, QList<Value> values) : m_kind(kind), m_values(std::move(values)) {}

QString BVAPI::caseName() const { return nameOf(endpoint(m_kind).name); }
QString BVAPI::path() const { return QString::fromLatin1(endpoint(m_kind).path); }
QByteArray BVAPI::method() const { return endpoint(m_kind).method; }
bool BVAPI::isReadOnly() const { return endpoint(m_kind).readOnly; }
bool BVAPI::isPrivate() const { return endpoint(m_kind).isPrivate; }

BVAPI::Task BVAPI::task() const {
    const Key* keys = endpoint(m_kind).keys;
    if (!keys->key && !keys->label) return Task::plain;
    return keys->key ? Task::json : Task::upload;
}

std::expected<QJsonObject, QString> BVAPI::body() const {
    Body out;
    build(m_kind, m_values, out);
    if (!out.error.isEmpty()) return std::unexpected(QStringLiteral("%1: %2").arg(caseName(), out.error));
    return out.json;
}

QByteArray BVAPI::uploadData() const {
    Body out;
    build(m_kind, m_values, out);
    return out.upload;
}

BVAPI::Headers BVAPI::headers() const {
    return {{"language", BVAPISession::language().toUtf8()},
            {"Content-Type", "application/json"},
            {"token", BVAPISession::token().toUtf8()}};
}

QString BVAPI::description() const {
    const Endpoint& e = endpoint(m_kind);
    if (!e.labels[0]) return caseName();
    QStringList parts;
    for (qsizetype i = 0; e.labels[i]; ++i) {
        const QString value = isSensitive(e, e.labels[i]) ? BVSensitiveData::mask : printed(m_values[i]);
        parts << (e.labels[i][0] == '_' ? value : nameOf(e.labels[i]) + QStringLiteral(": ") + value);
    }
    return caseName() + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}
