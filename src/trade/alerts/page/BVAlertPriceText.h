#pragma once

#include <QString>

// The rules of the alert price field: what typing leaves in it and what the plus and minus steps
// write. `separator` is the current locale's decimal separator.
namespace BVAlertPriceText {

// The characters the field takes: digits, and the separator when `places` is above 0.
QString acceptedCharacters(int places, const QString& separator);
// The text after a change: foreign characters dropped, a lone separator read as "0" + separator,
// leading zeros dropped, one separator, at most `places` decimals and 6 integer digits.
QString filter(const QString& typed, const QString& accepted, int places, const QString& separator);
// The plus step: 0.01 more (0.01 from an empty field), at most 200000, with `digits` decimals.
QString plus(const QString& text, int digits);
// The minus step: 0.01 less; "" at 0 or below.
QString minus(const QString& text, int digits);
// Ending the edit: a text that reads as 0 is emptied.
QString endEditing(const QString& text);

} // namespace BVAlertPriceText
