// Pictures of the order form for looking at: its blocks fed through their binders with the
// simulator's order-entry data and prices, on a phone and a tablet in both themes, and in Arabic.
// Written to $BV_SCREENSHOT_DIR (else the test's data folder) as order-form-<state>-<device>-<theme>.png.
#include "base/alert/BVAlertView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include <cmath>
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/progress/BVLoading.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "sys/NotificationCenter.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/rules/TradeOrderRules.h"
#include "kit/text/Label.h"
#include "kit/text/TextMeasure.h"
#include "base/text/AppFont.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/control/Stepper.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"
#include "support/FakeRequests.h"
#include "support/PacedTime.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "base/orderform/BVEntrustConditionView.h"
#include "base/orderform/BVInsufficientFundsAlertView.h"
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
#include "base/orderform/BVTradeMarginLevelViewController.h"
#include "base/orderform/BVTradeNumbersView.h"
#include "trade/orderform/BVTradeConfigViewModel.h"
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
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

struct OrderFormSample {
    BVTradeInfoModel info;
    TradeOrderRules::SidePrices prices;
    double closePrice = 0;
    QList<BVDepositCouponsItemModel> coupons;
};

OrderFormSample sampleFromSimulator(const char* id) {
    SimState state = *SimState::load(QStringLiteral(":/sim/data"), 1);
    SimRouter router;
    addOrderRoutes(router);
    const auto answer = [&](const char* path, const QByteArray& body, const QByteArray& token = {}) {
        const SimReply reply = router.dispatch({"POST", QLatin1String(path), {{"token", token}}, body, {}}, state);
        return sys::JSON::parse(reply.body)["response"];
    };
    OrderFormSample sample;
    sample.info = BVTradeInfoModel(answer("app.future/trade_info", QByteArray(R"({"future_id":")") + id + "\"}"));
    const QByteArray token = state.login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"))->toUtf8();
    sample.coupons = BVDepositCouponsItemModel::list(answer("app.coupon/user_coupon", QByteArray(R"({"product_id":")") + id + "\"}", token));
    for (const QJsonObject& inst : state.instruments()) {
        if (inst.value(QStringLiteral("id")).toVariant().toString() != QLatin1String(id)) continue;
        const QJsonObject product = state.productRecord(inst, {});
        sample.prices = {product.value(QStringLiteral("buy_price")).toVariant().toDouble(),
                         product.value(QStringLiteral("sale_price")).toVariant().toDouble()};
        sample.closePrice = product.value(QStringLiteral("buy_close_price")).toVariant().toDouble();
    }
    return sample;
}

