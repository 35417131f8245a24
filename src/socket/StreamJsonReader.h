#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <span>

class QJsonObject;

// A pull reader over the UTF-8 text of one JSON document, for the stream's hot messages: the
// decoders ask for the members they use and the reader skips the rest, building no document.
//
// It takes the plain JSON that servers and Qt write. Anything else stops it for good, and finish()
// then says so: a syntax error, and also the forms that only Qt's lenient parser accepts ("1.",
// ".5", an unknown escape, a raw control character, a byte-order mark). The caller then asks
// QJsonDocument, which has the last word on such texts.
class StreamJsonReader {
public:
    enum class Kind : quint8 { absent, null, boolean, number, string, array, object };

    // One value as read: a number's value, or a string's bytes between its quotes (escapes
    // unresolved). An array or object carries only its kind. `absent` stands for a missing member.
    struct Value {
        Kind kind = Kind::absent;
        bool escaped = false;
        double number = 0;
        QByteArrayView raw;

        // A string's text, escapes resolved.
        QString text() const;
        // A string's UTF-8 bytes, escapes resolved; `raw` itself when there are none.
        QByteArrayView utf8(QByteArray& buffer) const;
        bool is(QLatin1StringView name) const;
    };

    explicit StreamJsonReader(QByteArrayView utf8) : m_pos(utf8.data()), m_end(utf8.data() + utf8.size()) {}
    // Reads the compact text of an object built in code (Qt writes plain JSON).
    explicit StreamJsonReader(const QJsonObject& object);
    StreamJsonReader(const StreamJsonReader&) = delete;
    StreamJsonReader& operator=(const StreamJsonReader&) = delete;

    // The kind of the next value, without reading it; `absent` at the end of the text.
    Kind peek();
    // At an object: enters it and returns true. At anything else: returns false with nothing read.
    bool beginObject();
    // After beginObject(): reads the next member's key and its colon; false once the object is closed.
    bool nextKey(Value& key);
    // Reads the next value; an array or object is skipped whole.
    Value read();
    void skip() { read(); }
    // Reads the members of the object at the reader, keeping in `values[i]` the value of the member
    // named `names[i]` (the last one, when a name repeats, as in Qt's documents) and skipping the
    // rest. False, with the value skipped, when it is not an object.
    bool readMembers(std::span<const QLatin1StringView> names, std::span<Value> values);
    // After the document: true when nothing failed and only white space is left.
    bool finish();

    const char* position() const { return m_pos; }
    // Reads again from a position returned earlier.
    void rewind(const char* position) { m_pos = position; }

    // The position of `key` in `names`, or -1.
    static int indexOf(const Value& key, std::span<const QLatin1StringView> names);

private:
    void fail() {
        m_failed = true;
        m_pos = m_end;
    }
    void skipSpace() {
        while (m_pos != m_end && (*m_pos == ' ' || *m_pos == '\n' || *m_pos == '\r' || *m_pos == '\t')) ++m_pos;
    }
    bool scanKey(Value& key);
    bool scanScalar(Value& value);
    bool scanString(Value& value);
    bool scanNumber(Value& value);
    bool scanLiteral(QLatin1StringView word);
    bool skipContainer();

    QByteArray m_ownText;
    const char* m_pos;
    const char* m_end;
    int m_depth = 0;
    bool m_memberStart = false;  // just inside an object: no comma before its first key
    bool m_failed = false;
};
