/*
 * Builds the order form that the tests run against, using simulator data and a window of its own.
 * A sample is read from an in-process simulator, a window is opened around the real page with its
 * requests muted, and the sample is then pushed block by block into the page. Opening the window
 * does not fill the form, so a test that needs values feeds it and then settles, which lets
 * virtual time pass before layout is read. The language helper at the end runs this whole sequence
 * once per language.
 */
#include "OrderFormOnWindow.h"

#include "base/orderform/BVEntrustConditionView.h"
#include "base/orderform/BVSelectLevelView.h"
#include "base/orderform/BVTradeConfigInfoView.h"
#include "base/orderform/BVTradeNumbersView.h"
#include "base/orderform/BVTradeStopLossView.h"
#include "base/orderform/BVTradeTakeProfitView.h"
#include "base/progress/BVLoading.h"
#include "foundation/BVLanguageManager.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Screenshot.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "sys/JSON.h"
#include "trade/orderform/BVTradeConfigNavigationBar.h"
#include "trade/orderform/BVTradeConfigToggleView.h"
#include "trade/orderform/BVTradeConfigTopView.h"
#include "trade/orderform/BVTradeConfigTypeView.h"
#include "trade/orderform/BVTradeConfigViewController.h"
#include "trade/orderform/BVTradeConfigViewModel.h"
#include "trade/orderform/BVTradeSelectCouponView.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

OrderFormSample sampleFromSimulator(const char* id) {
    // The state is a local copy, so the login below changes nothing for a later sample.
    SimState state = *SimState::load(QStringLiteral(":/sim/data"), 1);
    SimRouter router;
    addOrderRoutes(router);
    // Requests go straight to the router with the token as a header, and only the reply's
    // "response" member comes back. For id 114 the first body is {"future_id":"114"}; the id is
    // pasted in unescaped.
    const auto answer = [&](const char* path, const QByteArray& body, const QByteArray& token = {}) {
        const SimReply reply = router.dispatch({"POST", QLatin1String(path), {{"token", token}}, body, {}}, state);
        return sys::JSON::parse(reply.body)["response"];
    };
    OrderFormSample sample;
    sample.info = BVTradeInfoModel(answer("app.future/trade_info", QByteArray(R"({"future_id":")") + id + "\"}"));
    // The login must come before the coupon request, which carries its token; the trade info
    // request above is sent with an empty one.
    const QByteArray token = state.login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"))->toUtf8();
    sample.coupons = BVDepositCouponsItemModel::list(answer("app.coupon/user_coupon", QByteArray(R"({"product_id":")") + id + "\"}", token));
    for (const QJsonObject& inst : state.instruments()) {
        // Going through a variant lets an id stored as a number or as a string match. If no
        // instrument matches, the prices and the close price keep their defaults.
        if (inst.value(QStringLiteral("id")).toVariant().toString() != QLatin1String(id)) continue;
        const QJsonObject product = state.productRecord(inst, {});
        sample.prices = {product.value(QStringLiteral("buy_price")).toVariant().toDouble(),
                         product.value(QStringLiteral("sale_price")).toVariant().toDouble()};
        sample.closePrice = product.value(QStringLiteral("buy_close_price")).toVariant().toDouble();
    }
    return sample;
}

