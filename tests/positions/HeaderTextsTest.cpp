// The positions header's texts, colour and margin gauge from a funds panel.
#include "foundation/formatting/NumberText.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "positions/tab/BVPSHeaderTexts.h"
#include "support/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Builds funds panels from a few amounts and checks the texts, colours and gauge computed from
// them, without a view. The plain functions work on one panel at a time, while the text cache is
// kept across several panels and compared with a fresh headerTexts call. Number texts depend on
// the locale, so the tests that check them open a LocaleScope first.
FundsPanelModel headerPanel(double margin, double marginLevel, double pnl = 0) {
    FundsPanelModel p;
    p.margin = margin;
    p.marginLevel = marginLevel;
    p.floatingPnL = pnl;
    return p;
}

} // namespace

TEST(PositionsHeaderTexts, AmountsAndMarginLevel) {
    bvtest::LocaleScope english("en_US");
    FundsPanelModel p = headerPanel(250, 1.5, 12.5);
    p.equity = 1234567.891;
    p.balance = 0;
    p.usableBalance = -3;
    const BVPSHeaderTexts t = headerTexts(p);
    EXPECT_EQ(t.equity, "$1,234,567.89");
    EXPECT_EQ(t.balance, "$0.00");
    // The sign stands after the currency symbol. A gain in floatingPnL gets a plus, a zero gets no
    // sign.
    EXPECT_EQ(t.usableBalance, "$-3.00");
    EXPECT_EQ(t.margin, "$250.00");
    EXPECT_EQ(t.floatingPnL, "$+12.50");
    EXPECT_EQ(t.marginLevel, "150.00%");

    EXPECT_EQ(headerTexts(headerPanel(0, 7, -3)).floatingPnL, "$-3.00");
    EXPECT_EQ(headerTexts(headerPanel(0, 7, 0)).floatingPnL, "$0.00");
    // Without margin there is no level to show, so the 7 in the panel is ignored.
    EXPECT_EQ(headerTexts(headerPanel(0, 7)).marginLevel, "--%");
}

TEST(PositionsHeaderTexts, GaugeFollowsTheMarginLevel) {
    const QColor red(236, 67, 86), orange(255, 143, 31), green(20, 179, 116);
    // The fill is half the level, 1.5 giving 0.75, and is not capped: 3.0 gives 1.5. Level 1.0 is
    // already orange and 2.0 already green. Without margin the gauge is full and green whatever
    // the level says.
    const struct { double margin, level, fill; QColor color; } cases[] = {
        {0, 0.4, 1.0, green},   {10, 1.5, 0.75, orange}, {10, 0.4, 0.2, red},
        {10, 2.0, 1.0, green},  {10, 3.0, 1.5, green},   {10, 1.0, 0.5, orange},
        {10, 0.0, 0.0, red},
    };
    for (const auto& c : cases) {
        const BVPSMarginGauge g = marginGauge(headerPanel(c.margin, c.level));
        EXPECT_DOUBLE_EQ(g.fill, c.fill) << c.margin << ' ' << c.level;
        EXPECT_EQ(g.color, c.color) << c.margin << ' ' << c.level;
    }
    // NaN compares false with every bound, so the order of the comparisons decides its colour, and
    // that has to be green.
    EXPECT_EQ(marginGauge(headerPanel(10, std::nan(""))).color, green);
}

TEST(PositionsHeaderTexts, ProfitColour) {
    EXPECT_EQ(floatingPnLColor(12.5, 0), BVTradeColorManager::shared().selfUpColor());
    EXPECT_EQ(floatingPnLColor(-3, 1), BVTradeColorManager::shared().selfDownColor());
    // For a zero profit the second argument picks the colour: white for 0, dark grey for 1.
    EXPECT_EQ(floatingPnLColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(floatingPnLColor(0, 1), QColor(51, 51, 51));
}

// Panel after panel the header reuses the texts of unchanged amounts; every text still reads as the
// value's six-digit text rounded to two digits, and a locale change writes them all again.
TEST(PositionsHeaderTexts, PanelsInTurnReadAsEachAloneAndFollowTheLocale) {
    BVPSHeaderTextCache cache;
    FundsPanelModel p = headerPanel(250, 1.5, 12.5);
    p.balance = 1000;
    {
        bvtest::LocaleScope english("en_US");
        // Chosen for rounding trouble: ties at the third decimal, a negative zero, a very large
        // amount, and 2.5e-7, whose six-digit text is already 0.000000.
        for (double value : {1234.565, 0.005, 0.015, 0.0078125, -2.675, 123456789.125, -0.0, 1e15 + 0.125, 2.5e-7}) {
            p.equity = value;
            p.floatingPnL = value;
            const BVPSHeaderTexts& texts = cache.texts(p);
            EXPECT_EQ(texts, headerTexts(p)) << value;
            EXPECT_EQ(texts.equity, QStringLiteral("$") + formattedDecimal(QString::asprintf("%f", value), 2)) << value;
        }
        EXPECT_EQ(cache.texts(p).balance, "$1,000.00");
    }
    bvtest::LocaleScope german("de_DE");
    p.equity = 1234.565;
    EXPECT_EQ(cache.texts(p).equity, "$1.234,56");
    // The balance has not changed since the English block, so a cache that compared amounts alone
    // would still return "$1,000.00".
    EXPECT_EQ(cache.texts(p).balance, "$1.000,00");
    EXPECT_EQ(cache.texts(p), headerTexts(p));
}
