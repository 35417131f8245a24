#include "socket/StreamJsonReader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <bitset>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// Qt's parser refuses documents nested deeper than this.
constexpr int kMaxDepth = 1024;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the eight bytes at `p` are all decimal digits, tested at once: the long runs of digits in
// prices end up costing one branch per eight.
bool eightDigits(const char* p) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, p, sizeof bytes);
    return ((bytes & 0xF0F0F0F0F0F0F0F0) | (((bytes + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) == 0x3333333333333333;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hexadecimal digits of a \u escape; -1 when they are not.
int hex4(const char* p) {
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(p[i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// The length of the escape at `p`, a backslash; 0 for one cut short and for the escapes JSON does
// not have, which Qt's parser reads in its own way.
qsizetype escapeLength(const char* p, const char* end) {
    if (end - p < 2) return 0;
    switch (p[1]) {
    case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': return 2;
    case 'u': return end - p >= 6 && hex4(p + 2) >= 0 ? 6 : 0;
    default: return 0;
    }
}

// The length of the well-formed UTF-8 sequence of a character beyond ASCII at `p`, or 0: no
// overlong forms, no UTF-16 surrogates, nothing beyond U+10FFFF.
int sequenceLength(const char* p, const char* end) {
    const auto byte = [p](int i) { return static_cast<unsigned char>(p[i]); };
    const unsigned lead = byte(0);
    const int length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || end - p < length) return 0;
    for (int i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) || (lead == 0xF0 && byte(1) < 0x90)
        || (lead == 0xF4 && byte(1) >= 0x90))
        return 0;
    return length;
}

} // namespace

StreamJsonReader::StreamJsonReader(const QJsonObject& object)
    : m_ownText(QJsonDocument(object).toJson(QJsonDocument::Compact)), m_pos(m_ownText.constData()),
      m_end(m_ownText.constData() + m_ownText.size()) {}

QString StreamJsonReader::Value::text() const {
    if (!escaped) return QString::fromUtf8(raw);
    QString text;
    text.reserve(raw.size());
    const char* p = raw.data();
    const char* const end = p + raw.size();
    while (p < end) {
        const char* run = p;
        while (p < end && *p != '\\') ++p;
        text += QString::fromUtf8(run, p - run);
        if (p == end) break;
        const char escape = p[1];
        p += 2;
        switch (escape) {
        case 'b': text += QLatin1Char('\b'); break;
        case 'f': text += QLatin1Char('\f'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'u':
            // Surrogates go in one at a time: a pair makes its character, a lone one stays, as in Qt.
            text += QChar(char16_t(hex4(p)));
            p += 4;
            break;
        default: text += QLatin1Char(escape); break;  // '"', '\\', '/'
        }
    }
    return text;
}

QByteArrayView StreamJsonReader::Value::utf8(QByteArray& buffer) const {
    if (!escaped) return raw;
    buffer = text().toUtf8();
    return buffer;
}

namespace {

bool sameBytes(QByteArrayView raw, QLatin1StringView name) {
    if (raw.size() != name.size()) return false;
    for (qsizetype i = 0; i < raw.size(); ++i)  // keys are a few bytes: cheaper than calling memcmp
        if (raw[i] != name[i]) return false;
    return true;
}

} // namespace

bool StreamJsonReader::Value::is(QLatin1StringView name) const { return escaped ? text() == name : sameBytes(raw, name); }

int StreamJsonReader::indexOf(const Value& key, std::span<const QLatin1StringView> names) {
    if (key.escaped) [[unlikely]] {
        const QString text = key.text();
        for (size_t i = 0; i < names.size(); ++i)
            if (text == names[i]) return int(i);
        return -1;
    }
    for (size_t i = 0; i < names.size(); ++i)
        if (sameBytes(key.raw, names[i])) return int(i);
    return -1;
}

StreamJsonReader::Kind StreamJsonReader::peek() {
    if (m_failed) return Kind::absent;
    skipSpace();
    if (m_pos == m_end) return Kind::absent;
    switch (*m_pos) {
    case '{': return Kind::object;
    case '[': return Kind::array;
    case '"': return Kind::string;
    case 't':
    case 'f': return Kind::boolean;
    case 'n': return Kind::null;
    default: return Kind::number;  // or nothing at all, which reading finds out
    }
}

bool StreamJsonReader::beginObject() {
    if (m_failed) return false;
    skipSpace();
    if (m_pos == m_end || *m_pos != '{') return false;
    if (m_depth >= kMaxDepth) {
        fail();
        return false;
    }
    ++m_pos;
    ++m_depth;
    m_memberStart = true;
    return true;
}

bool StreamJsonReader::nextKey(Value& key) {
    if (m_failed) return false;
    skipSpace();
    if (m_pos != m_end && *m_pos == '}') {
        ++m_pos;
        --m_depth;
        m_memberStart = false;
        return false;
    }
    if (!m_memberStart) {
        if (m_pos == m_end || *m_pos != ',') {
            fail();
            return false;
        }
        ++m_pos;
        skipSpace();
    }
    m_memberStart = false;
    key = {};
    if (!scanKey(key)) {
        fail();
        return false;
    }
    return true;
}

StreamJsonReader::Value StreamJsonReader::read() {
    Value value;
    if (m_failed) return value;
    skipSpace();
    bool ok = false;
    if (m_pos != m_end && (*m_pos == '{' || *m_pos == '[')) {
        value.kind = *m_pos == '{' ? Kind::object : Kind::array;
        ok = skipContainer();
    } else {
        ok = scanScalar(value);
    }
    if (!ok) {
        fail();
        value = {};
    }
    return value;
}

bool StreamJsonReader::readMembers(std::span<const QLatin1StringView> names, std::span<Value> values) {
    if (!beginObject()) {
        skip();
        return false;
    }
    Value key;
    while (nextKey(key)) {
        const int i = indexOf(key, names);
        if (i >= 0) values[size_t(i)] = read();
        else skip();
    }
    return true;
}

bool StreamJsonReader::finish() {
    skipSpace();
    return !m_failed && m_pos == m_end;
}

// A member's key and its colon.
bool StreamJsonReader::scanKey(Value& key) {
    skipSpace();
    if (m_pos == m_end || *m_pos != '"' || !scanString(key)) return false;
    skipSpace();
    if (m_pos == m_end || *m_pos != ':') return false;
    ++m_pos;
    return true;
}

bool StreamJsonReader::scanScalar(Value& value) {
    if (m_pos == m_end) return false;
    switch (*m_pos) {
    case '"': return scanString(value);
    case 't': value.kind = Kind::boolean; return scanLiteral(QLatin1StringView("true"));
    case 'f': value.kind = Kind::boolean; return scanLiteral(QLatin1StringView("false"));
    case 'n': value.kind = Kind::null; return scanLiteral(QLatin1StringView("null"));
    default: return scanNumber(value);
    }
}

bool StreamJsonReader::scanString(Value& value) {
    const char* p = m_pos + 1;
    const char* const start = p;
    bool escaped = false;
    for (;;) {
        if (p == m_end) return false;
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') break;
        if (c == '\\') {
            escaped = true;
            const qsizetype length = escapeLength(p, m_end);
            if (length == 0) return false;
            p += length;
        } else if (c < 0x20) {
            return false;
        } else if (c < 0x80) {
            ++p;
        } else {
            const int length = sequenceLength(p, m_end);
            if (length == 0) return false;
            p += length;
        }
    }
    value.kind = Kind::string;
    value.escaped = escaped;
    value.raw = QByteArrayView(start, p - start);
    m_pos = p + 1;
    return true;
}

bool StreamJsonReader::scanNumber(Value& value) {
    const char* p = m_pos;
    const auto digits = [&] {
        const char* start = p;
        while (m_end - p >= 8 && eightDigits(p)) p += 8;
        while (p != m_end && isDigit(*p)) ++p;
        return p - start;
    };
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* const whole = p;
    if (p == m_end || !isDigit(*p)) return false;
    if (*p == '0') ++p;
    else digits();
    const qsizetype wholeDigits = p - whole;
    qsizetype fractionDigits = 0;
    if (p != m_end && *p == '.') {
        ++p;
        fractionDigits = digits();
        if (fractionDigits == 0) return false;
    }
    bool exponent = false;
    if (p != m_end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != m_end && (*p == '+' || *p == '-')) ++p;
        if (digits() == 0) return false;
        exponent = true;
    }
    // Qt's value is the double nearest to the text, but a whole one within 64 bits it keeps as an
    // integer: a negative zero reads as zero. A number of at most 15 digits is that nearest double
    // after at most one division by an exact power of ten; longer ones go to from_chars. Out of
    // range is an illegal number.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qint64 integer = 0;
    if (!exponent && wholeDigits + fractionDigits <= 15) {
        std::uint64_t mantissa = 0;
        for (const char* d = whole; d != p; ++d)
            if (*d != '.') mantissa = mantissa * 10 + std::uint64_t(*d - '0');
        const double magnitude = double(mantissa) / kPowersOfTen[fractionDigits];
        value.number = negative ? -magnitude : magnitude;
    } else if (!exponent && fractionDigits == 0 && std::from_chars(m_pos, p, integer).ec == std::errc()) {
        value.number = double(integer);
    } else {
        const auto [end, error] = std::from_chars(m_pos, p, value.number);
        if (error != std::errc() || end != p) return false;
    }
    if (value.number == 0) value.number = 0.0;  // no negative zero
    value.kind = Kind::number;
    m_pos = p;
    return true;
}

bool StreamJsonReader::scanLiteral(QLatin1StringView word) {
    if (m_end - m_pos < word.size() || std::memcmp(m_pos, word.data(), size_t(word.size())) != 0) return false;
    m_pos += word.size();
    return true;
}

// Checks and passes over an array or object without recursion: `inObject` remembers what each
// open level is.
bool StreamJsonReader::skipContainer() {
    std::bitset<kMaxDepth> inObject;
    int depth = 0;
    Value key;
    for (;;) {
        // At a value.
        skipSpace();
        if (m_pos == m_end) return false;
        const char open = *m_pos;
        if (open == '{' || open == '[') {
            if (m_depth + depth >= kMaxDepth) return false;
            inObject[size_t(depth++)] = open == '{';
            ++m_pos;
            skipSpace();
            if (m_pos != m_end && *m_pos == (open == '{' ? '}' : ']')) {
                ++m_pos;
                --depth;
            } else {
                if (open == '{' && !scanKey(key)) return false;
                continue;
            }
        } else {
            Value scalar;
            if (!scanScalar(scalar)) return false;
        }
        // After a value: close levels until a comma leads to the next value.
        for (;;) {
            if (depth == 0) return true;
            skipSpace();
            if (m_pos == m_end) return false;
            const bool object = inObject[size_t(depth - 1)];
            if (*m_pos == ',') {
                ++m_pos;
                if (object && !scanKey(key)) return false;
                break;
            }
            if (*m_pos != (object ? '}' : ']')) return false;
            ++m_pos;
            --depth;
        }
    }
}
