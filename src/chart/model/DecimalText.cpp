/*
 * Turns a double into text in three stages: shortest extracts its decimal digits, roundTo shortens
 * them, and format lays them out with padding, grouping and sign. Rounding works on the digit
 * string, so no binary error enters after the first stage. Between the stages a Decimal carries no
 * trailing zeros, and zero is the empty digit string.
 */
#include "chart/model/DecimalText.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// value = 0.d1d2d3... × 10^point, digits without leading zeros.
struct Decimal {
    std::string digits;
    int point = 0;
    bool negative = false;
};

// Scientific to_chars output without a precision is the shortest text that reads back as the same
// double. For 1.005 it is "1.005e+00", which becomes digits "1005" with point 1.
Decimal shortest(double x) {
    Decimal d;
    d.negative = std::signbit(x);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    std::string s(buf, res.ptr);
    const auto e = s.find('e');
    const int exponent = std::stoi(s.substr(e + 1));
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    d.point = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
    return d;
}

// Keeps `keep` leading digits, rounding the rest away.
void roundTo(Decimal& d, int keep, DecimalText::Rounding mode) {
    const int len = int(d.digits.size());
    if (keep >= len) return;
    // The first digit lies more than one place below the last kept place, so it cannot round up:
    // 0.004 at one decimal has point -2 and keep -1, and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const char next = d.digits[size_t(keep)];
    bool up = next > '5';
    if (next == '5') {
        const bool moreAfter = d.digits.find_first_not_of('0', size_t(keep) + 1) != std::string::npos;
        // A 5 followed by other digits is above the tie and goes up in both modes. On an exact tie
        // HalfEven looks at the digit before it: 2.5 becomes 2 and 3.5 becomes 4, while 0.5 has no
        // kept digit and becomes 0.
        if (mode == DecimalText::Rounding::HalfUp || moreAfter) up = true;
        else up = keep > 0 && (d.digits[size_t(keep) - 1] - '0') % 2 == 1;
    }
    d.digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[size_t(i)] == '9') d.digits[size_t(i--)] = '0';
        if (i >= 0) ++d.digits[size_t(i)];
        else {
            // All kept digits were 9, or none were kept, so the carry adds a place: 9.99 at one
            // decimal goes from "99" to "100" while point moves from 1 to 2, giving 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

} // namespace

DecimalText::Options DecimalText::localeOptions(const QLocale& locale) {
    Options o;
    const QString group = locale.groupSeparator();
    const QString decimal = locale.decimalPoint();
    o.groupSeparator = group.isEmpty() ? QStringLiteral(",") : group;
    o.decimalSeparator = decimal.isEmpty() ? QStringLiteral(".") : decimal;
    if (!locale.negativeSign().isEmpty()) o.minusSign = locale.negativeSign();
    return o;
}

QString DecimalText::format(double value, const Options& o) {
    // Infinity and NaN have no exponent for shortest to parse, so they must leave here.
    if (!std::isfinite(value)) return QLocale::c().toString(value);
    Decimal d = shortest(value);
    if (!d.digits.empty()) {
        // Counting from the first digit, point + maximumFractionDigits digits reach the last
        // allowed decimal: 12.345 at two decimals keeps 2 + 2 = 4.
        if (o.significantDigits > 0) roundTo(d, o.significantDigits, o.rounding);
        else roundTo(d, d.point + o.maximumFractionDigits, o.rounding);
    }
    const int len = int(d.digits.size());
    QString integer;
    if (d.point <= 0 || len == 0) integer = QStringLiteral("0");
    else {
        // Stripped zeros come back here: 1200 is stored as "12" with point 4.
        for (int i = 0; i < d.point; ++i) integer.append(QChar(i < len ? d.digits[size_t(i)] : '0'));
    }
    QString fraction;
    if (len > 0) {
        // A negative point stands for zeros after the separator: 0.05 is "5" with point -1 and
        // gets one.
        for (int i = std::min(d.point, 0); i < 0; ++i) fraction.append(QChar('0'));
        for (int i = std::max(d.point, 0); i < len; ++i) fraction.append(QChar(d.digits[size_t(i)]));
    }
    while (fraction.size() < o.minimumFractionDigits) fraction.append(QChar('0'));
    if (o.grouping && integer.size() > 3) {
        QString grouped;
        const int first = int(integer.size()) % 3;
        for (int i = 0; i < integer.size(); ++i) {
            if (i > 0 && (i - first) % 3 == 0) grouped.append(o.groupSeparator);
            grouped.append(integer[i]);
        }
        integer = grouped;
    }
    // A negative value that rounded to zero has no digits left and shows no minus sign.
    QString text = (d.negative && len > 0) ? o.minusSign + integer : integer;
    if (!fraction.isEmpty()) text += o.decimalSeparator + fraction;
    return text;
}
