// The bottom bar's piece of the instrument page: the bar, its view model and what the page opens
// for it.
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "sys/Localization.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "trade/bottombar/BVDetailOneClickLevelButton.h"
#include "trade/bottombar/BVDetailOneClickOpenView.h"
#include "shared/bottombar/BVTradeDetailBottomViewModel.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/market/BVMarketListActions.h"
#include "trade/order/BVOrderPlacedHandler.h"
#include "base/orderform/BVInsufficientFundsAlertView.h"
#include "base/orderform/BVTradeMarginLevelViewController.h"
#include "base/model/ActivityIndicator.h"

#include <QPointer>
#include <QUrl>

namespace {

using BottomVM = BVTradeDetailBottomViewModel;

// Opens the order form for a target from the view model, handing the values over as named fields;
// the quote code travels under the key "hqProno".
void openOrderForm(BVTradeDetailsViewController* page, const BottomVM::OrderFormTarget& target) {
    QVariantMap fields{{QStringLiteral("futureId"), target.id},
                       {QStringLiteral("hqProno"), target.quoteCode},
                       {QStringLiteral("orderType"), target.orderType}};
    // An empty lot size is left out altogether, so the form gets no such field rather than a blank
    // one.
    if (!target.lotSize.isEmpty()) fields.insert(QStringLiteral("lotSize"), target.lotSize);
    BVRouteScreens::show(BVScreenName::tradeConfig, fields, page, BVRoutePresentation::pushHidingBottomBar);
}

// Connects the three sides of the bottom bar: the page's outputs and the bar's triggers go into
// the view model, and its results go back to the bar as values to show or to the page as things to
// open. The subscriptions are put into `bag`, so they end with it.
void bindBar(BVDetailBottomView* bar, const BVTradeDetailPiece::Output& out, BVTradeDetailsViewController& page, rx::DisposeBag& bag) {
    auto vm = std::make_shared<BottomVM>();
    QPointer<BVDetailBottomView> weakBar(bar);
    QPointer<BVTradeDetailsViewController> weakPage(&page);
    // Wraps a handler so that it runs with the live bar, and drops the value if the bar has been
    // destroyed. The inner lambda is generic, so one wrapper serves strings, numbers, pairs and
    // lists.
    const auto onBar = [weakBar](auto apply) {
        return [weakBar, apply](const auto& value) {
            if (weakBar) apply(*weakBar, value);
        };
    };
    // The same guard for handlers that need the page: the weak pointer avoids both a dangling
    // reference and keeping the page alive from its own subscriptions.
    const auto onPage = [weakPage](auto apply) {
        return [weakPage, apply](const auto& value) {
            if (weakPage) apply(*weakPage, value);
        };
    };
    // Live quotes move the prices the one-click values and orders use.
    const auto livePrices = rx::merge(out.panelDataModel.asObservable(),
                                      out.socketModel.asObservable().map([](const BVMarketSocketModel& q) {
                                          // Turns a socket quote into the panel's model, because
                                          // both merged streams must carry the same type.
                                          return BVTradeDetailsPanelDataModel(q);
                                      }));
    // The inputs are matched by position, so their order must follow the fields of transform()'s
    // argument. rx::empty fills a trigger that this page does not fire: it completes without
    // sending a value. The skip(1) on selectMultis drops the first value delivered after
    // subscribing, so the view model sees the choices from the second one on.
    const BottomVM::BottomOutput o = vm->transform({
        out.defaultModel.asObservable(),
        out.infoModel.asObservable(),
        bar->optionalTrigger.asObservable(),
        bar->earlyTrigger.asObservable(),
        rx::empty<rx::Unit>(),
        bar->buyTrigger.asObservable(),
        bar->sellTrigger.asObservable(),
        bar->buyOneClickTrigger.asObservable(),
        bar->sellOneClickTrigger.asObservable(),
        livePrices,
        out.tradeInfoModel.asObservable(),
        out.marginLevelModel.asObservable(),
        bar->oneClickView()->editView()->manuaValue.asObservable(),
        bar->oneClickView()->levelButton()->selectMultis.asObservable().skip(1),
    });
    // The disposable does no work of its own; what counts is the shared_ptr copied into its
    // lambda, as the local `vm` goes away when this function returns.
    bag.insert(rx::Disposable::create([vm] {}));  // the view model lives as long as the page's bindings

    // The prices and the closed state go straight from the page to the bar, without passing
    // through the view model.
    bag.insert(out.buyPrice.drive(onBar([](BVDetailBottomView& b, const QString& v) { b.updateBuyPrice(v); })));
    bag.insert(out.salePrice.drive(onBar([](BVDetailBottomView& b, const QString& v) { b.updateSellPrice(v); })));
    bag.insert(out.isClosed.drive(onBar([](BVDetailBottomView& b, bool closed) { b.updateMarketClosed(closed); })));
    bag.insert(o.isSelected.drive(onBar([](BVDetailBottomView& b, bool v) { b.updateIsSelected(v); })));
    bag.insert(o.fixationNums.drive(onBar([](BVDetailBottomView& b, qint64 v) { b.updateAlertCount(v); })));
    bag.insert(o.lotSizeUnit.drive(onBar([](BVDetailBottomView& b, const QString& v) { b.updateLotUnit(v); })));
    // The pair holds the smallest lot count first and the largest second.
    bag.insert(o.minAndMaxNums.drive(onBar([](BVDetailBottomView& b, const std::pair<QString, QString>& v) {
        b.updateLotRange(v.first, v.second);
    })));
    bag.insert(o.multis.drive(onBar([](BVDetailBottomView& b, const QStringList& v) { b.updateMultis(v); })));
    bag.insert(o.currentMulti.drive(onBar([](BVDetailBottomView& b, const QString& v) { b.updateCurrentMulti(v); })));
    bag.insert(o.cashDeposit.drive(onBar([](BVDetailBottomView& b, const std::pair<double, double>& v) { b.updateCashDeposit(v); })));
    bag.insert(o.payCashDeposit.drive(onBar([](BVDetailBottomView& b, const std::pair<QString, QString>& v) {
        b.updatePayCashDeposit(v);
    })));
    bag.insert(BVProgressHUD::loadingBinder(vm->hudLoading.asDriver().asObservable()));

    // From here on the streams are events that open or start something, not values for the bar to
    // show. Sharing goes directly from the bar to the page.
    bag.insert(bar->shareTrigger.subscribe(onPage([](BVTradeDetailsViewController& p, const rx::Unit&) { p.shareTapped(); })));
    bag.insert(o.pushEarly.subscribe(onPage([](BVTradeDetailsViewController& p, const BottomVM::EarlyTarget& t) {
        // The target's id replaces %1 as parameter a, while b is fixed at 0; the page is passed as
        // the context to open from.
        appNavigator().open(QStringLiteral("bv://trade/watch/setting/detail?a=%1&b=0").arg(t.id), &p);
    })));
    // Buy and sell share one handler, so whatever tells the two forms apart has to be in the
    // target itself.
    const auto form = onPage([](BVTradeDetailsViewController& p, const BottomVM::OrderFormTarget& t) { openOrderForm(&p, t); });
    bag.insert(o.pushBuy.subscribe(form));
    bag.insert(o.pushSell.subscribe(form));
    // The demo-expiry sheet, made by name; its "立即验证" continues on this page's navigation stack.
    bag.insert(o.openDemoExpired.subscribe(onPage([](BVTradeDetailsViewController& p, const std::pair<QString, QString>& user) {
        const QVariantMap fields{{QStringLiteral("isRealName"), user.first}, {QStringLiteral("expireTime"), user.second}};
        // When show() reports that the sheet was not opened, a short message takes its place, so
        // the tap still gets an answer.
        if (!BVRouteScreens::show(BVScreenName::demoExpiry, fields, &p, BVRoutePresentation::presentSheet))
            BVProgressHUD::show(1, sys::localized(QStringLiteral("模拟账户到期")));
    })));
    bag.insert(o.openVerifytipVC.subscribe(onPage([](BVTradeDetailsViewController& p, const QString& status) {
        BVMarketListActions::showVerifyTip(&p, status);
    })));
    bag.insert(o.openBinderTipVC.subscribe(onPage([](BVTradeDetailsViewController& p, const QString& kind) {
        BVMarketListActions::showBinderTip(&p, kind);
    })));
    // Comes from a trigger that the page never fires; kept so that the bar's output has its effect.
    bag.insert(o.pushPositionList.subscribe(onPage([](BVTradeDetailsViewController& p, const BottomVM::PositionListTarget& t) {
        // The counts come from the view model's target; the login check is made inside
        // openPositionsSheet().
        BVTradeBottomBar::openPositionsSheet(&p, t.quoteCode, t.name, t.positions, t.pending);
    })));
    bag.insert(o.pushDeposit.subscribe(onPage([](BVTradeDetailsViewController& p, const QString& demoMode) { showInsufficientFunds(demoMode, &p); })));
    bag.insert(o.pushMarginVC.subscribe(onPage([](BVTradeDetailsViewController& p, const BVTradeMarginWarning& warning) {
        BVTradeMarginLevelViewController::present(&p, warning);
    })));
    // The placed order's attribution, message and sound once the reloaded lists show it: an order
    // whose reload failed stands, but shows no success.
    bag.insert(o.orderSuccessSubject.subscribe([](const BVTradeConfigModel& order) { BVOrderPlacedHandler::handle(order); }));
}

// A detail route for an order number, opened on the page's navigation.
void openOrderDetail(const QPointer<BVTradeDetailsViewController>& page, const QString& route, const QString& ordersn) {
    // This is called from click callbacks that can fire long after they were made, when the page
    // may be gone; the tap then does nothing.
    if (!page) return;
    // The navigation controller is preferred and the page itself is the fallback. The cast gives
    // both branches of the conditional the common type QObject*.
    QObject* context = page->navigationController() ? static_cast<QObject*>(page->navigationController()) : page.data();
    // Percent-encoding keeps the order number a single parameter value: "A&1" is sent as "A%261",
    // so its & does not begin another parameter.
    appNavigator().open(route + QString::fromUtf8(QUrl::toPercentEncoding(ordersn)), context);
}

} // namespace

