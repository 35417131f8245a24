// The order form's blocks on a window: the heights each state sets, the type sheet, the pending
// price, the protections' explanations and the side switch.
#include "OrderFormOnWindow.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "sys/NotificationCenter.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/rules/TradeOrderRules.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "support/Keys.h"
#include "support/PacedTime.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "base/orderform/BVEntrustConditionView.h"
#include "base/orderform/BVProtectionInfoView.h"
#include "base/orderform/BVProtectionSettingView.h"
#include "base/orderform/BVSelectLevelView.h"
#include "base/orderform/BVTradeConfigInfoView.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/orderform/BVTradeConfigNavigationBar.h"
#include "trade/orderform/BVTradeConfigToggleView.h"
#include "trade/orderform/BVTradeConfigTopView.h"
#include "trade/orderform/BVTradeConfigTypeView.h"
#include "trade/orderform/BVTradeConfigTypeViewController.h"
#include "trade/orderform/BVTradeConfigViewController.h"
#include "base/orderform/BVTradeNumbersView.h"
#include "trade/orderform/BVTradeSelectCouponView.h"
#include "base/orderform/BVTradeStopLossView.h"
#include "base/orderform/BVTradeTakeProfitView.h"
#include "base/display/ScreenMetrics.h"
#include "base/orderform/OrderFormStyle.h"

#include "kit/scroll/ScrollView.h"
#include "trade/orderform/BVTradeSideButton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QUrlQuery>
#include <gtest/gtest.h>

TEST(OrderForm, StatesSetTheBlockHeightsAndButtons) {
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    BVTradeConfigViewController& page = *form.page;
    const auto s = [](double v) { return scaledToWidth(v); };
    EXPECT_EQ(page.blockHeights().chart, 0);  // a phone opens with the chart closed
    EXPECT_EQ(page.blockHeights().condition, 0);
    page.showBuyType(2);
    EXPECT_EQ(page.blockHeights().condition, s(84));
    EXPECT_TRUE(page.configButton()->isHidden());
    EXPECT_FALSE(page.entrustConfigButton()->isHidden());
    page.showMarketClosed(true);
    EXPECT_EQ(page.blockHeights().closeMarkerTip, s(32));
    page.showDemoAccount(true);
    EXPECT_EQ(page.blockHeights().coupon, 0.01);
    EXPECT_TRUE(page.selectCouponView()->isHidden());
    // The take-profit switch first: below the opened chart it would stand past the screen's end.
    // The unfolded block scrolls the page up; the user drags back down to the chart's button.
    bvtest::tapOn(form.window.get(), page.takeProfitView()->offSwitch());
    form.settle();
    EXPECT_EQ(page.blockHeights().takeProfit, s(196));
    {
        bvtest::PacedTime::Finger finger(form.time);
        bvtest::dragUntilShown(form.window.get(), page.bgScrollView(), page.topView()->lineButton(), [&form](int ms) { form.time.settle(ms); });
    }
    bvtest::tapOn(form.window.get(), page.topView()->lineButton());
    form.settle();
    EXPECT_EQ(page.blockHeights().chart, s(330));

    std::vector<int> pages;
    rx::DisposeBag bag;
    bag.insert(page.navCodeIndex.asObservable().subscribe([&](int i) { pages.push_back(i); }));
    form.window->layoutIfNeeded();
    page.bgScrollView()->setContentOffset({0, s(52)});
    page.bgScrollView()->setContentOffset({0, s(52) + 1});
    page.bgScrollView()->setContentOffset({0, -20});
    // Pulling down past the top snaps back to 0 (which reports the title page once more).
    EXPECT_EQ(pages, (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(page.bgScrollView()->contentOffset(), QPointF(0, 0));
}

// A real tap on the row opens the type sheet; choosing "Pending" closes it at once, also when the
// first pending pick opens the explanation of pending orders over the form.
TEST(OrderForm, ThePendingPickClosesTheTypeSheetAtOnce) {
    const OrderFormSample gold = sampleFromSimulator("114");
    // The explanation's route presents its sheet from the opener, as the app's does.
    int explanations = 0;
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [&](const QUrl&, const QVariantMap&, QObject* context) {
        auto* opener = qobject_cast<kit::ViewController*>(context);
        if (!opener) return false;
        ++explanations;
        opener->present(new kit::ViewController, false);
        return true;
    });
    for (bool explained : {false, true}) {
        SCOPED_TRACE(explained);
        explanations = 0;
        BVUserDefaults::set(explained, BVUserDefaultsKey::orderTips);
        OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
        feedOrderForm(*form.page, gold, 1, 1, false);
        form.settle();
        kit::ViewController* root = form.window->rootViewController();
        BVTradeConfigTypeView* row = form.page->typeView();
        bvtest::tapOn(form.window.get(), row);
        form.settle();
        auto* sheet = qobject_cast<BVTradeConfigTypeViewController*>(root->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        sheet->pick(1);  // the "Pending" row's choice
        EXPECT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVTradeConfigTypeViewController*>(root->presentedViewController()) == nullptr; }))
            << "the sheet stayed";
        form.settle();
        EXPECT_EQ(row->buyType.value(), std::optional<int>(2));
        EXPECT_EQ(explanations, explained ? 0 : 1) << "the first pick explains pending orders";
        kit::ViewController* shown = root->presentedViewController();
        EXPECT_EQ(shown != nullptr, !explained);
        if (shown) shown->dismiss(false);
    }
    BVURLNavigator::shared().reset();
}