// What the page's binding will do, done by hand for one moment: every block gets its values.
void feedOrderForm(BVTradeConfigViewController& page, const OrderFormSample& sample, int side, int type, bool closed) {
    const BVTradeInfoModel& info = sample.info;
    const int digits = info.priceDigits;
    const QString live = TradeOrderRules::currentRealTimePrice(side, std::nullopt, sample.prices, digits);
    const auto range = TradeOrderRules::entrustRange(TradeOrderRules::sidePrice(side, std::nullopt, sample.prices), side, digits);
    const QString orderPrice =
        TradeOrderRules::currentOrderPrice(type, side, std::nullopt, sample.prices, digits, range.defaultEntrustValue);
    const BVMarketTrend trend = TradeOrderRules::riseOrFall(orderPrice, sample.closePrice);
    const QString lots = info.buyNums.value(3, info.minNums);

    page.navBar()->setTitle(info.name);
    page.navBar()->setCodeText(info.feature);
    page.navBar()->setPriceText(TradeOrderRules::navPrice(side, live));
    page.navBar()->setPriceTrend(trend);
    page.topView()->setPrice(live);
    page.topView()->setRiseOrFall(trend);
    page.showSide(side);
    page.toggleView()->updateSelectedFlags(side);
    page.typeView()->psuhType.accept(type);
    page.typeView()->isClosed.accept(closed);
    page.showBuyType(type);
    page.showMarketClosed(closed);
    page.showDemoAccount(false);

    BVEntrustConditionView* condition = page.conditionView();
    condition->setPrice(range.defaultEntrustValue);
    condition->setMinPrice(range.minEntrustPrice);
    condition->setMaxPrice(range.maxEntrustPrice);
    condition->setStepValue(info.unitPrice);
    condition->setOrderType(side);
    condition->setPriceDigits(digits);

    BVTradeNumbersView* numbers = page.numbersView();
    numbers->unitText(info.contractUnit);
    numbers->unitNumText(info.unitNum + QLatin1Char(' ') + info.contractUnit);
    numbers->minAndMax(info.minNums, info.limitNums);
    numbers->quickPickList(info.buyNums);
    numbers->lotValue(lots);

    const double cash = TradeOrderRules::cashDeposit(info, lots, orderPrice);
    page.selectLevelView()->updateMultis(info.multi.split(QLatin1Char(',')));
    page.selectLevelView()->updateSelectMultis(info.defaultMulti);
    page.selectLevelView()->updateCashDeposit(cash);
    page.selectCouponView()->couponCount(int(sample.coupons.size()));
    page.selectCouponView()->couponValue(QStringLiteral("0"));
    page.selectCouponView()->couponEnable(true);
    page.configInfoView()->cashDepositText(TradeOrderRules::payDeposit(cash, info.defaultMulti));
    page.configInfoView()->serviceChargeText(QStringLiteral("0.00"));
    page.configInfoView()->totalText(TradeOrderRules::totalAmount(cash, info.defaultMulti, info.charge, QStringLiteral("0.00")));

    for (BVTradeProtectionView* block : {static_cast<BVTradeProtectionView*>(page.takeProfitView()),
                                         static_cast<BVTradeProtectionView*>(page.stopLossView())}) {
        block->currentOrderPrice.accept(orderPrice);
        block->orderType.accept(side);
        block->lotSize.accept(lots);
        block->detailModel.accept(info);
    }
    page.takeProfitView()->defaultStopProfitPrice().accept(TradeOrderRules::defaultTakeProfitPrice(orderPrice, side, digits));
    page.stopLossView()->defaultStoplossPrice().accept(TradeOrderRules::defaultStopLossPrice(orderPrice, side, digits));
}

// The page's animations, timers and shared streams run in paced virtual time; settle() moves it on.
struct OrderFormOnWindow {
    bvtest::PacedTime time;
    rx::SharingScheduler::Mock shared{time.clock};
    std::unique_ptr<kit::Window> window;
    BVTradeConfigViewController* page = nullptr;

    OrderFormOnWindow(const kit::DeviceProfile& profile, int side) {
        window = std::make_unique<kit::Window>(profile);
        page = new BVTradeConfigViewController;
        page->setOrderType(side);
        page->setFutureId(QStringLiteral("114"));
        // The blocks are fed by hand below: the page's own loads never answer.
        BVTradeConfigViewModel::Services quiet = BVTradeConfigViewModel::Services::live();
        auto silent = std::make_shared<bvtest::FakeRequests>();
        silent->respond = [](const BVAPI&) { return std::optional(rx::never<sys::JSON>().asSingle()); };
        quiet.requests = silent;
        page->setViewModel(std::make_shared<BVTradeConfigViewModel>(quiet));
        window->setRootViewController(new kit::NavigationController(page));
        window->makeKeyAndVisible();
        BVLoading::loadingBinder(page->view(), false);
        window->layoutIfNeeded();
    }
    ~OrderFormOnWindow() {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void settle() {
        time.settle(450);
        window->layoutIfNeeded();
    }
    void write(const QString& state, const kit::DeviceProfile& profile, int theme, const QString& suffix = {}) {
        settle();
        const QString dir = bvtest::shotsFolder();
        const QString path = QStringLiteral("%1/order-form-%2-%3-%4%5.png")
                                 .arg(dir, state, profile.name, theme == 0 ? QStringLiteral("dark") : QStringLiteral("light"), suffix);
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), path)) << path.toStdString();
    }
};

} // namespace

