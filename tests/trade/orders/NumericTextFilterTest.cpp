/*
 * Pins down how number text is handled from the first key press to the finished order field. One
 * group of cases cleans text while it is being typed, the next settles it on a limit once editing
 * ends, and the last two turn volumes and leverages into steps, list positions and display text.
 * Text goes in and text or numbers come out, with no widget involved. Where the result depends on
 * the decimal or grouping sign, a locale is set first.
 */
#include "support/TestSupport.h"
#include "foundation/formatting/NumericTextFilter.h"
#include "foundation/rules/OrderVolumeRules.h"

#include <gtest/gtest.h>

// The rows show what each filter value controls: the separator, whether a fraction is taken, its
// digits, the integer digits and the minus sign. The limit of 7 counts the minus, so "-1234567.89"
// keeps six digits while the take-profit filter keeps seven. Text passed in whole is cut at a
// second separator, "1.2.3" to "1.2", but without a fraction the point is merely dropped, "1.5" to
// "15".
TEST(NumericTextFilter, CleansTypedNumbers) {
    const NumericTextFilter price{".", true, 2, 6, false};
    const NumericTextFilter takeProfitAmount{".", true, 2, 7, false};
    const NumericTextFilter stopLossAmount{".", true, 2, 7, true};
    const NumericTextFilter wholeLots{".", false, 0, 6, false};
    const struct { const NumericTextFilter* filter; const char* typed; const char* kept; } cases[] = {
        {&price, ".", "0."},           {&price, "0005", "5"},         {&price, "00.5", "0.5"},        {&price, "0", "0"},
        {&price, "1.2.3", "1.2"},      {&price, "12.345", "12.34"},   {&price, "1234567.5", "123456.5"},
        {&price, "1234567", "123456"}, {&price, "1a2", "12"},         {&price, "", ""},               {&price, "0.05", "0.05"},
        {&takeProfitAmount, "12345678", "1234567"},
        {&stopLossAmount, "", "-"},    {&stopLossAmount, "5", "-5"},  {&stopLossAmount, "-.5", "-0."}, {&stopLossAmount, "-0", "-0"},
        {&stopLossAmount, "--12", "-12"}, {&stopLossAmount, "-05", "-5"}, {&stopLossAmount, "-000", "-"},
        {&stopLossAmount, "-1234567.89", "-123456.89"},
        {&wholeLots, "1.5", "15"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.filter->filter(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept)) << c.typed;
}

// The locale must be in place before forLocale picks its separator.
TEST(NumericTextFilter, UsesTheLocaleSeparator) {
    bvtest::LocaleScope locale("de_DE");
    const NumericTextFilter filter = NumericTextFilter::forLocale(2, true);
    EXPECT_EQ(filter.separator, ",");
    EXPECT_EQ(filter.filter(","), "0,");
    EXPECT_EQ(filter.filter("1,2,3"), "1,2");
    EXPECT_EQ(filter.filter("1.5"), "15");
}

// A trailing separator goes first, then the number is held against whichever limits are given.
TEST(NumericTextFilter, EndOfEditingSettlesOnTheLimitThatApplies) {
    const QString sep = QStringLiteral(".");
    const auto settle = [&](const char* text, std::optional<QString> low, std::optional<QString> high, const char* empty,
                            const char* unreadable) {
        return settleNumericText(QLatin1String(text), sep, low, high, QLatin1String(empty), QLatin1String(unreadable));
    };
    // pending price and lots: both ends
    EXPECT_EQ(settle("5.", "1", "10", "1", "1").text, "5");
    // Losing the separator does not count as a replacement; 5 lies between 1 and 10.
    EXPECT_FALSE(settle("5.", "1", "10", "1", "1").replaced);
    EXPECT_EQ(settle("0.00", "0.01", "30", "0.01", "0.01").text, "0.01");
    EXPECT_EQ(settle("31", "0.01", "30", "0.01", "0.01").text, "30");
    EXPECT_EQ(settle(".", "0.01", "30", "0.01", "0.01").text, "0.01");
    // The limits are inclusive, so 30 at a maximum of 30 stays.
    EXPECT_FALSE(settle("30", "0.01", "30", "0.01", "0.01").replaced);
    // stop-loss price of a buy: only the highest price
    EXPECT_EQ(settle("1.2345", std::nullopt, "1.2000", "1.2000", "1.2000").text, "1.2000");
    EXPECT_EQ(settle("1.1.", std::nullopt, "1.2000", "1.2000", "1.2000").text, "1.1");
    // stop-loss amount: the lone minus sign takes the limit
    EXPECT_EQ(settle("-3", std::nullopt, "-12.50", "-12.50", "-12.50").text, "-12.50");
    // The upper limit is negative here: -20 is below -12.50 and stays, while -3 above it is pulled
    // down.
    EXPECT_EQ(settle("-20", std::nullopt, "-12.50", "-12.50", "-12.50").text, "-20");
    EXPECT_EQ(settle("-", std::nullopt, "-12.50", "-12.50", "-12.50").text, "-12.50");
    // a limit that does not read counts as 1
    EXPECT_EQ(settle("2", std::nullopt, "abc", "", "").text, "abc");
}

TEST(OrderVolumeRules, StepperWorksInStepsOfTheMinimum) {
    bvtest::LocaleScope locale("en_US");
    const double unit = OrderVolumeRules::stepUnit("0.01");
    EXPECT_EQ(unit, 0.01);
    EXPECT_EQ(OrderVolumeRules::stepperMaximum("30", unit), 3000);
    // Without a maximum the stepper still gets one step.
    EXPECT_EQ(OrderVolumeRules::stepperMaximum("", unit), 1);
    const double volume = OrderVolumeRules::volumeForSteps(150, unit, OrderVolumeRules::stepPlaces("0.01"));
    EXPECT_EQ(volume, 1.5);
    EXPECT_EQ(OrderVolumeRules::steppedVolumeText(volume, "0.01"), "1.50");
    // 1.505 is 150.5 steps and becomes 151, not a truncated 150.
    EXPECT_EQ(OrderVolumeRules::stepsForVolume(1.505, unit), 151);
    // A minimum of 0 or below, or none at all, steps by 0.01.
    for (const char* minimum : {"0", "-1", "", "x"}) EXPECT_EQ(OrderVolumeRules::stepUnit(minimum), 0.01) << minimum;
    EXPECT_EQ(OrderVolumeRules::stepUnit("1,000"), 1000);
}

TEST(OrderVolumeRules, QuickPicksAndLeverages) {
    bvtest::LocaleScope locale("en_US");
    const QStringList presets{"0.10", "1", "5"};
    EXPECT_EQ(OrderVolumeRules::quickPickIndex(QStringLiteral("0.1"), presets), 0);
    // 100 is the answer for no match, whereas levelIndex below answers -1.
    EXPECT_EQ(OrderVolumeRules::quickPickIndex(QStringLiteral("2"), presets), 100);
    EXPECT_EQ(OrderVolumeRules::quickPickIndex(QStringLiteral("2"), QStringList()), 100);
    EXPECT_EQ(OrderVolumeRules::quickPickText("0.10"), "0.1");

    EXPECT_EQ(OrderVolumeRules::displayedLeverages({"1", "5", "10", "100"}), (QStringList{"100", "10", "5", "1"}));
    // With duplicates the first position wins.
    EXPECT_EQ(OrderVolumeRules::levelIndex("10", {"100", "10", "10"}), 1);
    EXPECT_EQ(OrderVolumeRules::levelIndex("7", {"100", "10"}), -1);
    EXPECT_EQ(OrderVolumeRules::leverageMargin(2500, "100"), "25.00");
    // An unreadable leverage divides by 1, but a leverage of zero gives empty text.
    EXPECT_EQ(OrderVolumeRules::leverageMargin(2500, "abc"), "2,500.00");
    EXPECT_EQ(OrderVolumeRules::leverageMargin(2500, "0"), "");
}