// The pending price typed into its field: a red line under it while the price lies outside the
// range; on leaving the field an entry outside it (an empty one too) takes the nearer limit, which
// the form then reads, and one inside stays as typed.
TEST(OrderForm, ThePendingPriceTypedIsWarnedAboutAndLeftOnTheNearerLimit) {
    bvtest::LocaleScope locale("en_US");
    const OrderFormSample gold = sampleFromSimulator("114");
    const int digits = gold.info.priceDigits;
    const auto range = TradeOrderRules::entrustRange(TradeOrderRules::sidePrice(1, std::nullopt, gold.prices), 1, digits);
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    feedOrderForm(*form.page, gold, 1, 2, false);
    form.window->show();
    QApplication::setActiveWindow(form.window.get());
    form.settle();
    BVEntrustConditionView* block = form.page->conditionView();
    ASSERT_GT(block->height(), 0);
    kit::TextField* field = block->editTextField();
    const QString above = QString::number(parsedDouble(range.maxEntrustPrice).value_or(0) * 2, 'f', digits);
    struct Case {
        QString typed;
        bool lowWarning, highWarning;
        QString left;  // the field and the form's price after leaving
    };
    for (const Case& c : {Case{QString(), true, false, range.minEntrustPrice}, {QStringLiteral("1"), true, false, range.minEntrustPrice},
                          {above, false, true, range.maxEntrustPrice}, {range.defaultEntrustValue, false, false, range.defaultEntrustValue}}) {
        SCOPED_TRACE(c.typed.toStdString());
        field->becomeFirstResponder();
        field->lineEdit()->selectAll();
        bvtest::keyClick(field->lineEdit(), Qt::Key_Backspace);
        bvtest::keyClicks(field->lineEdit(), c.typed);
        form.settle();
        EXPECT_EQ(block->minTipLabel()->isHidden(), !c.lowWarning);
        EXPECT_EQ(block->maxTipLabel()->isHidden(), !c.highWarning);
        field->resignFirstResponder();
        form.settle();
        EXPECT_EQ(field->text(), c.left);
        EXPECT_EQ(block->entrustPriceInput.value(), c.left);
        EXPECT_TRUE(block->minTipLabel()->isHidden());
        EXPECT_TRUE(block->maxTipLabel()->isHidden());
    }
}

// The take-profit and stop-loss info buttons, tapped in the window (on their grown touch area),
// open the glossary with their own title and explanation.
TEST(OrderForm, TheProtectionInfoButtonsOpenTheirExplanations) {
    const OrderFormSample gold = sampleFromSimulator("114");
    QList<std::pair<QString, QString>> opened;
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [&](const QUrl& url, const QVariantMap&, QObject* context) {
        EXPECT_NE(qobject_cast<kit::ViewController*>(context), nullptr);
        const QUrlQuery query(url);
        opened.push_back({query.queryItemValue(QStringLiteral("a"), QUrl::FullyDecoded),
                          query.queryItemValue(QStringLiteral("b"), QUrl::FullyDecoded)});
        return true;
    });
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    feedOrderForm(*form.page, gold, 1, 1, false);
    form.settle();
    struct Case {
        BVTradeProtectionView* block;
        const char* title;
        const char* text;
    };
    for (const Case& c : {Case{form.page->takeProfitView(), "止盈", "止盈说明"}, Case{form.page->stopLossView(), "止损", "止损说明"}}) {
        SCOPED_TRACE(c.title);
        opened.clear();
        kit::Button* info = c.block->infoButton();
        const QRectF shown = info->convertRect(info->bounds(), nullptr);
        bvtest::tap(form.window.get(), shown.center() + QPointF(shown.width() / 2 + 8, 0));  // right of the picture
        form.settle();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].first, sys::localized(QString::fromUtf8(c.title)));
        EXPECT_EQ(opened[0].second, sys::localized(QString::fromUtf8(c.text)));
        EXPECT_FALSE(c.block->isOn.value()) << "the tap leaves the switch alone";
    }
    BVURLNavigator::shared().reset();
}