TEST(OrderFormPictures, MarketPendingProtectionsAndSheets) {
    const int oldTheme = kit::Theme::index();
    const OrderFormSample gold = sampleFromSimulator("114");
    ASSERT_FALSE(gold.info.multi.isEmpty());
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        for (int theme : {0, 1}) {
            kit::Theme::setIndex(theme);
            {
                OrderFormOnWindow form(profile, 1);
                feedOrderForm(*form.page, gold, 1, 1, false);
                form.write(QStringLiteral("buy-market"), profile, theme);
            }
            {
                OrderFormOnWindow form(profile, 2);
                feedOrderForm(*form.page, gold, 2, 2, true);
                form.write(QStringLiteral("sell-pending-closed"), profile, theme);
            }
            {
                OrderFormOnWindow form(profile, 1);
                feedOrderForm(*form.page, gold, 1, 1, false);
                form.page->takeProfitView()->switchOn();
                form.page->stopLossView()->switchOn();
                BVProtectionSettingView* price = form.page->stopLossView()->priceSettingView();
                price->editTextField()->setText(QStringLiteral("99999"));
                price->textChanged();
                form.write(QStringLiteral("protections"), profile, theme);
            }
            {
                OrderFormOnWindow form(profile, 1);
                feedOrderForm(*form.page, gold, 1, 1, false);
                form.page->selectLevelView()->openLevelSheet();
                form.write(QStringLiteral("leverage-sheet"), profile, theme);
            }
            {
                OrderFormOnWindow form(profile, 1);
                feedOrderForm(*form.page, gold, 1, 1, true);
                form.page->typeView()->openSheet();
                form.write(QStringLiteral("type-sheet-closed"), profile, theme);
            }
        }
    }
    kit::Theme::setIndex(oldTheme);
}

TEST(OrderFormPictures, ArabicBuyMarket) {
    const QString oldLanguage = sys::Localization::language();
    sys::Localization::setLanguage(QStringLiteral("ar"));
    const OrderFormSample gold = sampleFromSimulator("114");
    {
        OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
        feedOrderForm(*form.page, gold, 1, 1, false);
        form.write(QStringLiteral("buy-market"), kit::DeviceProfile::phone(), kit::Theme::index(), QStringLiteral("-ar"));
    }
    sys::Localization::setLanguage(oldLanguage);
}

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
    page.topView()->lineButtonAction();
    EXPECT_EQ(page.blockHeights().chart, s(330));
    page.takeProfitView()->offSwitch()->setOn(true);
    page.takeProfitView()->switchAction();
    EXPECT_EQ(page.blockHeights().takeProfit, s(196));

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
        QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(field->lineEdit(), c.typed);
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

TEST(OrderFormPictures, MarginLevelWarning) {
    const int oldTheme = kit::Theme::index();
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
        auto* sheet = new BVTradeMarginLevelViewController;
        sheet->orderType = 1;
        sheet->nowLevel = QStringLiteral("300.00%");
        sheet->tipLevel = QStringLiteral("100%");
        presentPanModal(form.page, sheet);
        form.write(QStringLiteral("margin-warning"), kit::DeviceProfile::phone(), theme);
    }
    kit::Theme::setIndex(oldTheme);
}

TEST(MarginLevelWarning, ReportsOneChoiceOnceAndADragCloseAsModify) {
    BVTradeMarginLevelViewController sheet;
    sheet.nowLevel = QStringLiteral("502.6%");
    sheet.tipLevel = QStringLiteral("401%");
    const QString text = sheet.tipsStr();
    EXPECT_FALSE(text.contains("502.626"));
    EXPECT_FALSE(text.contains("401.232"));
    EXPECT_TRUE(text.contains("502.6%") && text.contains("401%"));
    EXPECT_EQ(sheet.longForm().value, scaledToWidth(334) + sheet.tipTextHeight());

    int sure = 0, cancel = 0;
    sheet.sureBlock = [&] { ++sure; };
    sheet.cancelBlock = [&] { ++cancel; };
    sheet.continueTapped();
    sheet.continueTapped();
    sheet.cancelTapped();
    sheet.sheetDidDismiss();
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(cancel, 0);

    BVTradeMarginLevelViewController dragged;
    dragged.cancelBlock = [&] { ++cancel; };
    dragged.sheetDidDismiss();
    EXPECT_EQ(cancel, 1);
}

