#pragma once

// What a table's .cpp needs to turn its rows into their data, factories and bodies (the row
// format is in network/BVAPITable.h).

#include "network/BVAPITable.h"

// The value list of a row as the statements that store the values in order. (Two macros take
// turns, since a macro cannot expand itself.)
#define BVAPI_STORE(values) BVAPI_STORE_A values()
#define BVAPI_STORE_A(...) __VA_OPT__(BVAPI_STORE_ONE(__VA_ARGS__) BVAPI_STORE_B)
#define BVAPI_STORE_B(...) __VA_OPT__(BVAPI_STORE_ONE(__VA_ARGS__) BVAPI_STORE_A)
#define BVAPI_STORE_ONE(type, name) BVAPIRows::store(values, name);

// ... as their names in text, for the request log: "futureId", "page",
#define BVAPI_LABELS(values) BVAPI_LABELS_A values()
#define BVAPI_LABELS_A(...) __VA_OPT__(BVAPI_LABEL(__VA_ARGS__), BVAPI_LABELS_B)
#define BVAPI_LABELS_B(...) __VA_OPT__(BVAPI_LABEL(__VA_ARGS__), BVAPI_LABELS_A)
#define BVAPI_LABEL(type, name) #name

// ... as typed local names of the stored values, in order.
#define BVAPI_FETCH(values) BVAPI_FETCH_A values()
#define BVAPI_FETCH_A(...) __VA_OPT__(BVAPI_FETCH_ONE(__VA_ARGS__) BVAPI_FETCH_B)
#define BVAPI_FETCH_B(...) __VA_OPT__(BVAPI_FETCH_ONE(__VA_ARGS__) BVAPI_FETCH_A)
#define BVAPI_FETCH_ONE(type, name) \
    const BVAPI_STORED_##type& name = BVAPIRows::stored<BVAPI_STORED_##type>(values, index++);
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
#define BVAPI_PUT_SAME(name) BVAPIRows::put(out, #name, name);
#define BVAPI_PUT_KEY(key, name) BVAPIRows::put(out, key, name);
#define BVAPI_PUT_TIME_TEXT(key, name) BVAPIRows::putTimeText(out, key, name);
#define BVAPI_PUT_FLOAT(key, name) BVAPIRows::putFloat(out, key, name);
#define BVAPI_PUT_FIXED(key, value) BVAPIRows::putFixed(out, key, value);
#define BVAPI_PUT_TIMEZONE(key) BVAPIRows::putTimeZone(out, key);
#define BVAPI_PUT_VERSION_OR_DEFAULT(key) BVAPIRows::put(out, key, BVAPIRows::versionOr(QStringLiteral("1.0.0")));
#define BVAPI_PUT_VERSION_IF_ANY(key) BVAPIRows::put(out, key, BVAPIRows::versionOr(std::nullopt));
#define BVAPI_PUT_UPLOAD(name) BVAPIRows::putUpload(out, name);
#define BVAPI_PUT_IDENTITY_DOCUMENT(...) BVAPIRows::putIdentityDocument(out, __VA_ARGS__);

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
#define BVAPI_READ_ONLY_WRITE_HELD false
#define BVAPI_READ_ONLY_READ_PRIVATE true
#define BVAPI_READ_ONLY_WRITE_PRIVATE false
#define BVAPI_READ_ONLY_WRITE_PRIVATE_HELD false
#define BVAPI_PRIVATE_READ false
#define BVAPI_PRIVATE_WRITE false
#define BVAPI_PRIVATE_WRITE_HELD false
#define BVAPI_PRIVATE_READ_PRIVATE true
#define BVAPI_PRIVATE_WRITE_PRIVATE true
#define BVAPI_PRIVATE_WRITE_PRIVATE_HELD true
#define BVAPI_HELD_READ false
#define BVAPI_HELD_WRITE false
#define BVAPI_HELD_WRITE_HELD true
#define BVAPI_HELD_READ_PRIVATE false
#define BVAPI_HELD_WRITE_PRIVATE false
#define BVAPI_HELD_WRITE_PRIVATE_HELD true
#define BVAPI_METHOD_GET "GET"
#define BVAPI_METHOD_POST "POST"