TEST(OrderForm, TabletOpensTheChartAtOnce) {
    OrderFormOnWindow form(kit::DeviceProfile::tablet(), 2);
    EXPECT_EQ(form.page->blockHeights().chart, scaledToWidth(330));
    EXPECT_TRUE(form.page->topView()->lineButton()->isSelected());
    EXPECT_TRUE(form.page->toggleView()->sellButton()->isSelected());
    EXPECT_EQ(form.page->toggleView()->orderType.value(), 2);
}

// The slanted buy and sell buttons on a window, each alone: the corner radius follows the height
// and the slant, the fill lies behind the title on the slanted shape (the buy button's left edge,
// the sell button's right edge, also in a right-to-left layout), a size of zero draws nothing, and
// the background colour is the shape's fill while the view's own stays clear.
TEST(OrderForm, TheSlantedSideButtonsDrawTheirFillOnTheirShape) {
    const struct {
        double width, height, offset, radius;
    } radii[] = {{100, 30, 20, 12}, {100, 16, 20, 8}, {100, 30, 6, 6}};
    for (const auto& c : radii) {
        BVTradeBuyButton buy;
        buy.setTrapezoidOffset(c.offset);
        buy.setFrame({0, 0, c.width, c.height});
        EXPECT_DOUBLE_EQ(buy.sideCornerRadius(), c.radius) << c.width << "x" << c.height << " slant " << c.offset;
    }
    const QColor fill(200, 30, 40);
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        kit::Window window(kit::DeviceProfile::phone());
        auto* root = new kit::ViewController;
        window.setRootViewController(root);
        window.makeKeyAndVisible();
        root->view()->setLayoutDirection(direction);
        root->view()->setBackgroundColor(Qt::white);
        auto* buy = new BVTradeBuyButton;
        auto* sell = new BVTradeSellButton;
        buy->setBackgroundColor(fill);  // before the first layout
        sell->setBackgroundColor(fill);
        buy->setTitle(QStringLiteral("B"), kit::StateNormal);
        root->view()->addSubview(buy);
        root->view()->addSubview(sell);
        buy->setFrame({200, 100, 100, 30});
        sell->setFrame({50, 100, 100, 30});
        window.layoutIfNeeded();
        const QImage picture = kit::renderView(&window, 1);
        const auto at = [&](kit::View* v, double x, double y) {
            return picture.pixelColor(v->convertRect(QRectF(x, y, 0, 0), nullptr).topLeft().toPoint());
        };
        EXPECT_EQ(at(buy, 2, 2), QColor(Qt::white)) << "the buy button's top left lies beyond its slant";
        EXPECT_EQ(at(buy, 10, 24), fill) << "its bottom left is on the shape";
        EXPECT_EQ(at(buy, 97, 15), fill);
        EXPECT_EQ(at(sell, 97, 27), QColor(Qt::white)) << "the sell button's bottom right lies beyond its slant";
        EXPECT_EQ(at(sell, 90, 5), fill);
        EXPECT_EQ(buy->backgroundColor(), fill);
        EXPECT_EQ(buy->kit::View::backgroundColor().alpha(), 0) << "the view's own background stays clear";

        // No colour: a clear shape.
        buy->setBackgroundColor(QColor());
        EXPECT_EQ(buy->backgroundColor().alpha(), 0);
        // No size: no shape.
        sell->setFrame({50, 100, 0, 30});
        EXPECT_TRUE(sell->trapezoidPath().isEmpty());
        sell->setFrame({50, 100, 100, 0});
        EXPECT_TRUE(sell->trapezoidPath().isEmpty());
        window.layoutIfNeeded();
        const QImage after = kit::renderView(&window, 1);
        EXPECT_EQ(after.pixelColor(root->view()->convertRect(QRectF(250, 115, 0, 0), nullptr).topLeft().toPoint()), QColor(Qt::white));
    }
}

