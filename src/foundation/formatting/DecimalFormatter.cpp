#include "foundation/formatting/DecimalFormatter.h"

#include "foundation/formatting/DecimalNumber.h"

#include <QHash>
#include <QMutex>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <unicode/uchar.h>
#include <unicode/unumberformatter.h>

namespace {

using GroupBreaks = std::vector<std::vector<int>>;
using SharedGroupBreaks = std::shared_ptr<const GroupBreaks>;

// Where ICU's number formatter of the locale puts its group separators in a whole number of each
// length up to 18 digits: its grouping sizes and its minimum grouping digits, read from its own
// text of 1, 11, 111, … (QLocale leaves out the first separator in some locales, "1234.567" in
// Spanish). Empty when ICU cannot format for the locale.
GroupBreaks icuGroupBreaks(const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    // Qt's C locale groups as English does; ICU's ("en_US_POSIX") would not group at all.
    const QByteArray name = locale.language() == QLocale::C ? QByteArray("en") : locale.name().toLatin1();
    UNumberFormatter* formatter = unumf_openForSkeletonAndLocale(u"", 0, name.constData(), &status);
    UFormattedNumber* result = unumf_openResult(&status);
    GroupBreaks breaks(19);
    qint64 ones = 0;
    for (int count = 1; count <= 18 && U_SUCCESS(status); ++count) {
        ones = ones * 10 + 1;
        unumf_formatInt(formatter, ones, result, &status);
        UChar text[64];
        const int32_t length = unumf_resultToString(result, text, 64, &status);
        if (U_FAILURE(status) || length >= 64) break;
        int digits = 0;
        bool separated = false;
        for (int32_t i = 0; i < length; ++i) {
            if (u_charDigitValue(text[i]) >= 0) {
                if (separated && digits > 0) breaks[size_t(count)].push_back(digits);
                separated = false;
                ++digits;
            } else {
                separated = true;
            }
        }
        if (digits != count) status = U_INTERNAL_PROGRAM_ERROR;
    }
    if (result) unumf_closeResult(result);
    if (formatter) unumf_close(formatter);
    if (U_FAILURE(status)) breaks.clear();
    return breaks;
}

// Formatters are made for each call in places; ICU's reading is kept per locale.
SharedGroupBreaks groupBreaksOf(const QLocale& locale) {
    static QMutex mutex;
    static QHash<QString, SharedGroupBreaks> known;
    const QMutexLocker lock(&mutex);
    auto found = known.constFind(locale.name());
    if (found != known.constEnd()) return *found;
    GroupBreaks breaks = icuGroupBreaks(locale);
    return *known.insert(locale.name(), breaks.empty() ? nullptr : std::make_shared<const GroupBreaks>(std::move(breaks)));
}

} // namespace

DecimalFormatter::DecimalFormatter(const QLocale& locale, const Style& style)
    : m_locale(locale), m_style(style) {
    m_decimal = style.decimalSeparator.value_or(locale.decimalPoint());
    m_group = style.groupingSeparator.value_or(locale.groupSeparator());
    if (m_group.isEmpty()) m_style.grouping = false;
    m_minus = locale.negativeSign();
    for (int d = 0; d < 10; ++d) m_digits << locale.toString(d);
    // Short path only where every digit is one character and the signs are short (bounded buffer).
    if (std::all_of(m_digits.cbegin(), m_digits.cend(), [](const QString& d) { return d.size() == 1; })
        && m_minus.size() <= 4 && m_decimal.size() <= 4 && m_group.size() <= 4) {
        for (const QString& d : m_digits) m_digitChars.push_back(d.at(0));
    }
    m_locale.setNumberOptions(m_style.grouping ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    if (!m_style.grouping) return;
    m_groupBreaks = groupBreaksOf(m_locale);
}

QString DecimalFormatter::digitText(const QByteArray& digits) const {
    QString out;
    out.reserve(digits.size());
    for (char c : digits) out += m_digits[c - '0'];
    return out;
}

QString DecimalFormatter::integerText(const QByteArray& digits) const {
    if (!m_style.grouping) return digitText(digits);
    if (digits.size() <= 18 && m_groupBreaks && (digits.size() == 1 || digits[0] != '0')) {
        QString out;
        out.reserve(digits.size() * 2);
        const std::vector<int>& breaks = (*m_groupBreaks)[size_t(digits.size())];
        size_t nextBreak = 0;
        for (int i = 0; i < digits.size(); ++i) {
            if (nextBreak < breaks.size() && breaks[nextBreak] == i) {
                out += m_group;
                ++nextBreak;
            }
            out += m_digits[digits[i] - '0'];
        }
        return out;
    }
    if (digits.size() <= 18) {
        // Without ICU's reading the locale groups by its own sizes (three, or three then two in Indian locales).
        QString text = m_locale.toString(digits.toULongLong());
        if (m_group != m_locale.groupSeparator()) text.replace(m_locale.groupSeparator(), m_group);
        return text;
    }
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += m_group;
        out += m_digits[digits[i] - '0'];
    }
    return out;
}

