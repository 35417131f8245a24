// The texts and looks of the market cells.
#include "base/strip/BVPagingListView.h"
#include "foundation/BVLanguageManager.h"
#include "base/navbar/BVTradeBaseNavBar.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "support/TestSupport.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVTradeNavigationBar.h"

#include <gtest/gtest.h>

namespace {

BVProductModel pricedRow(double buy, double buyClose, double sale, double saleClose, qint64 digits = 3) {
    BVProductModel row;
    row.priceDigits = digits;
    row.buyPrice = buy;
    row.buyClosePrice = buyClose;
    row.salePrice = sale;
    row.sellClosePrice = saleClose;
    return row;
}

TEST(MarketPriceText, ChangeBetweenRoundedPricesOnTheChosenSide) {
    const bvtest::LocaleScope locale("C");
    const BVProductModel row = pricedRow(1.2347, 1.2301, 1.2335, 1.2335);
    const BVMarketPriceText buy = BVMarketPriceText::make(row, false);
    EXPECT_EQ(buy.priceText, "1.235");
    EXPECT_EQ(buy.changeText, "+0.005");
    EXPECT_EQ(buy.percentText, "+0.41%");
    EXPECT_EQ(buy.trend, BVMarketTrend::rise);
    EXPECT_EQ(buy.changeText + " (" + buy.percentText + ")", "+0.005 (+0.41%)");
    // The style-1 market tile takes the change unrounded: 0.0046 shown with three digits.
    const BVMarketPriceText tile = BVMarketPriceText::make(row, false, false);
    EXPECT_EQ(tile.percentText + " (" + tile.changeText + ")", "+0.37% (+0.005)");

    const BVMarketPriceText sell = BVMarketPriceText::make(row, true);
    EXPECT_EQ(sell.changeText, "0.000");
    EXPECT_EQ(sell.percentText, "0.00%");
    EXPECT_EQ(sell.trend, BVMarketTrend::unchanged);

    const BVMarketPriceText fall = BVMarketPriceText::make(pricedRow(1.2201, 1.2301, 0, 0), false);
    EXPECT_EQ(fall.changeText, "-0.010");
    EXPECT_EQ(fall.trend, BVMarketTrend::fall);
    EXPECT_EQ(BVMarketPriceText::make(pricedRow(1.2, 0, 0, 0), false).percentText, "--") << "no reference close";
}

// Right to left, the change texts start with a left-to-right mark, so that the sign stays before
// the number instead of moving behind it ("0.41%+").
TEST(MarketPriceText, SignsStayBeforeTheNumberRightToLeft) {
    const bvtest::LocaleScope locale("C");
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    const BVMarketPriceText rise = BVMarketPriceText::make(pricedRow(1.2347, 1.2301, 1.2335, 1.2335), false);
    const BVMarketPriceText fall = BVMarketPriceText::make(pricedRow(1.2201, 1.2301, 0, 0), false);
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    const QString mark(QChar(0x200E));
    EXPECT_EQ(rise.changeText, mark + "+0.005");
    EXPECT_EQ(rise.percentText, mark + "+0.41%");
    EXPECT_EQ(fall.changeText, mark + "-0.010");
    EXPECT_EQ(BVMarketPriceText::make(pricedRow(1.2347, 1.2301, 1.2335, 1.2335), false).percentText, "+0.41%");
}

TEST(MarketPriceText, SpreadInPointsAndTheClosedLook) {
    const bvtest::LocaleScope locale("C");
    EXPECT_EQ(spreadText(pricedRow(1.2347, 0, 1.2335, 0)), "1");
    EXPECT_EQ(spreadText(pricedRow(1.2335, 0, 1.2347, 0)), "-1");
    BVProductModel row;
    const std::tuple<const char*, const char*, bool> states[] = {
        {"1", "1", false}, {"0", "1", true}, {"1", "0", true}, {"", "", false}};
    for (const auto& [status, trade, closed] : states) {
        row.status = status;
        row.tradeStatus = trade;
        EXPECT_EQ(isMarketClosed(row), closed) << status << trade;
    }
}

} // namespace

// The trade bar's titles take the new theme's colours when the theme changes: the selected one
// solid, the others at 0.8.
TEST(TradeNavigationBar, TitlesTakeTheNewThemesColours) {
    kit::Theme::setIndex(0);
    BVTradeNavigationBar bar(QRectF(0, 0, 375, 44));
    auto* titles = new BVPagingTitleBar;
    titles->setTitles({QStringLiteral("A"), QStringLiteral("B")});
    bar.holdTitleBar(titles);
    const auto colour = [titles](int index) {
        return titles->findChildren<kit::Button*>().at(index)->titleColor();
    };
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        const QColor solid = theme == 0 ? QColor(Qt::white) : QColor(Qt::black);
        QColor faded = solid;
        faded.setAlphaF(0.8);
        EXPECT_EQ(colour(0), solid) << theme;
        EXPECT_EQ(colour(1), faded) << theme;
    }
}

// Long titles (Arabic) beside the balance block: the block keeps its content's width, so its figure
// and name are not cut, and the titles close up their gaps in what is left, none under the block.
TEST(TradeNavigationBar, TheBalanceKeepsItsWidthBesideLongTitles) {
    kit::Label* balance = nullptr;
    BVTradeBaseNavBar::setBalanceInfoViewFactory([&balance] {
        balance = new kit::Label(QStringLiteral("حقوق الملكية"));
        return balance;
    });
    {
        BVTradeNavigationBar bar(QRectF(0, 0, 375, 44));
        auto* titles = new BVPagingTitleBar;
        titles->setTitles({QStringLiteral("قائمة المتابعة"), QStringLiteral("الأسواق"), QStringLiteral("استراتيجية AI")});
        bar.holdTitleBar(titles);
        bar.layoutIfNeeded();
        titles->layoutIfNeeded();
        ASSERT_NE(balance, nullptr);
        EXPECT_GE(balance->frame().width(), balance->intrinsicContentSize().width() - 0.5);
        EXPECT_LE(titles->frame().right(), balance->frame().left() + 0.5);
        for (kit::Button* title : titles->findChildren<kit::Button*>())
            EXPECT_LE(title->frame().right(), titles->bounds().width() + 0.5) << title->title().toStdString();
    }
    BVTradeBaseNavBar::setBalanceInfoViewFactory({});
}
