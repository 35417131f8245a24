#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class DecimalNumber;

// Decimal-style number formatting in one locale: fraction digits between a minimum and a maximum
// (halves rounded to even), optional grouping, the locale's digits and signs. Building one reads the
// locale's symbols once; formatting afterwards is cheap. Not thread-safe: share it only under a lock
// (see LockedNumberFormatter).
class DecimalFormatter {
public:
    struct Style {
        int minimumFractionDigits = 0;
        int maximumFractionDigits = 0;
        bool grouping = true;
        // Overrides of the locale's symbols; an empty override of the group separator turns grouping off.
        std::optional<QString> decimalSeparator;
        std::optional<QString> groupingSeparator;
    };

    DecimalFormatter(const QLocale& locale, const Style& style);

    QString string(const DecimalNumber& number) const;
    // Doubles are formatted from their shortest round-trip digits; infinities and NaN by name.
    QString string(double value) const;

    const QLocale& locale() const { return m_locale; }

private:
    std::optional<QString> shortString(double value) const;
    QString integerText(const QByteArray& digits) const;
    QString digitText(const QByteArray& digits) const;

    QLocale m_locale;
    Style m_style;
    QString m_decimal;
    QString m_group;
    QString m_minus;
    QStringList m_digits;
    std::vector<QChar> m_digitChars;  // empty unless every digit is one character
    // Per count of integer digits up to 18, how many digits come before each group separator, as
    // ICU groups them in the locale (three, or three then two, or not below five digits); shared
    // by every formatter of the locale, null when ICU could not tell.
    std::shared_ptr<const std::vector<std::vector<int>>> m_groupBreaks;
};
