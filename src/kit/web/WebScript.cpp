#include "kit/web/WebScript.h"

#include <QJsonObject>
#include <optional>

namespace kit {

namespace {

// A reader over one script text; each read skips the blanks before it.
class WebScriptReader {
public:
    explicit WebScriptReader(const QString& text) : m_text(text) {}

    bool atEnd() {
        skipBlanks();
        return m_pos >= m_text.size();
    }
    bool take(QChar c) {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    QString identifier() {
        skipBlanks();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_' || m_text[m_pos] == u'$')) ++m_pos;
        if (start < m_pos && m_text[start].isDigit()) m_pos = start;
        return m_text.mid(start, m_pos - start);
    }
    QString dottedName() {
        QString name = identifier();
        if (name.isEmpty()) return {};
        while (take(u'.')) {
            const QString part = identifier();
            if (part.isEmpty()) return {};
            name += u'.' + part;
        }
        return name;
    }
    std::optional<QJsonValue> value(int depth = 0) {
        if (depth > 32) return std::nullopt;
        skipBlanks();
        if (m_pos >= m_text.size()) return std::nullopt;
        const QChar c = m_text[m_pos];
        if (c == u'\'' || c == u'"') {
            auto s = string();
            if (!s) return std::nullopt;
            return QJsonValue(*s);
        }
        if (c == u'{') return object(depth);
        if (c == u'[') return array(depth);
        if (c == u'-' || c.isDigit()) return number();
        const QString word = identifier();
        if (word == QLatin1String("true")) return QJsonValue(true);
        if (word == QLatin1String("false")) return QJsonValue(false);
        if (word == QLatin1String("null") || word == QLatin1String("undefined")) return QJsonValue(QJsonValue::Null);
        return std::nullopt;
    }

private:
    void skipBlanks() {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace()) ++m_pos;
    }
    std::optional<QString> string() {
        const QChar quote = m_text[m_pos++];
        QString out;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            if (c == quote) return out;
            if (c != u'\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_text.size()) return std::nullopt;
            const QChar e = m_text[m_pos++];
            switch (e.unicode()) {
            case 'n': out += u'\n'; break;
            case 't': out += u'\t'; break;
            case 'r': out += u'\r'; break;
            case 'b': out += u'\b'; break;
            case 'f': out += u'\f'; break;
            case 'u': {
                bool ok = false;
                const uint code = m_text.mid(m_pos, 4).toUInt(&ok, 16);
                if (!ok || m_pos + 4 > m_text.size()) return std::nullopt;
                out += QChar(char16_t(code));
                m_pos += 4;
                break;
            }
            default: out += e; break; // \' \" \\ \/ and any other escaped character
            }
        }
        return std::nullopt;
    }
    std::optional<QJsonValue> number() {
        const qsizetype start = m_pos;
        if (m_text[m_pos] == u'-') ++m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.' || m_text[m_pos] == u'e' ||
                                         m_text[m_pos] == u'E' || m_text[m_pos] == u'+' || m_text[m_pos] == u'-'))
            ++m_pos;
        bool ok = false;
        const double v = m_text.mid(start, m_pos - start).toDouble(&ok);
        if (!ok) return std::nullopt;
        return QJsonValue(v);
    }
    std::optional<QJsonValue> object(int depth) {
        ++m_pos;
        QJsonObject out;
        if (take(u'}')) return QJsonValue(out);
        do {
            if (take(u'}')) return QJsonValue(out); // a trailing comma
            skipBlanks();
            if (m_pos >= m_text.size()) return std::nullopt;
            QString key;
            if (m_text[m_pos] == u'\'' || m_text[m_pos] == u'"') {
                auto s = string();
                if (!s) return std::nullopt;
                key = *s;
            } else {
                key = identifier();
                if (key.isEmpty()) return std::nullopt;
            }
            if (!take(u':')) return std::nullopt;
            auto v = value(depth + 1);
            if (!v) return std::nullopt;
            out.insert(key, *v);
        } while (take(u','));
        if (!take(u'}')) return std::nullopt;
        return QJsonValue(out);
    }
    std::optional<QJsonValue> array(int depth) {
        ++m_pos;
        QJsonArray out;
        if (take(u']')) return QJsonValue(out);
        do {
            if (take(u']')) return QJsonValue(out);
            auto v = value(depth + 1);
            if (!v) return std::nullopt;
            out.append(*v);
        } while (take(u','));
        if (!take(u']')) return std::nullopt;
        return QJsonValue(out);
    }

    const QString& m_text;
    qsizetype m_pos = 0;
};

} // namespace

namespace WebScript {

QList<WebScriptCall> parse(const QString& script, QString* error) {
    QList<WebScriptCall> calls;
    WebScriptReader reader(script);
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return QList<WebScriptCall>();
    };
    while (!reader.atEnd()) {
        if (reader.take(u';')) continue;
        WebScriptCall call;
        call.function = reader.dottedName();
        if (call.function.isEmpty()) return fail(QStringLiteral("SyntaxError: a statement must call a function"));
        if (!reader.take(u'(')) return fail(QStringLiteral("SyntaxError: expected ( after %1").arg(call.function));
        if (!reader.take(u')')) {
            do {
                auto v = reader.value();
                if (!v) return fail(QStringLiteral("SyntaxError: unreadable argument of %1").arg(call.function));
                call.arguments.append(*v);
            } while (reader.take(u','));
            if (!reader.take(u')')) return fail(QStringLiteral("SyntaxError: expected ) after the arguments of %1").arg(call.function));
        }
        calls.append(call);
        if (!reader.atEnd() && !reader.take(u';')) return fail(QStringLiteral("SyntaxError: expected ; after %1(…)").arg(call.function));
    }
    if (error) error->clear();
    return calls;
}

QString messageHandlerName(const QString& function) {
    static const QString prefix = QStringLiteral("window.webkit.messageHandlers.");
    static const QString suffix = QStringLiteral(".postMessage");
    if (!function.startsWith(prefix) || !function.endsWith(suffix)) return {};
    const QString name = function.mid(prefix.size(), function.size() - prefix.size() - suffix.size());
    return name.contains(u'.') ? QString() : name;
}

} // namespace WebScript

} // namespace kit
