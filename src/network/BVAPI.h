#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <expected>
#include <optional>
#include <utility>
#include <variant>

// The value list of an endpoint row as a parameter list:
// (TEXT, futureId)(INT, page) -> const QString& futureId, qint64 page.
// The first value has no comma before it; two macros take turns with the rest, since a macro
// cannot expand itself.
#define BVAPI_PARAMETERS(values) BVAPI_PARAMETERS_FIRST values()
#define BVAPI_PARAMETERS_FIRST(...) __VA_OPT__(BVAPI_PARAMETER(__VA_ARGS__) BVAPI_PARAMETERS_A)
#define BVAPI_PARAMETERS_A(...) __VA_OPT__(, BVAPI_PARAMETER(__VA_ARGS__) BVAPI_PARAMETERS_B)
#define BVAPI_PARAMETERS_B(...) __VA_OPT__(, BVAPI_PARAMETER(__VA_ARGS__) BVAPI_PARAMETERS_A)
#define BVAPI_PARAMETER(type, name) BVAPI_PARAMETER_##type name
#define BVAPI_PARAMETER_TEXT const QString&
#define BVAPI_PARAMETER_OPTIONAL const std::optional<QString>&
#define BVAPI_PARAMETER_INT qint64
#define BVAPI_PARAMETER_DOUBLE double
#define BVAPI_PARAMETER_MAP const BVAPI::TextMap&
#define BVAPI_PARAMETER_DATA const QByteArray&

// One REST call of the app: which endpoint, with which values. A view model builds one with the
// factory of its endpoint and hands it to BVApiManager; path, method, headers and body follow from
// the endpoint's row in BVAPIEndpoints.def. Immutable; equal when the endpoint and every value are
// equal.
class BVAPI {
public:
    enum class Case : quint8 {
#define BVAPI_ENDPOINT(name, ...) name,
#include "network/BVAPIEndpoints.def"
#undef BVAPI_ENDPOINT
    };
    using TextMap = QMap<QString, QString>;
    using Value = std::variant<QString, std::optional<QString>, qint64, double, TextMap, QByteArray>;
    enum class Task { plain, json, upload };
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    // One factory per endpoint, taking the values of its row in order.
#define BVAPI_ENDPOINT(name, access, method, path, values, body) static BVAPI name(BVAPI_PARAMETERS(values));
#include "network/BVAPIEndpoints.def"
#undef BVAPI_ENDPOINT

    Case kind() const { return m_kind; }
    QString caseName() const;
    // Relative to the base URL, without a leading slash ("app.future/base_detail").
    QString path() const;
    QByteArray method() const;
    // Only reads: the client may send it again on its own (transport retry, backup address).
    bool isReadOnly() const;
    // A call of the funds, withdrawal methods, identity, bindings or personal data: the request
    // log writes none of its values.
    bool isPrivate() const;
    Task task() const;
    // The JSON body of a json task (empty for the others); an error when a value cannot travel
    // (a time stamp that is not a finite number in the 64-bit range).
    std::expected<QJsonObject, QString> body() const;
    // The bytes of an upload task.
    QByteArray uploadData() const;
    // "language", "Content-Type" and "token", built anew on each call.
    Headers headers() const;
    // The case name with its values, for the request log; secrets and personal data are masked.
    QString description() const;

    friend bool operator==(const BVAPI& a, const BVAPI& b) { return a.m_kind == b.m_kind && a.m_values == b.m_values; }

private:
    BVAPI(Case kind, QList<Value> values);

    Case m_kind;
    QList<Value> m_values;
};
