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

struct BVAPIEndpoint;

// One REST call of the app: which endpoint, with which values. A view model builds one with the
// factory of its endpoint (BVEndpoint::addPriceAlert(...), from the endpoint table of the layer that
// calls it; see network/BVAPITable.h) and hands it to BVApiManager; path, method, headers and body
// follow from the endpoint's row. Immutable; equal when the endpoint and every value are equal.
class BVAPI {
public:
    // Which endpoint: its row's constant data, one object per row (BVCase::addPriceAlert).
    using Case = const BVAPIEndpoint*;
    using TextMap = QMap<QString, QString>;
    using Value = std::variant<QString, std::optional<QString>, qint64, double, TextMap, QByteArray>;
    enum class Task { plain, json, upload };
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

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
    // A write whose callers tell the user themselves when its answer is lost: the request manager
    // shows nothing of its own then.
    bool callerShowsLostAnswer() const;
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
    // Made by BVAPIEndpoint::request, from the values the row's factory stored.
    friend struct BVAPIEndpoint;
    BVAPI(Case kind, QList<Value> values);

    Case m_kind;
    QList<Value> m_values;
};
