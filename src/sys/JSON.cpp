/*
 * Wraps a QJsonValue and converts it on demand. Parsing or a constructor fills the value,
 * subscripts wrap a member or element in a new JSON, and the opt getters switch on the stored type
 * to convert it. The undefined value stands for "does not exist" and passes through every step, so
 * a chain such as j["a"]["b"] needs no checks in between. The non-optional getters are the opt
 * ones with a default added.
 */
#include "sys/JSON.h"

#include "sys/Lenient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QVariant>
#include <limits>

namespace sys {
namespace {

// Serves as the default handed to toInteger(), so this one number cannot be told apart from "not
// whole" and is treated as a double.
constexpr qint64 notWhole = std::numeric_limits<qint64>::min();

// Qt keeps integers of JSON text exactly; those read back whole, everything else as a double.
std::optional<qint64> wholeNumber(const QJsonValue& v) {
    // toInteger() gives its default unless the number converts exactly: 12 and 12.0 both give 12,
    // while 12.5 gives nothing.
    const qint64 whole = v.toInteger(notWhole);
    if (whole != notWhole) return whole;
    return std::nullopt;
}

} // namespace

JSON::JSON(const QJsonValue& value) : m_value(value) {}
JSON::JSON(const QJsonObject& object) : m_value(object) {}
JSON::JSON(const QJsonArray& array) : m_value(array) {}

std::expected<JSON, QString> JSON::tryParse(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError) {
        if (doc.isObject()) return JSON(doc.object());
        return JSON(doc.array());
    }
    // The document parser wants an object or an array at the top; a scalar gets wrapped once.
    QJsonParseError wrappedError;
    // The text 12 becomes [12] and its element 0 is returned. The size check turns away text that
    // is only valid inside brackets: "1,2" would give two elements and empty text none.
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + text + ']', &wrappedError);
    if (wrappedError.error == QJsonParseError::NoError && wrapped.array().size() == 1)
        return JSON(wrapped.array().at(0));
    // Reports the first attempt's error, as offsets from the wrapped text would be shifted by the
    // added bracket.
    return std::unexpected(error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset));
}

// Text "null" gives a value that exists and is null, whereas invalid text gives one that does not
// exist.
JSON JSON::parse(const QByteArray& text) { return tryParse(text).value_or(JSON()); }

JSON JSON::fromVariant(const QVariant& value) { return JSON(QJsonValue::fromVariant(value)); }

JSON JSON::operator[](const QString& key) const {
    // Returning the undefined value here, not an error, is what lets a subscript follow a failed
    // one.
    if (!m_value.isObject()) return {};
    const QJsonObject object = m_value.toObject();
    const auto it = object.constFind(key);
    return it == object.constEnd() ? JSON() : JSON(*it);
}

JSON JSON::operator[](const char* key) const { return (*this)[QString::fromUtf8(key)]; }

JSON JSON::operator[](int index) const {
    if (!m_value.isArray()) return {};
    const QJsonArray array = m_value.toArray();
    // Negative indexes do not count from the end; they are out of range like those past it.
    if (index < 0 || index >= array.size()) return {};
    return JSON(array.at(index));
}

bool JSON::exists() const { return !m_value.isUndefined(); }
// Use exists() to tell an explicit null from a missing value, since both are true here.
bool JSON::isNull() const { return m_value.isNull() || m_value.isUndefined(); }
bool JSON::isObject() const { return m_value.isObject(); }
bool JSON::isArray() const { return m_value.isArray(); }
bool JSON::isString() const { return m_value.isString(); }
bool JSON::isNumber() const { return m_value.isDouble(); }
bool JSON::isBool() const { return m_value.isBool(); }

qsizetype JSON::size() const {
    if (m_value.isArray()) return m_value.toArray().size();
    if (m_value.isObject()) return m_value.toObject().size();
    return 0;
}

bool JSON::contains(const QString& key) const { return m_value.isObject() && m_value.toObject().contains(key); }