// The sheet driven by taps: the box switches the reminder off and on again at once, and
// "继续卖出" runs the order's go-ahead and closes the sheet.
TEST(MarginLevelWarning, TheBoxWritesTheReminderAndContinueGoesAheadByTaps) {
    BVUserDefaults::set(true, BVUserDefaultsKey::marginRatioReminder);
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 2);
    int sure = 0, cancel = 0;
    auto* sheet = new BVTradeMarginLevelViewController;
    sheet->orderType = 2;
    sheet->nowLevel = QStringLiteral("80.00%");
    sheet->tipLevel = QStringLiteral("100%");
    sheet->sureBlock = [&] { ++sure; };
    sheet->cancelBlock = [&] { ++cancel; };
    presentPanModal(form.page, sheet);
    form.settle();
    const auto tapCentre = [&](kit::View* view) {
        bvtest::tapOn(form.window.get(), view);
        form.settle();
    };
    EXPECT_EQ(sheet->continueButton()->currentTitle(), sys::localized(QStringLiteral("继续卖出")));
    EXPECT_FALSE(sheet->nextButton()->isSelected());
    tapCentre(sheet->nextButton());
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::marginRatioReminder));
    tapCentre(sheet->nextButton());
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::marginRatioReminder));
    tapCentre(sheet->continueButton());
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(bvtest::waitUntil([&] { return form.window->rootViewController()->presentedViewController() == nullptr; }));
}

TEST(OrderFormPictures, InsufficientFundsAlert) {
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    int adjusted = 0;
    auto* alert = new BVInsufficientFundsAlertView([&] { ++adjusted; });
    BVAlertView::showAlert(alert);
    form.write(QStringLiteral("insufficient-funds"), kit::DeviceProfile::phone(), kit::Theme::index());
    alert->sureButtonAction();
    EXPECT_EQ(adjusted, 1);
}

// A phone's buy form for gold, in English and then in Arabic (`rtl`), handed to `check` with its
// summary's three question marks; the language is put back after.
void forEachReadingDirection(const std::function<void(OrderFormOnWindow& form, QList<kit::Button*> marks, bool rtl)>& check) {
    const QString oldLanguage = BVLanguageManager::shared().currentLanguage();
    const OrderFormSample gold = sampleFromSimulator("114");
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
        feedOrderForm(*form.page, gold, 1, 1, false);
        form.settle();
        const QList<kit::Button*> marks = form.page->configInfoView()->findChildren<kit::Button*>();
        EXPECT_EQ(marks.size(), 3);
        if (marks.size() == 3) check(form, marks, QLatin1String(language) == QLatin1String("ar"));
    }
    BVLanguageManager::shared().setLanguage(oldLanguage);
}

// The summary's question marks, tapped in the window, open each column's explanation; their
// enlarged touch area reaches 16 toward the leading side and 10 toward the trailing side, which
// is the right under a right-to-left language.
TEST(OrderForm, SummaryQuestionMarksOpenTheirExplanationsAndReachFurtherOnTheLeadingSide) {
    QStringList opened;
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [&](const QUrl& url, const QVariantMap&, QObject*) {
        opened.push_back(QUrlQuery(url).queryItemValue(QStringLiteral("a"), QUrl::FullyDecoded));
        return true;
    });
    const auto s = [](double v) { return scaledToWidth(v); };
    forEachReadingDirection([&](OrderFormOnWindow& form, QList<kit::Button*> marks, bool rtl) {
        const auto inWindow = [](kit::Button* b) { return b->convertRect(b->bounds(), nullptr); };
        std::sort(marks.begin(), marks.end(), [&](kit::Button* a, kit::Button* b) { return inWindow(a).x() < inWindow(b).x(); });
        opened.clear();
        for (kit::Button* mark : marks) bvtest::tap(form.window.get(), inWindow(mark).center());
        QStringList titles = {sys::localized(QStringLiteral("保证金")), sys::localized(QStringLiteral("抵扣金额")),
                              sys::localized(QStringLiteral("合计金额"))};
        EXPECT_EQ(opened.size(), 3);
        EXPECT_TRUE(std::is_permutation(opened.begin(), opened.end(), titles.begin(), titles.end())) << opened.join(u'|').toStdString();

        // 14 beyond each side of the middle mark: only the leading side's 16 takes it.
        const QRectF middle = inWindow(marks[1]);
        opened.clear();
        bvtest::tap(form.window.get(), {middle.left() - s(14), middle.center().y()});
        EXPECT_EQ(opened.size(), rtl ? 0 : 1) << "left of the mark";
        opened.clear();
        bvtest::tap(form.window.get(), {middle.right() + s(14), middle.center().y()});
        EXPECT_EQ(opened.size(), rtl ? 1 : 0) << "right of the mark";
    });
    BVURLNavigator::shared().reset();
}

