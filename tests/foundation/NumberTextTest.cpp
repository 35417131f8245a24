#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/DecimalFormatter.h"
#include "foundation/formatting/DecimalNumber.h"
#include "foundation/formatting/LockedNumberFormatter.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/Rounding.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <thread>
#include <unicode/unumberformatter.h>

using bvtest::LocaleScope;

TEST(StrictDouble, ReadsTheWholeTextOnly) {
    EXPECT_EQ(strictDouble("1.5"), 1.5);
    EXPECT_EQ(strictDouble("-2e3"), -2000.0);
    EXPECT_EQ(strictDouble("+7"), 7.0);
    for (const char* bad : {"", " 1", "\t1", "1 ", "1,5", "1.5x", "+-1", "abc"})
        EXPECT_FALSE(strictDouble(bad)) << bad;
}

// Page totals, price digits and counts from the server read through this one rule.
TEST(StrictInteger, ReadsAnOptionalSignAndDecimalDigitsWithin64Bits) {
    struct Case { const char* text; std::optional<qint64> value; };
    for (const Case& c : {Case{"40", 40}, Case{"+40", 40}, Case{"-3", -3}, Case{"007", 7},
                          Case{"9223372036854775807", INT64_MAX}, Case{"-9223372036854775808", INT64_MIN},
                          Case{"9223372036854775808", std::nullopt}, Case{"", std::nullopt}, Case{"+", std::nullopt},
                          Case{"-", std::nullopt}, Case{"+-5", std::nullopt}, Case{"++5", std::nullopt},
                          Case{"--5", std::nullopt}, Case{"4 0", std::nullopt}, Case{" 40", std::nullopt},
                          Case{"40 ", std::nullopt}, Case{"40\n", std::nullopt}, Case{"1e3", std::nullopt},
                          Case{"4a", std::nullopt}, Case{"\u0664\u0660", std::nullopt}})
        EXPECT_EQ(strictInteger(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(StrictInteger, AsAnIntFailsOutsideItsRange) {
    struct Case { const char* text; std::optional<int> value; };
    for (const Case& c : {Case{"2147483647", 2147483647}, Case{"-2147483648", INT32_MIN}, Case{"2147483648", std::nullopt},
                          Case{"-2147483649", std::nullopt}, Case{"+20", 20}, Case{"20.0", std::nullopt}})
        EXPECT_EQ(strictInt(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ParsedDouble, ReadsInSeveralLocales) {
    struct Case {
        const char* locale;
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"en_US", "", std::nullopt},
        {"en_US", "   ", std::nullopt},
        {"en_US", "  1.5 ", 1.5},
        {"en_US", "1,234.5", 1234.5},
        {"en_US", "1.5.2", std::nullopt},
        {"en_US", ".5", 0.5},
        {"de_DE", "1.234", 1.234},  // plain point decimals read the same everywhere
        {"de_DE", "1.234,5", 1234.5},
        {"de_DE", "2,5", 2.5},
        {"fr_FR", "1 234,5", 1234.5},
        {"fr_FR", "1.5", 1.5},
        {"hi_IN", "12,34,567.5", 1234567.5},
        {"ar_EG", "1.25", 1.25},
    };
    for (const auto& c : cases) {
        LocaleScope scope(c.locale);
        EXPECT_EQ(parsedDouble(QString::fromUtf8(c.text)), c.expected) << c.locale << " " << c.text;
    }
}

// What the app writes it reads back, in every interface language: negative numbers (Arabic's
// sign is the letter mark and a hyphen), grouped and ungrouped, with and without fraction digits.
TEST(ParsedDouble, ReadsBackWhatFormattedTextWritesInEveryInterfaceLanguage) {
    const double values[] = {-12.5, 12.5, -0.07, 0, 1234567.891, -1234567.891, -98765.4321, 1e-4, -5};
    for (const BVChooseLanguageModel& language : BVLanguageManager::shared().data()) {
        LocaleScope scope(language.languageCode.toLatin1().constData());
        for (double value : values)
            for (int digits : {0, 2, 4})
                for (bool grouping : {true, false}) {
                    const QString text = formattedText(value, digits, grouping);
                    const double power = std::pow(10.0, digits);
                    const double written = std::nearbyint(value * power) / power;  // halves to even, as written
                    // One text reads otherwise on purpose: a plain "98.765" is a decimal in every
                    // locale, also where "." groups thousands.
                    if (digits == 0 && grouping && QLocale().groupSeparator() == QLatin1String(".") && std::abs(written) >= 1000
                        && std::abs(written) < 1e6)
                        continue;
                    EXPECT_EQ(parsedDouble(text), std::optional<double>(written))
                        << language.languageCode.toStdString() << " " << text.toStdString() << " of " << value;
                }
    }
    LocaleScope arabic("ar");
    EXPECT_EQ(formattedText(-12.5, 2), QStringLiteral("\u061c-\u0661\u0662\u066b\u0665\u0660"));
    EXPECT_EQ(parsedDouble(QStringLiteral("\u061c-\u0661\u0662\u066b\u0665\u0660")), -12.5);
}

TEST(ParsedDouble, FastPathOnlyForOnePointAndShortFractions) {
    LocaleScope scope("de_DE");
    // Several points take the locale path, where "." groups thousands.
    EXPECT_EQ(parsedDouble("1.234.567"), 1234567.0);
    EXPECT_EQ(parsedDouble("1.2345"), 1.2345);
}

TEST(CanonicalDecimalString, RemovesGroupingAndNormalisesThePoint) {
    {
        LocaleScope scope("en_US");
        EXPECT_EQ(canonicalDecimalString(""), "");
        EXPECT_EQ(canonicalDecimalString("1,234.50"), "1234.50");
    }
    LocaleScope scope("de_DE");
    EXPECT_EQ(canonicalDecimalString(" 1.234,50 "), "1234.50");
}

TEST(RemovingGroupingSeparators, DropsBlanksAndApostrophesBetweenDigits) {
    const QLocale en("en_US");
    EXPECT_EQ(removingGroupingSeparators(QString::fromUtf8("1\u00a0234\u00a0567"), en), "1234567");
    EXPECT_EQ(removingGroupingSeparators(QString::fromUtf8("1\u202f234"), en), "1234");
    EXPECT_EQ(removingGroupingSeparators("12'345.6", en), "12345.6");
    EXPECT_EQ(removingGroupingSeparators("'12", en), "'12");
    EXPECT_EQ(removingGroupingSeparators("  ", en), "  ");
    // Where the apostrophe would be the decimal separator it stays.
    QLocale custom = QLocale::c();
    EXPECT_EQ(removingGroupingSeparators("1,234", custom), "1234");
}

TEST(TrimmingTrailingZeros, CountsTheDigitsLeft) {
    using R = std::pair<QString, int>;
    EXPECT_EQ(trimmingTrailingZeros("12.3400"), R("12.34", 2));
    EXPECT_EQ(trimmingTrailingZeros("12.000"), R("12", 0));
    EXPECT_EQ(trimmingTrailingZeros("12."), R("12", 0));
    EXPECT_EQ(trimmingTrailingZeros("12"), R("12", 0));
    EXPECT_EQ(trimmingTrailingZeros(" 7.50 "), R("7.5", 1));
}

TEST(GroupedDecimalText, KeepsTheFractionDigits) {
    LocaleScope scope("en_US");
    EXPECT_EQ(groupedDecimalText("1234567.80"), "1,234,567.80");
    EXPECT_EQ(groupedDecimalText("1,234"), "1,234");
    EXPECT_EQ(groupedDecimalText("abc"), "abc");
}

TEST(FormattedDecimal, FormatsOrGivesEmptyText) {
    {
        LocaleScope scope("en_US");
        EXPECT_EQ(formattedDecimal("2.5", 2), "2.50");
        EXPECT_EQ(formattedDecimal("1234567.891", 2), "1,234,567.89");
        EXPECT_EQ(formattedDecimal("1234567.891", 2, false), "1234567.89");
        EXPECT_EQ(formattedDecimal("-0.125", 2), "-0.12");
        EXPECT_EQ(formattedDecimal("abc", 2), "");
        EXPECT_EQ(formattedDecimal("", 2), "");
    }
    LocaleScope scope("de_DE");
    EXPECT_EQ(formattedDecimal("1234,5", 2), "1.234,50");
    EXPECT_EQ(formattedDecimal("1234.5", 2), "1.234,50");
}

TEST(FormattedText, RoundsHalvesToEven) {
    LocaleScope scope("en_US");
    struct Case {
        double value;
        int digits;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, 0, "2"},       {3.5, 0, "4"},           {0.125, 2, "0.12"},  {0.375, 2, "0.38"},
        {2.675, 2, "2.68"},  {1234567.5, 0, "1,234,568"}, {-1.005, 2, "-1.00"}, {0.0, 2, "0.00"},
        {99.995, 2, "100.00"}, {1e-7, 3, "0.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(formattedText(c.value, c.digits), c.expected) << c.value;
    EXPECT_EQ(formattedText(1234.5, 1, false), "1234.5");
}

TEST(FormattedText, FollowsTheLocale) {
    struct Case {
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {"de_DE", "1.234.567,50"},
        {"fr_FR", "1\u202f234\u202f567,50"},
        {"hi_IN", "12,34,567.50"},
    };
    for (const auto& c : cases) {
        LocaleScope scope(c.locale);
        EXPECT_EQ(formattedText(1234567.5, 2), QString::fromUtf8(c.expected)) << c.locale;
    }
    LocaleScope scope("ar_EG");
    EXPECT_EQ(formattedText(12.5, 1), QLocale("ar_EG").toString(12.5, 'f', 1));
}

TEST(PlainText, DropsTrailingZerosUpToTheMaximum) {
    LocaleScope scope("en_US");
    EXPECT_EQ(plainText(*DecimalNumber::parse("1234.5000"), 2), "1234.5");
    EXPECT_EQ(plainText(*DecimalNumber::parse("0.125"), 2), "0.12");
    EXPECT_EQ(plainText(*DecimalNumber::parse("-3"), 2), "-3");
}

TEST(CachedNumberFormatter, SharesOneInstancePerKey) {
    const QLocale en("en_US");
    std::shared_ptr<LockedNumberFormatter> a, b;
    std::thread t1([&] { a = cachedNumberFormatter(3, true, &en); });
    std::thread t2([&] { b = cachedNumberFormatter(3, true, &en); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, b);
    EXPECT_NE(a, cachedNumberFormatter(3, false, &en));
    EXPECT_NE(a, cachedNumberFormatter(2, true, &en));
}

namespace {

// ICU's own text of a number in a locale, with a skeleton ("" or ".00").
QString icuNumberText(const QLocale& locale, const QString& decimal, const char16_t* skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormatter* formatter = unumf_openForSkeletonAndLocale(skeleton, -1, locale.name().toLatin1().constData(), &status);
    UFormattedNumber* result = unumf_openResult(&status);
    const QByteArray digits = decimal.toLatin1();
    unumf_formatDecimal(formatter, digits.constData(), int32_t(digits.size()), result, &status);
    UChar text[128];
    const int32_t length = unumf_resultToString(result, text, 128, &status);
    unumf_closeResult(result);
    unumf_close(formatter);
    return U_SUCCESS(status) ? QString(reinterpret_cast<const QChar*>(text), length) : QStringLiteral("<ICU failed>");
}

} // namespace

// Whole parts are grouped as ICU groups them (threes, Indian three-then-two, no grouping below
// five digits in Spanish and Polish, the language's own digits and separators), in every interface
// language, for every length and at a few magnitudes with fractions; Qt's own grouping drops the
// first separator of "1.234.567" in Spanish and Polish. A formatter found again for the same locale
// is the one the cache holds.
TEST(CachedNumberFormatter, GroupsWholePartsAsIcuInEveryInterfaceLanguage) {
    for (const BVChooseLanguageModel& language : BVLanguageManager::shared().data()) {
        const QLocale locale(language.languageCode);
        const auto whole = cachedNumberFormatter(0, true, &locale);
        EXPECT_EQ(whole, cachedNumberFormatter(0, true, &locale));
        quint64 value = 0;
        for (int count = 1; count <= 18; ++count) {
            value = value * 10 + quint64(count % 10);
            const QString text = QString::number(value);
            EXPECT_EQ(whole->string(*DecimalNumber::parse(text)), icuNumberText(locale, text, u"")) << language.languageCode.toStdString() << ' ' << value;
        }
        const auto cents = cachedNumberFormatter(2, true, &locale);
        for (const char* decimal : {"1234.5", "12345.678", "1234567.891", "123456789.125", "98765432101.995"})
            EXPECT_EQ(cents->string(*DecimalNumber::parse(QString::fromLatin1(decimal))), icuNumberText(locale, QString::fromLatin1(decimal), u".00"))
                << language.languageCode.toStdString() << ' ' << decimal;
    }
    // What the issue saw, as the user reads it.
    EXPECT_EQ(DecimalFormatter(QLocale("es"), {2, 2}).string(1234567.891), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(DecimalFormatter(QLocale("pl"), {2, 2}).string(1234567.891), QStringLiteral("1\u00a0234\u00a0567,89"));
    EXPECT_EQ(DecimalFormatter(QLocale("es"), {2, 2}).string(1234.5), QStringLiteral("1234,50"));
}

// Doubles are formatted on a short path; it must give what their shortest digits give through
// DecimalNumber, for every magnitude, digit count, sign, halfway case and locale.
TEST(DecimalFormatter, DoublesReadAsTheirShortestDigits) {
    std::mt19937_64 engine(11);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> values{0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 2.675, 1.005, 9.995, 99.995, -0.004, 0.0049999,
                               999999.995, 1e16, 9.999999999999999e16, 1e17, 1.5e-7, 1e-30, 123456789012.345};
    for (int i = 0; i < 4000; ++i) {
        const double magnitude = std::pow(10.0, int(engine() % 24) - 8);
        double value = unit(engine) * magnitude * ((engine() % 2) ? -1 : 1);
        if (engine() % 3 == 0) value = std::round(value * 1000) / 1000 + 0.0005;  // near halves
        values.push_back(value);
    }
    for (const char* name : {"en_US", "de_DE", "hi_IN", "ar_EG"}) {
        for (int digits : {0, 2, 5}) {
            for (int minimum : {0, digits}) {
                DecimalFormatter::Style style;
                style.minimumFractionDigits = minimum;
                style.maximumFractionDigits = digits;
                const DecimalFormatter formatter(QLocale(QString::fromLatin1(name)), style);
                for (double value : values)
                    ASSERT_EQ(formatter.string(value), formatter.string(*DecimalNumber::fromDouble(value)))
                        << name << ' ' << digits << ' ' << minimum << ' ' << value;
            }
        }
    }
}

// Plain decimals take a short path; it must read exactly what the general reader reads.
TEST(NumberText, PlainDecimalsReadLikeTheGeneralReader) {
    std::mt19937_64 engine(5);
    for (int i = 0; i < 20000; ++i) {
        const int digits = int(engine() % 15) + 1;
        QString text = (engine() % 2) ? QStringLiteral("-") : QString();
        const int point = int(engine() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0) text += QLatin1Char('.');
            text += QChar(u'0' + char16_t(engine() % 10));
        }
        const QByteArray bytes = text.toLatin1();
        ASSERT_EQ(strictDouble(text), std::strtod(bytes.constData(), nullptr)) << bytes.constData();
    }
    for (const char* odd : {"1.", ".5", "-0", "+.5", "0000000000000001.5"})
        EXPECT_EQ(strictDouble(QString::fromLatin1(odd)), std::strtod(odd, nullptr)) << odd;
    for (const char* bad : {".", "+", "-", "1.2.3", "+-1", "1 ", ""}) EXPECT_FALSE(strictDouble(QString::fromLatin1(bad))) << bad;
}
