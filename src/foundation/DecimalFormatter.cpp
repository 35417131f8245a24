#include "foundation/DecimalFormatter.h"

#include "foundation/DecimalNumber.h"

#include <cmath>

DecimalFormatter::DecimalFormatter(const QLocale& locale, const Style& style)
    : m_locale(locale), m_style(style) {
    m_decimal = style.decimalSeparator.value_or(locale.decimalPoint());
    m_group = style.groupingSeparator.value_or(locale.groupSeparator());
    if (m_group.isEmpty()) m_style.grouping = false;
    m_minus = locale.negativeSign();
    for (int d = 0; d < 10; ++d) m_digits << locale.toString(d);
    m_locale.setNumberOptions(m_style.grouping ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
}

QString DecimalFormatter::digitText(const QByteArray& digits) const {
    QString out;
    out.reserve(digits.size());
    for (char c : digits) out += m_digits[c - '0'];
    return out;
}

QString DecimalFormatter::integerText(const QByteArray& digits) const {
    if (!m_style.grouping) return digitText(digits);
    if (digits.size() <= 18) {
        // The locale knows its own grouping sizes (three, or three then two in Indian locales).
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
    return string(*DecimalNumber::fromDouble(value));
}