// Each summary header's question mark follows the end of its title: 4 after the text on the
// right, or under a right-to-left language 4 before it on the left, where the title leans right to
// leave it room; it never covers the text.
TEST(OrderForm, SummaryQuestionMarksFollowTheEndOfTheirTitlesInEitherReadingDirection) {
    const auto s = [](double v) { return scaledToWidth(v); };
    forEachReadingDirection([&](OrderFormOnWindow&, const QList<kit::Button*>& marks, bool rtl) {
        for (kit::Button* mark : marks) {
            auto* header = qobject_cast<kit::View*>(mark->parentWidget());
            ASSERT_NE(header, nullptr);
            const QList<kit::Label*> titles = header->findChildren<kit::Label*>(Qt::FindDirectChildrenOnly);
            ASSERT_EQ(titles.size(), 1);
            kit::Label* title = titles.front();
            SCOPED_TRACE(title->text().toStdString());
            // The text as drawn, centred in its label, in the header's coordinates.
            const double drawn = kit::measureText(title->text(), title->font(), title->frame().width()).width();
            const double textLeft = title->frame().center().x() - drawn / 2, textRight = title->frame().center().x() + drawn / 2;
            const double measured = std::ceil(kit::measureText(title->text(), appFont(s(12), kit::FontWeight::Semibold), title->frame().width()).width());
            const QRectF box = mark->frame();
            EXPECT_NEAR(title->frame().center().x(), header->width() / 2 + (rtl ? s(7) : -s(7)), 0.5);
            EXPECT_NEAR(box.center().y(), title->frame().center().y(), 0.5);
            if (rtl) {
                EXPECT_NEAR(box.right(), header->width() / 2 - (measured / 2 - s(3)), 0.5);
                EXPECT_LE(box.right(), textLeft) << "the mark stands left of the text's end";
            } else {
                EXPECT_NEAR(box.left(), header->width() / 2 + (measured / 2 - s(3)), 0.5);
                EXPECT_GE(box.left(), textRight) << "the mark stands right of the text's end";
            }
        }
    });
}

// The bar's back arrow, tapped, folds the balance block away without animation and pops the form.
TEST(OrderForm, TheBackArrowHidesTheBalanceAndPopsTheForm) {
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    kit::NavigationController* navigation = form.page->navigationController();
    auto* below = new kit::ViewController;
    navigation->setViewControllers({below, form.page});
    form.settle();
    QList<QVariantMap> posts;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::balanceInfo, [&](const sys::Notification& n) { posts.append(n.userInfo); }, bag);
    kit::Button* back = form.page->navBar()->leftButton();
    bvtest::tapOn(form.window.get(), back);
    form.settle();
    EXPECT_EQ(navigation->topViewController(), below);
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].value(QStringLiteral("state")), QVariant(false));
    EXPECT_EQ(posts[0].value(QStringLiteral("animation")), QVariant(false));
}

// Every block is as wide as the page before any data arrives, and again after a tablet turns.
TEST(OrderForm, TheBlocksSpanThePageBeforeTheFirstAnswerAndAfterARotation) {
    OrderFormOnWindow form(kit::DeviceProfile::tablet(), 1);
    const auto expectFullWidth = [&](const char* when) {
        form.settle();
        const double page = form.page->view()->bounds().width();
        EXPECT_EQ(form.page->bgScrollView()->contentSize().width(), page) << when;
        for (kit::View* block : std::initializer_list<kit::View*>{form.page->numbersView(), form.page->configInfoView(), form.page->stopLossView()})
            EXPECT_EQ(block->bounds().width(), page) << when << " " << block->metaObject()->className();
        // Each summary title's question mark sits about 4 after the end of its one-line text.
        for (kit::Button* mark : form.page->configInfoView()->findChildren<kit::Button*>()) {
            auto* header = static_cast<kit::View*>(mark->parentWidget());
            kit::Label* title = header->findChild<kit::Label*>();
            const double textEnd = title->frame().center().x() + title->intrinsicContentSize().width() / 2;
            EXPECT_NEAR(mark->frame().left() - textEnd, scaledToWidth(4), scaledToWidth(2)) << when << " " << title->text().toStdString();
        }
    };
    expectFullWidth("opened");
    form.window->setOrientation(kit::Orientation::Landscape);
    expectFullWidth("turned");
    EXPECT_EQ(form.page->view()->bounds().width(), form.window->width());
}