std::optional<QString> JSON::optString() const {
    switch (m_value.type()) {
    case QJsonValue::String:
        return m_value.toString();
    case QJsonValue::Double:
        // The whole-number path comes first to keep every digit: 9007199254740993 would turn into
        // 9007199254740992 as a double.
        if (const auto whole = wholeNumber(m_value)) return QString::number(*whole);
        return Lenient::text(m_value.toDouble());
    case QJsonValue::Bool:
        return m_value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return std::nullopt;
    }
}

QString JSON::string() const { return optString().value_or(QString()); }

QString JSON::stringValue() const { return optString().value_or(QStringLiteral("")); }

std::optional<qint64> JSON::optInt() const {
    switch (m_value.type()) {
    case QJsonValue::Double:
        if (const auto whole = wholeNumber(m_value)) return whole;
        return Lenient::integer(m_value.toDouble());
    case QJsonValue::String:
        return Lenient::integer(m_value.toString());
    case QJsonValue::Bool:
        return m_value.toBool() ? 1 : 0;
    default:
        return std::nullopt;
    }
}

std::optional<double> JSON::optDouble() const {
    switch (m_value.type()) {
    case QJsonValue::Double:
        // Whole numbers beyond 2^53 may be rounded here; optInt() keeps them exact.
        return m_value.toDouble();
    case QJsonValue::String:
        return Lenient::number(m_value.toString());
    case QJsonValue::Bool:
        return m_value.toBool() ? 1.0 : 0.0;
    default:
        return std::nullopt;
    }
}

std::optional<bool> JSON::optBool() const {
    switch (m_value.type()) {
    case QJsonValue::Bool:
        return m_value.toBool();
    case QJsonValue::Double:
        // Any non-zero number is true, so 0.5 and -1 are true and 0 is false.
        return m_value.toDouble() != 0;
    case QJsonValue::String:
        return Lenient::boolean(m_value.toString());
    default:
        return std::nullopt;
    }
}

QList<JSON> JSON::arrayValue() const {
    QList<JSON> out;
    // A value that is not an array gives an empty list, so a loop over the result needs no type
    // check.
    if (!m_value.isArray()) return out;
    const QJsonArray array = m_value.toArray();
    out.reserve(array.size());
    for (const QJsonValue& item : array) out.append(JSON(item));
    return out;
}

QMap<QString, JSON> JSON::dictionaryValue() const {
    QMap<QString, JSON> out;
    if (!m_value.isObject()) return out;
    const QJsonObject object = m_value.toObject();
    // The map is ordered by key, so the order of members in the parsed text is not kept.
    for (auto it = object.begin(); it != object.end(); ++it) out.insert(it.key(), JSON(it.value()));
    return out;
}

QStringList JSON::keys() const { return m_value.isObject() ? m_value.toObject().keys() : QStringList(); }

QString JSON::rawString() const {
    switch (m_value.type()) {
    case QJsonValue::Undefined:
        return {};
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Object:
    case QJsonValue::Array:
        // Text inside a container stays quoted: a lone text a gives a, but an array holding it
        // gives ["a"].
        return QString::fromUtf8(toJson());
    default:
        return stringValue();
    }
}

QByteArray JSON::toJson(bool indented) const {
    const auto format = indented ? QJsonDocument::Indented : QJsonDocument::Compact;
    if (m_value.isObject()) return QJsonDocument(m_value.toObject()).toJson(format);
    if (m_value.isArray()) return QJsonDocument(m_value.toArray()).toJson(format);
    // Scalars: written inside an array and unwrapped, so that text is escaped exactly as JSON wants.
    const QByteArray wrapped = QJsonDocument(QJsonArray{m_value.isUndefined() ? QJsonValue() : m_value})
                                   .toJson(QJsonDocument::Compact);
    // Drops the two brackets: ["a"] leaves "a" with its quotes, and an undefined value, written as
    // null, leaves null. This relies on the compact format, which adds no spaces or line breaks,
    // so `indented` has no effect on scalars.
    return wrapped.mid(1, wrapped.size() - 2);
}


} // namespace sys