namespace BVTradeBottomBar {

// Opens the sheet that lists an instrument's positions and pending orders, given their counts and
// the two callbacks that lead from a row to its detail.
void openPositionsSheet(BVTradeDetailsViewController* page, const QString& quoteCode, const QString& name, int positions, int pending) {
    if (!page) return;
    // A user who is not logged in is sent to the login instead. The request is not remembered, so
    // the sheet does not open by itself afterwards.
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), page);
        return;
    }
    // The callbacks travel with the sheet, so they hold the page weakly and openOrderDetail()
    // checks it at the time of the click.
    QPointer<BVTradeDetailsViewController> weak(page);
    // The type is spelled out because QVariant::fromValue() stores the static type it is given:
    // with `auto` the variant would hold the lambda's own type, and a reader asking for this
    // std::function would not find it. The second string is not used here.
    const std::function<void(const QString&, const QString&)> positionClick = [weak](const QString& ordersn, const QString&) {
        openOrderDetail(weak, QStringLiteral("bv://position/order/detail?a="), ordersn);
    };
    // A pending order arrives as a whole model, of which just the order number is needed, and it
    // opens a different route from a position.
    const std::function<void(const BVPSPositionItemModel&)> orderClick = [weak](const BVPSPositionItemModel& order) {
        openOrderDetail(weak, QStringLiteral("bv://pending/order/detail?a="), order.ordersn);
    };
    BVRouteScreens::show(BVScreenName::tradeNumbers,
                         {{QStringLiteral("hqProno"), quoteCode},
                          {QStringLiteral("name"), name},
                          {QStringLiteral("positionCount"), positions},
                          {QStringLiteral("orderCount"), pending},
                          {QStringLiteral("positionClick"), QVariant::fromValue(positionClick)},
                          {QStringLiteral("orderClick"), QVariant::fromValue(orderClick)}},
                         page, BVRoutePresentation::presentSheet);
}

// Registers a factory for the page's bottom bar slot; no bar is created until that factory is
// called. This has to run before a page asks for the slot.
void install() {
    BVTradeDetailSlots::install(BVTradeDetailSlot::bottomBar, [] {
        // Created anew on each call, so two pages do not share a bar or its triggers.
        auto* bar = new BVDetailBottomView;
        // Building and binding are separate steps: the piece carries the view together with a
        // function that receives the page's outputs later. That function holds the bar as a plain
        // pointer, so it must be called while the bar still exists; bindBar() then switches to
        // weak pointers.
        return BVTradeDetailPiece{bar, [bar](const BVTradeDetailPiece::Output& out, BVTradeDetailsViewController& page, rx::DisposeBag& bag) {
                                      bindBar(bar, out, page, bag);
                                  }};
    });
}

} // namespace BVTradeBottomBar