// The take-profit and stop-loss switches tapped on unfold their blocks and bring the page's
// bottom into view once it is taller than the screen; switched off, a block folds back to its row.
TEST(OrderForm, TheProtectionSwitchesTappedOnScrollToTheBottomAndOffFoldTheBlock) {
    const OrderFormSample gold = sampleFromSimulator("114");
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    feedOrderForm(*form.page, gold, 1, 1, false);
    form.settle();
    const auto s = [](double v) { return scaledToWidth(v); };
    kit::ScrollView* scroll = form.page->bgScrollView();
    const auto tapSwitch = [&](BVTradeProtectionView* block) {
        kit::View* toggle = block->offSwitch();
        bvtest::tapOn(form.window.get(), toggle);
        form.settle();
    };
    tapSwitch(form.page->takeProfitView());
    EXPECT_GT(form.page->blockHeights().takeProfit, s(50));
    tapSwitch(form.page->stopLossView());
    EXPECT_GT(form.page->blockHeights().stopLoss, s(50));
    ASSERT_GT(scroll->contentSize().height(), scroll->bounds().height());
    EXPECT_NEAR(scroll->contentOffset().y(), scroll->contentSize().height() - scroll->bounds().height(), 0.5);
    scroll->setContentOffset({0, 0});
    tapSwitch(form.page->takeProfitView());
    EXPECT_EQ(form.page->blockHeights().takeProfit, s(50));
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0)) << "folding does not scroll";
}

// The order-type row: its arrow and the chosen type sit on the title's line (16 above the row's
// bottom), not on the row's middle.
TEST(OrderForm, TheTypeRowsArrowAndChosenTypeSitOnItsTitlesLine) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.name.toStdString());
        OrderFormOnWindow form(profile, 1);
        form.settle();
        BVTradeConfigTypeView* row = form.page->typeView();
        const auto middle = [row](kit::View* view) { return view->convertRect(view->bounds(), row).center().y(); };
        EXPECT_NEAR(row->bounds().height() - row->titleLabel()->frame().bottom(), scaledToWidth(16), 0.5);
        EXPECT_EQ(row->valueLabel()->text(), sys::localized(QStringLiteral("市价单")));
        EXPECT_NEAR(middle(row->stateImageView()), middle(row->titleLabel()), 0.5);
        EXPECT_NEAR(middle(row->valueLabel()), middle(row->titleLabel()), 0.5);
    }
}

// The form's number fields (pending price, lots, take-profit and stop-loss editors) bring up the
// keyboard in the theme's look, and follow a theme switch while the form is open.
TEST(OrderForm, TheNumberFieldsKeyboardsFollowTheTheme) {
    const int oldTheme = kit::Theme::index();
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
        form.settle();
        BVTradeConfigViewController& page = *form.page;
        const std::initializer_list<kit::TextField*> fields = {
            page.conditionView()->editTextField(), page.numbersView()->editTextField(),
            page.stopLossView()->priceSettingView()->editTextField(), page.takeProfitView()->moneySettingView()->editTextField()};
        const auto look = [](int index) { return index == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light; };
        for (kit::TextField* field : fields) EXPECT_EQ(field->keyboardAppearance(), look(theme));
        kit::Theme::setIndex(1 - theme);
        for (kit::TextField* field : fields) EXPECT_EQ(field->keyboardAppearance(), look(1 - theme)) << "after a switch";
    }
    kit::Theme::setIndex(oldTheme);
}

