/*
 * Pins the exact text that the price, volume and general number formatters produce, along with how
 * zoom scales a chart configuration and how lengths round up to device pixels. The formatter tests
 * share a fixture that fixes the locale and mostly run small tables of value and expected text.
 */
#include "chart/model/BVChartConfiguration.h"
#include "chart/model/BVPriceFormatter.h"
#include "chart/model/DefaultPriceFormatter.h"
#include "chart/model/DefaultVolumeFormatter.h"
#include "chart/model/NumberFormatter.h"
#include "chart/model/PixelCeil.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {
// The default locale is process-wide, so it is pinned for the comma grouping expected below and
// put back for later tests.
struct EnglishLocale : testing::Test {
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};
struct Case {
    double value;
    const char* text;
};
} // namespace

using Formatters = EnglishLocale;

TEST_F(Formatters, PriceWithFixedDecimalsRoundsHalfUp) {
    const BVPriceFormatter f(2);
    // Ties go away from zero on both sides. The double nearest 1.005 lies just below it, so
    // rounding its exact value would give 1.00.
    for (const Case& c : {Case{1000.5, "1,000.50"}, {0.125, "0.13"}, {-0.125, "-0.13"}, {1.005, "1.01"},
                          {0, "0.00"}, {999.995, "1,000.00"}, {1234567.891, "1,234,567.89"}, {-0.001, "0.00"}})
        EXPECT_EQ(f.format(c.value).toStdString(), c.text) << c.value;
    EXPECT_EQ(BVPriceFormatter(0).format(2.5).toStdString(), "3");
    EXPECT_EQ(BVPriceFormatter(5).format(1.23).toStdString(), "1.23000");
}

TEST_F(Formatters, VolumeChoosesItsUnitBeforeRounding) {
    const DefaultVolumeFormatter f;
    // 999,999 is under a million, so it takes K and only then rounds to 1,000.00. A negative value
    // gets no unit.
    for (const Case& c : {Case{999, "999.00"}, {1000, "1.00K"}, {1e6, "1.00M"}, {999.999 * 1000, "1,000.00K"},
                          {2e15, "2,000.00T"}, {-5000, "-5,000.00"}, {1.5e9, "1.50B"}})
        EXPECT_EQ(f.format(c.value).toStdString(), c.text) << c.value;
}

TEST_F(Formatters, PriceWithSignificantDigitsKeepsDecimalsOfLargeValues) {
    const DefaultPriceFormatter f(5, 2);
    // Five significant digits alone would cut 1000.5678 to 1000.6; the two decimals are kept.
    for (const Case& c : {Case{1000.5678, "1,000.57"}, {12.3, "12.3"}, {0.123456, "0.12346"}, {-0.0, "0"}})
        EXPECT_EQ(f.format(c.value).toStdString(), c.text) << c.value;
}

TEST_F(Formatters, GeneralFormatterRoundsTiesToEven) {
    EXPECT_EQ(NumberFormatter().format(2.5).toStdString(), "2");
    EXPECT_EQ(NumberFormatter().format(1234.7).toStdString(), "1235");
    // 1234.125 is exact in binary, so this is a true tie.
    EXPECT_EQ(NumberFormatter::fixedFractionDigits(2)->format(1234.125).toStdString(), "1,234.12");
    EXPECT_EQ(NumberFormatter::fixedFractionDigits(3)->format(1.5).toStdString(), "1.500");
}

TEST(ChartConfiguration, ZoomScalesOnlyTheBarWidth) {
    const auto scaled = BVChartConfiguration().scaled(2);
    EXPECT_EQ(scaled.barWidth, 16);
    EXPECT_EQ(scaled.spacing, 1);
    EXPECT_EQ(scaled.shadowLineWidth, 1);
}

TEST(PixelCeil, RoundsUpToDevicePixels) {
    EXPECT_DOUBLE_EQ(pixelCeil(0.2, 3), 1.0 / 3);
    EXPECT_DOUBLE_EQ(pixelCeil(0.2, 2), 0.5);
    // A scale below 1 counts as 1; dividing by 0.5 would give 2.
    EXPECT_DOUBLE_EQ(pixelCeil(0.2, 0.5), 1);
    EXPECT_DOUBLE_EQ(pixelCeil(4.0, 2), 4);
}