QString DecimalFormatter::string(const DecimalNumber& number) const {
    const int maxDigits = std::max(m_style.maximumFractionDigits, m_style.minimumFractionDigits);
    const DecimalNumber rounded =
        number.roundedHalfEven(maxDigits).trimmedFraction(m_style.minimumFractionDigits);
    QString text = integerText(rounded.integerDigits());
    if (!rounded.fractionDigits().isEmpty()) text += m_decimal + digitText(rounded.fractionDigits());
    if (rounded.isNegative()) text.prepend(m_minus);
    return text;
}

QString DecimalFormatter::string(double value) const {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value < 0 ? m_minus + QStringLiteral("∞") : QStringLiteral("∞");
    if (auto text = shortString(value)) return *text;
    return string(*DecimalNumber::fromDouble(value));
}

// The same text as through DecimalNumber, worked out on the stack for the usual magnitudes: the
// shortest digits of the value, rounded (halves to even) to the maximum fraction digits, trailing
// fraction zeros dropped down to the minimum.
std::optional<QString> DecimalFormatter::shortString(double value) const {
    const int maxDigits = std::max(m_style.maximumFractionDigits, m_style.minimumFractionDigits);
    if (maxDigits > 20) return std::nullopt;
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (written.ec != std::errc()) return std::nullopt;
    const char* c = buffer;
    const bool negative = *c == '-';
    if (negative) ++c;
    char significant[24];
    int count = 0;
    for (; c != written.ptr && *c != 'e'; ++c)
        if (*c != '.') significant[count++] = *c;
    if (c == written.ptr) return std::nullopt;
    ++c;
    if (*c == '+') ++c;
    int exponent = 0;
    if (std::from_chars(c, written.ptr, exponent).ec != std::errc()) return std::nullopt;
    if (exponent > 16 || exponent < -40) return std::nullopt;
    const int point = 1 + exponent;  // significant digits before the decimal point (may be ≤ 0)
    const auto digitAt = [&](int index) { return index >= 0 && index < count ? significant[index] : '0'; };

    // Whole part and `maxDigits` fraction digits, then the rounding of what follows.
    char kept[48];
    int length = 0;
    kept[length++] = '0';  // room for a carry
    const int whole = std::max(point, 1);
    for (int i = 0; i < whole; ++i) kept[length++] = point <= 0 ? '0' : digitAt(i);
    for (int k = 0; k < maxDigits; ++k) kept[length++] = digitAt(point + k);
    const int restStart = point + maxDigits;
    if (restStart < count) {
        const char first = digitAt(restStart);
        bool up = first > '5';
        if (first == '5') {
            const bool exactHalf = restStart + 1 >= count;  // shortest digits end in no zeros
            up = !exactHalf || (kept[length - 1] - '0') % 2 == 1;
        }
        if (up) {
            int k = length - 1;
            while (kept[k] == '9') kept[k--] = '0';
            ++kept[k];
        }
    }
    int begin = 0;
    const int fractionStart = 1 + whole;
    while (begin < fractionStart - 1 && kept[begin] == '0') ++begin;
    int end = length;
    while (end - fractionStart > m_style.minimumFractionDigits && kept[end - 1] == '0') --end;

    const int wholeDigits = fractionStart - begin;
    if (m_digitChars.empty() || wholeDigits > 18 || (m_style.grouping && !m_groupBreaks)) {
        QString text = integerText(QByteArray::fromRawData(kept + begin, wholeDigits));
        if (end > fractionStart) text += m_decimal + digitText(QByteArray::fromRawData(kept + fractionStart, end - fractionStart));
        if (negative) text.prepend(m_minus);
        return text;
    }
    // One-character digits: the text is written straight into one buffer.
    QChar out[160];
    qsizetype size = 0;
    const auto put = [&](const QString& piece) {
        for (QChar c : piece) out[size++] = c;
    };
    if (negative) put(m_minus);
    static const std::vector<int> noBreaks;
    const std::vector<int>& breaks = m_style.grouping ? (*m_groupBreaks)[size_t(wholeDigits)] : noBreaks;
    size_t nextBreak = 0;
    for (int i = 0; i < wholeDigits; ++i) {
        if (nextBreak < breaks.size() && breaks[nextBreak] == i) {
            put(m_group);
            ++nextBreak;
        }
        out[size++] = m_digitChars[size_t(kept[begin + i] - '0')];
    }
    if (end > fractionStart) {
        put(m_decimal);
        for (int i = fractionStart; i < end; ++i) out[size++] = m_digitChars[size_t(kept[i] - '0')];
    }
    return QString(out, size);
}