// The insufficient-funds alert: its card keeps 30 from each side on a phone and is 260 wide on a
// tablet, is as tall as its parts, lets a tap beside it do nothing, and its confirm button takes
// the alert off the window before the caller's action runs; cancel only closes it.
TEST(OrderForm, TheInsufficientFundsAlertSizesItsCardAndClosesBeforeItsAction) {
    const auto s = [](double v) { return scaledToWidth(v); };
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.name.toStdString());
        OrderFormOnWindow form(profile, 1);
        for (const char* button : {"调整资产", "取消"}) {
            SCOPED_TRACE(button);
            int ran = 0;
            bool offTheWindow = false;
            QPointer<BVInsufficientFundsAlertView> alert;
            alert = new BVInsufficientFundsAlertView([&] {
                ++ran;
                offTheWindow = alert && !alert->superview();
            });
            BVAlertView::showAlert(alert);
            form.settle();
            kit::View* card = alert->subviews().front();
            const QRectF box = card->convertRect(card->bounds(), nullptr);
            EXPECT_NEAR(box.width(), profile.name == QLatin1String("tablet") ? s(260) : form.window->width() - s(60), 0.5);
            EXPECT_NEAR(box.center().x(), form.window->width() / 2, 0.5);
            kit::Label* tip = nullptr;
            for (kit::Label* label : card->findChildren<kit::Label*>())
                if (label->text() == sys::localized(QStringLiteral("您的可用保证金不足，请调整资产后再操作"))) tip = label;
            ASSERT_NE(tip, nullptr);
            EXPECT_NEAR(tip->frame().width(), box.width() - s(40), 0.5) << "the tip wraps inside the card";
            EXPECT_NEAR(box.height(), tip->frame().bottom() + s(22) + 2 * s(44), 0.5);

            bvtest::tap(form.window.get(), {box.center().x(), box.top() / 2});  // on the dimmed area
            form.settle();
            EXPECT_TRUE(alert && alert->superview()) << "a tap beside the card leaves the alert";
            kit::Button* tapped = nullptr;
            for (kit::Button* b : card->findChildren<kit::Button*>())
                if (b->title() == sys::localized(QString::fromUtf8(button))) tapped = b;
            ASSERT_NE(tapped, nullptr);
            EXPECT_NEAR(tapped->bounds().width(), tapped->titleLabel()->intrinsicContentSize().width() + s(120), 1);
            bvtest::tapOn(form.window.get(), tapped);
            form.settle();
            EXPECT_TRUE(!alert || !alert->superview());
            const bool sure = QString::fromUtf8(button) == QStringLiteral("调整资产");
            EXPECT_EQ(ran, sure ? 1 : 0);
            EXPECT_EQ(offTheWindow, sure);
        }
    }
}

// Dragged down at its top the form stays at its top and the bar keeps its title; pushed up past
// 52 the bar pages to the code and price, and dragged back to the top to the title again.
TEST(OrderForm, DragsPageTheBarsTitleAndThePageDoesNotBounceDownAtItsTop) {
    const OrderFormSample gold = sampleFromSimulator("114");
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    feedOrderForm(*form.page, gold, 1, 1, false);
    form.page->takeProfitView()->switchOn();  // taller than the screen, so that it scrolls
    form.page->stopLossView()->switchOn();
    form.settle();
    form.page->bgScrollView()->setContentOffset({0, 0});
    form.settle();
    kit::ScrollView* scroll = form.page->bgScrollView();
    EXPECT_FALSE(scroll->showsHorizontalScrollIndicator());
    ASSERT_GT(scroll->contentSize().height(), scroll->bounds().height() + scaledToWidth(60));
    double lowest = 0;
    const auto drag = [&](double dy) {
        bvtest::PacedTime::Finger finger(form.time);
        const QPointF from = scroll->convertRect(scroll->bounds(), nullptr).center();
        bvtest::mouse(form.window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 10; ++i) {
            form.time.clock->advanceBy(std::chrono::milliseconds(16));
            bvtest::mouse(form.window.get(), QEvent::MouseMove, from + QPointF(0, dy * i / 10));
            lowest = std::min(lowest, scroll->contentOffset().y());
        }
        form.time.clock->advanceBy(std::chrono::milliseconds(300));  // held still: no flick
        bvtest::mouse(form.window.get(), QEvent::MouseButtonRelease, from + QPointF(0, dy));
        form.settle();
    };
    drag(200);
    EXPECT_EQ(lowest, 0) << "the page never moved down from its top";
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
    EXPECT_EQ(form.page->navCodeIndex.value(), 0);
    drag(-150);
    EXPECT_GT(scroll->contentOffset().y(), scaledToWidth(52));
    EXPECT_EQ(form.page->navCodeIndex.value(), 1);
    drag(300);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
    EXPECT_EQ(form.page->navCodeIndex.value(), 0);
}