// The side switch by real taps: made for a sell it shows sell in the fall colour; buy, sell, sell
// publish 1, 2, 2 and fill the tapped side with its trend colour, the other with the neutral
// fill; the setter moves the selected flags alone. The fill is checked in the drawn window too.
TEST(OrderForm, TheSideSwitchFillsTheTappedSideAndItsSetterMovesOnlyTheFlags) {
    const int oldTheme = kit::Theme::index();
    const BVTradeColorManager& colours = BVTradeColorManager::shared();
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        OrderFormOnWindow form(kit::DeviceProfile::phone(), 2);
        form.settle();
        BVTradeConfigToggleView* sides = form.page->toggleView();
        BVTradeSideButton* buy = sides->buyButton();
        BVTradeSideButton* sell = sides->sellButton();
        const QColor neutral = GlobalPicker::themeFillToggle().at(theme);
        // The colour drawn a quarter in from each button's straight edge, half-way down.
        const auto drawn = [&](BVTradeSideButton* button) {
            form.settle();
            const QImage picture = kit::renderView(form.window.get(), 1);
            const QRectF r = button->convertRect(button->bounds(), nullptr);
            const double x = button == buy ? r.right() - r.width() / 4 : r.left() + r.width() / 4;
            return picture.pixelColor(int(x), int(r.center().y()));
        };
        const auto tap = [&](kit::View* v) {
            bvtest::tapOn(form.window.get(), v);
            form.settle();
        };
        EXPECT_TRUE(sell->isSelected());
        EXPECT_FALSE(buy->isSelected());
        EXPECT_EQ(sides->orderType.value(), 2);
        EXPECT_EQ(sell->trapezoidBackgroundColor(), colours.selfDownColor());
        EXPECT_EQ(buy->trapezoidBackgroundColor(), neutral);
        EXPECT_EQ(drawn(sell), colours.selfDownColor());
        EXPECT_EQ(sell->titleColor(kit::StateSelected), GlobalPicker::textOnAccent());
        EXPECT_EQ(buy->titleColor(kit::StateNormal), GlobalPicker::themeTextPrimary().at(theme));

        QList<int> published;
        rx::DisposeBag bag;
        bag.insert(sides->orderType.asObservable().skip(1).subscribe([&](int side) { published.append(side); }));
        tap(buy);
        EXPECT_TRUE(buy->isSelected());
        EXPECT_EQ(buy->trapezoidBackgroundColor(), colours.selfUpColor());
        EXPECT_EQ(sell->trapezoidBackgroundColor(), neutral);
        EXPECT_EQ(drawn(buy), colours.selfUpColor());
        EXPECT_NE(drawn(sell), colours.selfDownColor());
        tap(sell);
        tap(sell);
        EXPECT_EQ(published, (QList<int>{1, 2, 2})) << "a repeated tap publishes its side again";
        EXPECT_TRUE(sell->isSelected());
        EXPECT_FALSE(buy->isSelected());
        EXPECT_EQ(sell->trapezoidBackgroundColor(), colours.selfDownColor());
        EXPECT_EQ(drawn(sell), colours.selfDownColor());

        // The setter: the flags move to buy; the fills and the side stay.
        sides->updateSelectedFlags(1);
        EXPECT_TRUE(buy->isSelected());
        EXPECT_FALSE(sell->isSelected());
        EXPECT_EQ(sell->trapezoidBackgroundColor(), colours.selfDownColor());
        EXPECT_EQ(buy->trapezoidBackgroundColor(), neutral);
        EXPECT_EQ(published.size(), 3);
        EXPECT_EQ(sides->orderType.value(), 2);
    }
    kit::Theme::setIndex(oldTheme);
    // Any side but 1 shows sell, while the side published stays the one given.
    BVTradeConfigToggleView odd(3);
    EXPECT_TRUE(odd.sellButton()->isSelected());
    EXPECT_FALSE(odd.buyButton()->isSelected());
    EXPECT_EQ(odd.orderType.value(), 3);
    EXPECT_EQ(odd.sellButton()->trapezoidBackgroundColor(), BVTradeColorManager::shared().selfDownColor());
}
