#include "foundation/palette/StateColors.h"
#include "trade/instrument/page/BVTradeDetailNavCodeView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/anim/Clock.h"
#include "kit/device/DeviceProfile.h"
#include "rx/TestScheduler.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "support/Looks.h"
#include "trade/instrument/page/BVTradeDetailNavigationBar.h"
#include "trade/orderform/BVTradeConfigNavigationBar.h"

#include <functional>

#include <gtest/gtest.h>

TEST(NavCodeView, PlaceholdersUntilTheOwnerSetsTexts) {
    BVTradeDetailNavCodeView page;
    EXPECT_EQ(page.codeLabel()->text(), "1--");
    EXPECT_EQ(page.codeLabel()->textColor(), QColor(119, 119, 119));
    for (kit::Label* value : {page.valueLabel(), page.value2Label()}) {
        EXPECT_EQ(value->text(), "2--  --  --%");
        EXPECT_EQ(value->textColor(), QColor(255, 114, 114));
    }
    BVTradeConfigNavCodeView order;
    EXPECT_EQ(order.codeLabel()->text(), "1--");
    EXPECT_EQ(order.valueLabel()->text(), "2--  --  --%");
}

TEST(NavCodeView, SetValuesKeepsTheFirstColourWhenNoneIsGiven) {
    BVTradeDetailNavCodeView view;
    view.setValues("1.2345", QColor(Qt::green), "+0.01", QColor(Qt::blue));
    view.setValues("1.2346", std::nullopt, "+0.02", GlobalPicker::warningRed());
    EXPECT_EQ(view.valueLabel()->text(), "1.2346");
    EXPECT_EQ(view.valueLabel()->textColor(), QColor(Qt::green));
    EXPECT_EQ(view.value2Label()->text(), "+0.02");
    EXPECT_EQ(view.value2Label()->textColor(), GlobalPicker::warningRed());
}

TEST(NavCodeView, PagesBetweenTwoRowsTheUserCannotDrag) {
    const double row = BVTradeNavCodeScrollView::rowHeight();
    BVTradeDetailNavCodeView view(QRectF(0, 0, 120, row));
    view.layoutIfNeeded();
    EXPECT_FALSE(view.isScrollEnabled());
    EXPECT_TRUE(view.isPagingEnabled());
    EXPECT_EQ(view.value2Label()->frame().top(), row);
    view.showRow(1, false);
    EXPECT_EQ(view.contentOffset(), QPointF(0, row));
    view.showRow(0, false);
    EXPECT_EQ(view.contentOffset(), QPointF(0, 0));
    EXPECT_EQ(view.valueLabel()->frame().height(), row);
}

// The back arrows of the instrument page's bar and the order form's are drawn at their full 9 by
// 16, 10 from the button's leading edge.
TEST(InstrumentNavigationBar, TheBackArrowIsDrawnAtNineBySixteen) {
    kit::Theme::setIndex(0);
    const std::function<kit::Button*(kit::View*)> bars[] = {
        [](kit::View* screen) {
            auto* bar = new BVTradeDetailNavigationBar(QRectF(0, 0, 375, 88));
            screen->addSubview(bar);
            return bar->leftButton();
        },
        [](kit::View* screen) {
            auto* bar = new BVTradeConfigNavigationBar(QRectF(0, 0, 375, 88));
            screen->addSubview(bar);
            return bar->leftButton();
        },
    };
    for (const auto& make : bars) {
        kit::Window window;
        auto* screen = new kit::ViewController;
        window.setRootViewController(screen);
        kit::Button* back = make(screen->view());
        window.layoutIfNeeded();
        const QImage picture = kit::renderView(back, 4);
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) > 128 && qAlpha(picture.pixel(x, y)) > 128) ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR(ink.left() / 4.0, 10, 1);
        EXPECT_NEAR(ink.width() / 4.0, 9, 1.5);
        EXPECT_NEAR(ink.height() / 4.0, 16, 1.5);
    }
}

// The order form's pager lines take the texts given after the bar was first laid out: the price
// line is not cut to the width of its placeholder.
TEST(OrderFormNavigationBar, ThePagerLinesTakeTheWidthOfTextsSetLater) {
    kit::Window window;
    auto* screen = new kit::ViewController;
    window.setRootViewController(screen);
    auto* bar = new BVTradeConfigNavigationBar(QRectF(0, 0, 375, 88));
    screen->view()->addSubview(bar);
    bar->setTitle(QStringLiteral("Euro / US Dollar"));
    bar->setPageIndex(0);  // the placeholders laid out
    window.layoutIfNeeded();
    bar->setCodeText(QStringLiteral("EURUSD spot, quoted around the clock"));
    bar->setPriceText(QStringLiteral("Buy price 1.07606"));
    window.layoutIfNeeded();
    for (kit::Label* line : {bar->pageScrollView()->codeLabel(), bar->pageScrollView()->valueLabel()})
        EXPECT_GE(line->frame().width(), line->intrinsicContentSize().width()) << line->text().toStdString();
}

