/*
 * Cleans up typed price text and steps it by 0.01, as functions from text to text that keep no
 * state. An empty result stands for no price, which is what minus and endEditing return at zero.
 */
#include "trade/alerts/page/BVAlertPriceText.h"

#include "foundation/formatting/NumberText.h"

#include <QStringList>
#include <algorithm>

namespace BVAlertPriceText {

QString acceptedCharacters(int places, const QString& separator) {
    return places > 0 ? QStringLiteral("0123456789") + separator : QStringLiteral("0123456789");
}

QString filter(const QString& typed, const QString& accepted, int places, const QString& separator) {
    if (typed.isEmpty()) return typed;
    if (typed == separator) return QStringLiteral("0") + separator;
    QString text;
    // With 2 places and "." as separator, "0012.345" loses its zeros to give "12.345" and is then
    // cut to "12.34"; "1.2.3" becomes "1.2", and "1234567.8" becomes "123456.8".
    for (const QChar c : typed)
        if (accepted.contains(c)) text.append(c);
    while (text.startsWith(QLatin1Char('0')) && !text.startsWith(QStringLiteral("0") + separator) && text.size() >= 2)
        text.remove(0, 1);
    QStringList parts = text.split(separator);
    if (parts.size() >= 3) text = parts.at(0) + separator + parts.at(1);
    if (const qsizetype at = text.indexOf(separator); at >= 0 && text.size() - at - separator.size() > places)
        text.truncate(at + separator.size() + std::max(places, 0));
    parts = text.split(separator);
    if (parts.at(0).size() >= 7) text = parts.at(0).left(6) + (parts.size() > 1 ? separator + parts.at(1) : QString());
    return text;
}

QString plus(const QString& text, int digits) {
    const std::optional<double> v = parsedDouble(text);
    // Text that does not parse counts as empty and gives 0.01; from 200000 the step stays at
    // 200000.
    const double x = std::min(v ? *v + 0.01 : 0.01, 200000.0);
    return formattedText(x, digits, false);
}

QString minus(const QString& text, int digits) {
    const std::optional<double> v = parsedDouble(text);
    const double x = v && *v - 0.01 > 0 ? *v - 0.01 : 0;
    return x == 0 ? QString() : formattedText(x, digits, false);
}

QString endEditing(const QString& text) {
    // Text that does not parse is returned unchanged.
    const std::optional<double> v = parsedDouble(text.isEmpty() ? QStringLiteral("0") : text);
    return v && *v == 0 ? QString() : text;
}

} // namespace BVAlertPriceText
