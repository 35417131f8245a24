#include "foundation/formatting/NumberText.h"

#include "foundation/formatting/DecimalFormatter.h"
#include "foundation/formatting/DecimalNumber.h"
#include "foundation/formatting/LockedNumberFormatter.h"

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <charconv>
#include <cstdint>
#include <unicode/unum.h>

namespace {

QString groupingSeparatorOf(const QLocale& locale) {
    const QString s = locale.groupSeparator();
    return s.isEmpty() ? QStringLiteral(",") : s;
}

QString decimalSeparatorOf(const QLocale& locale) {
    const QString s = locale.decimalPoint();
    return s.isEmpty() ? QStringLiteral(".") : s;
}

bool isCBlank(QChar c) {
    switch (c.unicode()) {
    case ' ': case '\t': case '\n': case '\v': case '\f': case '\r': case 0:
        return true;
    default:
        return false;
    }
}

// The whole text read by ICU's decimal parser of the locale, the reader of what its formatter
// writes (QLocale refuses some of the signs it writes itself: Arabic's "؜-").
std::optional<double> icuDouble(const QString& text, const QLocale& locale) {
    struct Parser {
        UNumberFormat* format = nullptr;
        ~Parser() { if (format) unum_close(format); }
    };
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<Parser>> parsers;
    const QString name = locale.language() == QLocale::C ? QStringLiteral("en") : locale.name();
    const QMutexLocker lock(&mutex);
    std::shared_ptr<Parser>& parser = parsers[name];
    if (!parser) {
        parser = std::make_shared<Parser>();
        UErrorCode status = U_ZERO_ERROR;
        parser->format = unum_open(UNUM_DECIMAL, nullptr, 0, name.toLatin1().constData(), nullptr, &status);
        if (U_FAILURE(status) && parser->format) {
            unum_close(parser->format);
            parser->format = nullptr;
        }
    }
    if (!parser->format) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    int32_t position = 0;
    const double value = unum_parseDouble(parser->format, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), &position, &status);
    if (U_FAILURE(status) || position != text.size()) return std::nullopt;
    return value;
}

std::optional<double> localeDouble(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (ok) return value;
    return std::nullopt;
}

} // namespace

namespace {

// Plain decimals of up to 15 digits ("-1234.56"), the prices' usual form, read exactly without
// from_chars: the digits as a whole number (exact below 2^53) divided by a power of ten (exact up
// to 10^22) is the correctly rounded value. Nothing for any other text.
std::optional<double> plainDecimal(const QString& text) {
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const QChar* c = text.constData();
    const QChar* end = c + text.size();
    bool negative = false;
    if (c != end && (*c == QLatin1Char('-') || *c == QLatin1Char('+'))) negative = *c++ == QLatin1Char('-');
    std::uint64_t digits = 0;
    int count = 0, fraction = -1;
    for (; c != end; ++c) {
        const char16_t u = c->unicode();
        if (u >= '0' && u <= '9') {
            if (++count > 15) return std::nullopt;
            digits = digits * 10 + (u - '0');
            if (fraction >= 0) ++fraction;
        } else if (u == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    const double value = double(digits) / powersOfTen[std::max(fraction, 0)];
    return negative ? -value : value;
}

} // namespace

std::optional<double> strictDouble(const QString& text) {
    if (text.isEmpty() || isCBlank(text[0])) return std::nullopt;
    if (const std::optional<double> plain = plainDecimal(text)) return plain;
    // Read on every price of a candle list: narrowed into a buffer on the stack, no allocation.
    char buffer[64];
    QByteArray longText;
    char* out = buffer;
    if (text.size() > qsizetype(sizeof buffer)) {
        longText.resize(text.size());
        out = longText.data();
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0x7f) return std::nullopt;
        out[i] = char(c);
    }
    const char* begin = out;
    const char* end = out + text.size();
    // from_chars takes no leading "+"; strtod does, and so do the servers' texts.
    if (*begin == '+') {
        ++begin;
        if (begin == end || *begin == '-' || *begin == '+') return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<double> parsedDouble(const QString& input) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return std::nullopt;

    // Plain "1.234" reads the same in every locale, whatever the locale thinks of "." as grouping.
    if (text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char(','))) {
        const QStringList pieces = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
        if (pieces.size() == 2 && pieces[1].size() < 4) {
            if (auto value = strictDouble(text)) return value;
        }
    }
    const QLocale current;
    if (auto value = icuDouble(text, current)) return value;
    if (auto value = localeDouble(text, current)) return value;
    if (auto value = localeDouble(text, QLocale::c())) return value;

    QString stripped = text;
    stripped.remove(groupingSeparatorOf(current));
    const QString point = decimalSeparatorOf(current);
    if (point != QLatin1String(".")) stripped.replace(point, QLatin1String("."));
    return strictDouble(stripped);
}

QString canonicalDecimalString(const QString& input) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return text;
    const QLocale current;
    QString out = text;
    out.remove(groupingSeparatorOf(current));
    const QString point = decimalSeparatorOf(current);
    if (point != QLatin1String(".")) out.replace(point, QLatin1String("."));
    return out;
}

QString removingGroupingSeparators(const QString& input, const QLocale& locale) {
    if (input.trimmed().isEmpty()) return input;
    QString out = input.trimmed();
    out.remove(groupingSeparatorOf(locale));
    const QString point = decimalSeparatorOf(locale);
    static const QChar kBetweenDigits[] = {QChar(0x00A0), QChar(0x202F), QChar(0x2009), QLatin1Char('\'')};
    for (QChar c : kBetweenDigits) {
        if (QString(c) == point) continue;
        const QRegularExpression pattern(QStringLiteral("(?<=\\d)") + QRegularExpression::escape(QString(c)) +
                                             QStringLiteral("(?=\\d)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
        if (!pattern.isValid()) continue;
        out.replace(pattern, QString());
    }
    return out;
}

QString groupedDecimalText(const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char(','));
    const int point = plain.indexOf(QLatin1Char('.'));
    const int digits = point < 0 ? 0 : int(plain.size() - point - 1);
    const auto value = strictDouble(plain);
    if (!value) return text;
    DecimalFormatter::Style style;
    style.minimumFractionDigits = digits;
    style.maximumFractionDigits = digits;
    return DecimalFormatter(QLocale(), style).string(*value);
}

QString formattedDecimal(const QString& text, int fractionDigits, bool grouping) {
    const QLocale current;
    std::optional<DecimalNumber> number;
    if (text.contains(decimalSeparatorOf(current))) {
        number = DecimalNumber::parse(text, &current);
    } else {
        number = DecimalNumber::parse(text);
        if (!number) number = DecimalNumber::parse(text, &current);
    }
    if (!number) return QString();
    return cachedNumberFormatter(fractionDigits, grouping, &current)->string(*number);
}

std::pair<QString, int> trimmingTrailingZeros(const QString& input) {
    const QString text = input.trimmed();
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return {text, 0};
    const QString integer = text.left(point);
    QString fraction = text.mid(point + 1);
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    if (fraction.isEmpty()) return {integer, 0};
    return {integer + QLatin1Char('.') + fraction, int(fraction.size())};
}

QString formattedText(double value, int fractionDigits, bool grouping) {
    return cachedNumberFormatter(fractionDigits, grouping)->string(value);
}

QString plainText(const DecimalNumber& value, int maxFractionDigits) {
    DecimalFormatter::Style style;
    style.minimumFractionDigits = 0;
    style.maximumFractionDigits = maxFractionDigits;
    style.grouping = false;
    return DecimalFormatter(QLocale(), style).string(value);
}