// The instrument page's feature line takes a text given after the bar was first laid out: it is
// not cut to the width the placeholder was laid out at.
TEST(InstrumentNavigationBar, TheFeatureLineTakesTheWidthOfATextSetLater) {
    kit::Window window;
    auto* screen = new kit::ViewController;
    window.setRootViewController(screen);
    auto* bar = new BVTradeDetailNavigationBar(QRectF(0, 0, 375, 88));
    screen->view()->addSubview(bar);
    bar->setName(QStringLiteral("Euro / US Dollar"));
    bar->setCodeIndex(0);
    window.layoutIfNeeded();  // the placeholder laid out
    kit::Label* feature = bar->pageScrollView()->codeLabel();
    const double firstWidth = feature->frame().width();
    bar->setFeature(QStringLiteral("EURUSD spot, quoted around the clock on five days a week, from Monday morning"));
    ASSERT_GT(feature->intrinsicContentSize().width(), firstWidth) << "the text must be longer than the first width";
    window.layoutIfNeeded();
    EXPECT_GE(feature->frame().width(), feature->intrinsicContentSize().width());
}

// The instrument page's strip in a window of either direction: the price line starts at the
// leading edge under the name, its change after it toward the trailing side, and the feature line
// shows its beginning.
TEST(InstrumentNavigationBar, ThePriceLineReadsFromTheLeadingEdgeInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        bvtest::LanguageWindow shown(language);
        auto* bar = new BVTradeDetailNavigationBar(QRectF(0, 0, 375, 88));
        shown.screen->view()->addSubview(bar);
        bar->setName(QStringLiteral("Euro / US Dollar"));
        bar->setFeature(QStringLiteral("EURUSD"));
        bar->pageScrollView()->setValues(QStringLiteral("1.07469"), std::nullopt, QStringLiteral("-0.00569 (-0.53%)"), GlobalPicker::warningRed());
        shown.window.layoutIfNeeded();
        BVTradeDetailNavCodeView* strip = bar->pageScrollView();
        const double width = strip->bounds().width();
        const auto fromLeading = [&](kit::View* v) { return shown.fromLeading(v->frame(), width); };
        EXPECT_NEAR(fromLeading(strip->valueLabel()), 0, 0.5);
        EXPECT_NEAR(fromLeading(strip->value2Label()), strip->valueLabel()->frame().width() + scaledToWidth(6), 0.5);
        EXPECT_NEAR(fromLeading(strip->codeLabel()), 0, 0.5);
    }
}

// The order form's bar: "--" before its first title, the price line coloured by the trend (the
// neutral grey whatever the theme), and the pager moving a bar height less 20 a page, animated.
TEST(OrderFormNavigationBar, TrendColoursAndAnAnimatedPagerOfTheBarsHeightLessTwenty) {
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    for (const kit::DeviceProfile& device : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        kit::Window window(device);
        auto* screen = new kit::ViewController;
        window.setRootViewController(screen);
        auto* bar = new BVTradeConfigNavigationBar(QRectF(0, 0, screenWidth(), navigationBarTotalHeight()));
        screen->view()->addSubview(bar);
        EXPECT_EQ(bar->titleLabel()->text(), "--");
        const auto& colours = BVTradeColorManager::shared();
        for (const auto& [trend, colour] : {std::pair{BVMarketTrend::rise, colours.selfUpColor()}, std::pair{BVMarketTrend::fall, colours.selfDownColor()},
                                            std::pair{BVMarketTrend::unchanged, QColor(137, 150, 170)}}) {
            bar->setPriceTrend(trend);
            EXPECT_EQ(bar->pageScrollView()->valueLabel()->textColor(), colour);
        }
        window.layoutIfNeeded();
        const double page = navigationBarHeight() - 20;
        bar->setPageIndex(1);
        clock->advanceBy(std::chrono::milliseconds(50));
        EXPECT_GT(bar->pageScrollView()->contentOffset().y(), 0);
        EXPECT_LT(bar->pageScrollView()->contentOffset().y(), page);
        clock->advanceBy(std::chrono::milliseconds(1000));
        EXPECT_DOUBLE_EQ(bar->pageScrollView()->contentOffset().y(), page);
        bar->setPageIndex(1);  // the same page again stays put
        clock->advanceBy(std::chrono::milliseconds(50));
        EXPECT_DOUBLE_EQ(bar->pageScrollView()->contentOffset().y(), page);
        bar->setPageIndex(0);
        clock->advanceBy(std::chrono::milliseconds(1000));
        EXPECT_DOUBLE_EQ(bar->pageScrollView()->contentOffset().y(), 0);
    }
}
