/*
 * Computes the next text of a number field from its present one. The struct keeps nothing but its
 * limits, so the caller holds the text and passes it in each time. The methods share read, whose
 * empty result covers both malformed text and a number too long for 64 bits; where that difference
 * matters, onlyDigits tells them apart.
 */
#include "trade/indicators/BVWholeNumberField.h"

#include <algorithm>
#include <limits>

namespace {

// True for an empty text, so callers rule that out first. The explicit range also turns away
// digits of other scripts, which QChar::isDigit would accept.
bool onlyDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

QString BVWholeNumberField::placeholder() const { return QString::number(min) + u'~' + QString::number(max); }

std::optional<qint64> BVWholeNumberField::read(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    const qsizetype digitsFrom = (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    // A sign with nothing after it is not a number.
    if (digitsFrom == text.size() || !onlyDigits(text.mid(digitsFrom))) return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

BVWholeNumberField::Typing BVWholeNumberField::typed(const QString& text, int start, int length, const QString& replacement) const {
    if (replacement.isEmpty()) return {Typing::Kind::letThrough, text};
    if (!onlyDigits(replacement)) return {Typing::Kind::refused, text};
    if (start < 0 || length < 0 || start + length > text.size()) return {Typing::Kind::refused, text};
    const QString next = QString(text).replace(start, length, replacement);
    const std::optional<qint64> v = read(next);
    // Digits only, so an unreadable text is one too long for 64 bits: above any max.
    if (!v) return {Typing::Kind::replaced, QString::number(max)};
    // With limits 1 and 500, typing 7 after "50" gives 507 and shows "500"; typing 0 into an empty
    // field shows "1".
    return {Typing::Kind::replaced, QString::number(std::clamp(*v, min, max))};
}

// An unreadable or empty text counts as 0, so the first step gives 1 when max allows it. Testing
// the limit before adding also keeps v + 1 from overflowing.
QString BVWholeNumberField::plus(const QString& text) const {
    const qint64 v = read(text).value_or(0);
    if (v >= max) return QString::number(max);
    return QString::number(v + 1);
}

QString BVWholeNumberField::minus(const QString& text) const {
    const qint64 v = read(text).value_or(0);
    if (v <= min) return QString::number(min);
    return QString::number(v - 1);
}

QString BVWholeNumberField::endEditing(const QString& text) const {
    // With limits 1 and 500, " 0600 " is trimmed to "0600", stripped to "600" and clamped to
    // "500". "000" loses all its digits and becomes "1".
    QString t = text.trimmed();
    qsizetype zeros = 0;
    while (zeros < t.size() && t[zeros] == u'0') ++zeros;
    t.remove(0, zeros);
    if (t.isEmpty()) return QString::number(min);
    if (const std::optional<qint64> v = read(t)) {
        if (*v < min) return QString::number(min);
        if (*v > max) return QString::number(max);
        return t;
    }
    if (onlyDigits(t)) return QString::number(max);
    return t;
}
