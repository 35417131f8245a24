#pragma once

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <expected>
#include <optional>

class QByteArray;
class QJsonArray;
class QJsonObject;
class QVariant;

namespace sys {

// A lenient reader over parsed JSON, for decoding server records. Subscripts never fail: a missing
// key, an index out of range or a subscript of the wrong kind of value gives a value that does not
// exist, and its getters give their defaults. Numbers read from numeric text ("12.5") and text
// reads from numbers and Booleans, because servers send both.
class JSON {
public:
    JSON() = default; // does not exist
    JSON(const QJsonValue& value); // NOLINT: implicit on purpose, records take JSON
    JSON(const QJsonObject& object);
    JSON(const QJsonArray& array);

    // Parses text; invalid text gives a value that does not exist. Scalars at the top level are
    // accepted ("12", "\"a\"").
    static JSON parse(const QByteArray& text);
    // The same, but invalid text is reported with the parser's message.
    static std::expected<JSON, QString> tryParse(const QByteArray& text);
    static JSON fromVariant(const QVariant& value);

    JSON operator[](const QString& key) const;
    JSON operator[](const char* key) const;
    JSON operator[](int index) const;

    bool exists() const;
    // True for JSON null and for a value that does not exist.
    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    bool isBool() const;
    // Elements of an array or members of an object; 0 otherwise.
    qsizetype size() const;
    bool contains(const QString& key) const;

    // Text from text, numbers ("12", "0.5") and Booleans ("true"); nothing otherwise.
    std::optional<QString> optString() const;
    // optString(), or a null QString.
    QString string() const;
    // optString(), or "".
    QString stringValue() const;

    // Numbers from numbers, numeric text and Booleans (1/0); nothing otherwise. Whole numbers
    // keep all 64 bits; fractions truncate toward zero.
    std::optional<qint64> optInt() const;
    std::optional<double> optDouble() const;
    // Booleans from Booleans, numbers (non-zero) and text ("true", "yes", "1", "false", ...).
    std::optional<bool> optBool() const;
    qint64 intValue(qint64 fallback = 0) const { return optInt().value_or(fallback); }
    double doubleValue(double fallback = 0.0) const { return optDouble().value_or(fallback); }
    bool boolValue(bool fallback = false) const { return optBool().value_or(fallback); }

    // Empty unless an array / an object.
    QList<JSON> arrayValue() const;
    QMap<QString, JSON> dictionaryValue() const;
    QStringList keys() const;

    // The value written back as compact JSON text; text values are given as they are (not quoted),
    // numbers and Booleans as stringValue() gives them; a missing value gives a null QString.
    QString rawString() const;
    // The value as JSON text (always valid JSON, text quoted); "null" when it does not exist.
    QByteArray toJson(bool indented = false) const;
    QJsonValue value() const { return m_value; }

    friend bool operator==(const JSON& a, const JSON& b) { return a.m_value == b.m_value; }

private:
    QJsonValue m_value = QJsonValue(QJsonValue::Undefined);
};

} // namespace sys