// A row as its data, its body builder and its factory. Every value of a row is sent: one that is
// not is a mistake in the row, and does not compile.
#define BVAPI_DEFINE_ENDPOINT(name, access, method, path, valueList, bodyList)                                   \
    namespace {                                                                                                 \
    constexpr const char* name##Labels[] = {BVAPI_LABELS(valueList) nullptr};                                   \
    constexpr BVAPIKey name##Keys[] = {BVAPI_KEYS(bodyList){nullptr, nullptr}};                                 \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic error \"-Wunused-variable\"")                        \
    void name##Build([[maybe_unused]] const QList<BVAPI::Value>& values, [[maybe_unused]] BVAPIRows::Body& out) { \
        [[maybe_unused]] qsizetype index = 0;                                                                   \
        BVAPI_FETCH(valueList)                                                                                  \
        BVAPI_PUT(bodyList)                                                                                     \
    }                                                                                                           \
    _Pragma("GCC diagnostic pop")                                                                               \
    }                                                                                                           \
    const BVAPIEndpoint BVCase::name##Row{#name,                                                                \
                                         BVAPI_READ_ONLY_##access,                                              \
                                         BVAPI_PRIVATE_##access,                                                \
                                         BVAPI_HELD_##access,                                                   \
                                         BVAPI_METHOD_##method,                                                 \
                                         path,                                                                  \
                                         name##Labels,                                                          \
                                         name##Keys,                                                            \
                                         name##Build};                                                          \
    BVAPI BVEndpoint::name(BVAPI_PARAMETERS(valueList)) {                                                       \
        QList<BVAPI::Value> values;                                                                             \
        BVAPI_STORE(valueList)                                                                                  \
        return BVCase::name##Row.request(std::move(values));                                                    \
    }

// The helpers the rows' statements call, one per type of value (defined in BVAPI.cpp).
namespace BVAPIRows {

struct Body {
    QJsonObject json;
    QByteArray upload;
    QString error; // why a value cannot travel
};

void store(QList<BVAPI::Value>& values, const QString& text);
void store(QList<BVAPI::Value>& values, const std::optional<QString>& text);
void store(QList<BVAPI::Value>& values, qint64 number);
void store(QList<BVAPI::Value>& values, double number);
void store(QList<BVAPI::Value>& values, const BVAPI::TextMap& map);
void store(QList<BVAPI::Value>& values, const QByteArray& data);

// The factory of a case stored its values from the same row that reads them here, so the types
// always match.
template <class T>
const T& stored(const QList<BVAPI::Value>& values, qsizetype index) {
    return *std::get_if<T>(&values[index]);
}

std::optional<QString> versionOr(std::optional<QString> fallback);

// How each type of value travels; a DOUBLE says how by its rule, and data only uploads.
void put(Body& out, const char* key, const QString& text);
void put(Body& out, const char* key, const std::optional<QString>& text);
void put(Body& out, const char* key, qint64 number);
void put(Body& out, const char* key, const BVAPI::TextMap& map);
void put(Body&, const char*, double) = delete;
void put(Body&, const char*, const QByteArray&) = delete;

template <class T>
void putTimeText(Body&, const char*, const T&) = delete;
void putTimeText(Body& out, const char* key, double stamp);

template <class T>
void putFloat(Body&, const char*, const T&) = delete;
void putFloat(Body& out, const char* key, double value);

void putFixed(Body& out, const char* key, const char* text);
void putFixed(Body& out, const char* key, int number);

void putTimeZone(Body& out, const char* key);
void putUpload(Body& out, const QByteArray& data);

// The document's number and photos, by the exact kind of document.
void putIdentityDocument(Body& out, const QString& authType, const QString& idNumber, const std::optional<QString>& frontphoto,
                         const std::optional<QString>& backphoto, const std::optional<QString>& passportFront,
                         const std::optional<QString>& passportBack, const std::optional<QString>& car);

} // namespace BVAPIRows