void feedOrderForm(BVTradeConfigViewController& page, const OrderFormSample& sample, int side, int type, bool closed) {
    const BVTradeInfoModel& info = sample.info;
    const int digits = info.priceDigits;
    const QString live = TradeOrderRules::currentRealTimePrice(side, std::nullopt, sample.prices, digits);
    const auto range = TradeOrderRules::entrustRange(TradeOrderRules::sidePrice(side, std::nullopt, sample.prices), side, digits);
    // The default entrust value from the range is passed on here, so the order price and the
    // condition block below start from the same figure.
    const QString orderPrice =
        TradeOrderRules::currentOrderPrice(type, side, std::nullopt, sample.prices, digits, range.defaultEntrustValue);
    // The trend compares the order price, not the live price, with the close, yet it also marks
    // the live price in the bar and the top view.
    const BVMarketTrend trend = TradeOrderRules::riseOrFall(orderPrice, sample.closePrice);
    // Takes the fourth quick pick, or the minimum lots when the list has fewer than four entries.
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

    // One deposit figure feeds the level block, the deposit text and the total, so they agree with
    // the lots and order price shown. The total is given the same "0.00" that the service charge
    // shows.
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

    // The casts give both blocks one pointer type, which the braced list needs. Their default
    // prices are set after the loop, because each block has its own subject for that.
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

OrderFormOnWindow::OrderFormOnWindow(const kit::DeviceProfile& profile, int side) {
    window = std::make_unique<kit::Window>(profile);
    page = new BVTradeConfigViewController;
    page->setOrderType(side);
    page->setFutureId(QStringLiteral("114"));
    // The blocks are fed by hand below: the page's own loads never answer.
    BVTradeConfigViewModel::Services quiet = BVTradeConfigViewModel::Services::live();
    auto silent = std::make_shared<bvtest::FakeRequests>();
    // A stream that neither emits nor fails keeps late answers or errors from overwriting the
    // values fed by hand.
    silent->respond = [](const BVAPI&) { return std::optional(rx::never<sys::JSON>().asSingle()); };
    quiet.requests = silent;
    // Set before the page gets its window, so the page is shown with the muted requests already in
    // place.
    page->setViewModel(std::make_shared<BVTradeConfigViewModel>(quiet));
    window->setRootViewController(new kit::NavigationController(page));
    window->makeKeyAndVisible();
    // No answer will ever arrive to end the loading state, so it is switched off by hand.
    BVLoading::loadingBinder(page->view(), false);
    window->layoutIfNeeded();
}

OrderFormOnWindow::~OrderFormOnWindow() {
    // The window goes first, while the virtual clock and the shared scheduler still exist.
    // Deletions that the teardown deferred are then run at once instead of leaking into the next
    // test.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OrderFormOnWindow::settle() {
    time.settle(450);
    window->layoutIfNeeded();
}

// The profile and theme only name the file; the caller must already have applied them. State "buy"
// on a tablet with theme 0 and no suffix gives order-form-buy-tablet-dark.png, and any theme other
// than 0 is named light.
void OrderFormOnWindow::write(const QString& state, const kit::DeviceProfile& profile, int theme, const QString& suffix) {
    settle();
    const QString dir = bvtest::shotsFolder();
    const QString path = QStringLiteral("%1/order-form-%2-%3-%4%5.png")
                             .arg(dir, state, profile.name, theme == 0 ? QStringLiteral("dark") : QStringLiteral("light"), suffix);
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), path)) << path.toStdString();
}

void forEachReadingDirection(const std::function<void(OrderFormOnWindow& form, QList<kit::Button*> marks, bool rtl)>& check) {
    const QString oldLanguage = BVLanguageManager::shared().currentLanguage();
    // Read once before the language changes, so both passes show the same data.
    const OrderFormSample gold = sampleFromSimulator("114");
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        // Built after the language is set and destroyed at the end of each pass, so no form lives
        // through a language switch.
        OrderFormOnWindow form(kit::DeviceProfile::phone(), 1);
        feedOrderForm(*form.page, gold, 1, 1, false);
        form.settle();
        const QList<kit::Button*> marks = form.page->configInfoView()->findChildren<kit::Button*>();
        EXPECT_EQ(marks.size(), 3);
        // A wrong count has already failed the test above; skipping the check lets callers index
        // the marks freely. A fatal assertion inside a check leaves only that callback, so the
        // language is still restored.
        if (marks.size() == 3) check(form, marks, QLatin1String(language) == QLatin1String("ar"));
    }
    BVLanguageManager::shared().setLanguage(oldLanguage);
}