// The type shown chosen again in the sheet is still reported and closes the sheet; the row reads
// "挂单" for every type other than 1.
TEST(OrderForm, TheShownTypeChosenAgainIsReportedAndEveryOtherTypeReadsPending) {
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    form.settle();
    BVTradeConfigTypeView* row = form.page->typeView();
    kit::ViewController* root = form.window->rootViewController();
    bvtest::tapOn(form.window.get(), row);
    form.time.settle(1000);
    form.window->layoutIfNeeded();
    auto* sheet = qobject_cast<BVTradeConfigTypeViewController*>(root->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    kit::TableViewCell* market = sheet->tableView()->cellForRow({0, 0});
    ASSERT_NE(market, nullptr);
    bvtest::tapOn(form.window.get(), market);
    form.time.settle(1000);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(row->buyType.value(), std::optional<int>(1));
    for (int type : {2, 0, 3}) {
        row->psuhType.accept(type);
        EXPECT_EQ(row->valueLabel()->text(), sys::localized(QStringLiteral("挂单"))) << type;
    }
}

// The stop-loss block by taps: switched on it unfolds once; "按金额" puts the amount editor and
// its panel where the price pair stood, starting from the loss of the price shown, and "按价格"
// brings the price pair back.
TEST(OrderForm, TheStopLossSegmentSwapsThePriceAndAmountPairsInPlace) {
    const OrderFormSample gold = sampleFromSimulator("114");
    OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
    feedOrderForm(*form.page, gold, 1, 1, false);
    form.settle();
    BVTradeStopLossView* block = form.page->stopLossView();
    int switchedOn = 0;
    rx::DisposeBag bag;
    bag.insert(block->stopLessOnSubject().asObservable().subscribe([&](const rx::Unit&) { ++switchedOn; }));
    const auto tapAt = [&](QPointF p) {
        bvtest::tap(form.window.get(), p);
        form.settle();
    };
    const auto centre = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr).center(); };
    tapAt(centre(block->offSwitch()));
    EXPECT_EQ(switchedOn, 1);
    EXPECT_TRUE(block->stopLossIsOn().value());
    EXPECT_EQ(form.page->blockHeights().stopLoss, scaledToWidth(196));

    BVProtectionSettingView* price = block->priceSettingView();
    BVProtectionSettingView* amount = block->moneySettingView();
    const QRectF segment = block->segmentView()->convertRect(block->segmentView()->bounds(), nullptr);
    const QString expected = block->priceInfoView()->expectedValueLabel()->text();  // "$-…", the loss at the price shown
    tapAt({segment.left() + segment.width() * 3 / 4, segment.center().y()});
    EXPECT_TRUE(price->isHidden());
    EXPECT_TRUE(block->priceInfoView()->isHidden());
    EXPECT_FALSE(amount->isHidden());
    EXPECT_FALSE(block->moneyInfoView()->isHidden());
    EXPECT_EQ(amount->frame(), price->frame());
    EXPECT_EQ(block->moneyInfoView()->frame(), block->priceInfoView()->frame());
    ASSERT_TRUE(expected.startsWith(QStringLiteral("$")));
    EXPECT_EQ(parsedDouble(amount->editTextField()->text()), parsedDouble(expected.mid(1)));
    tapAt({segment.left() + segment.width() / 4, segment.center().y()});
    EXPECT_FALSE(price->isHidden());
    EXPECT_FALSE(block->priceInfoView()->isHidden());
    EXPECT_TRUE(amount->isHidden());
    EXPECT_TRUE(block->moneyInfoView()->isHidden());
    EXPECT_EQ(switchedOn, 1);
}
