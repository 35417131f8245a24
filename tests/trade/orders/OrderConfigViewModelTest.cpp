// The order form's view model on a fake broker: the page load, the checks of a confirmation in
// their order, and one order per confirmation through the order path.
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/FakeQuoteFeed.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/JsonText.h"
#include "support/MarginSheetAnswers.h"
#include "support/VirtualTime.h"
#include "shared/order/BVTradeOrderPath.h"
#include "sys/Localization.h"
#include "trade/orderform/BVTradeConfigViewModel.h"
#include "trade/orderform/BVTradeSuccessViewController.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using bvtest::json;
using VM = BVTradeConfigViewModel;

// The broker's answers, behind a bvtest::FakeRequests: lists answer empty (coupons fail when asked),
// any other endpoint not known here fails.
struct FakeOrderBroker {
    // The leverages on offer. The default of 100 sent along with them is one of these, which the
    // load test relies on when a stored choice has to be given up.
    QString multi = "10,20,50,100";
    bool failCoupons = false;
    // While set, create_order stays unanswered until a test publishes on heldAnswer, so the state
    // during a running order can be looked at.
    bool holdOrders = false;
    rx::PublishSubject<sys::JSON> heldAnswer;
    // The responder captures this broker by address, so the broker must stay where it was built.
    // The flags are read on each request, which lets a test change an answer halfway through.
    std::shared_ptr<bvtest::FakeRequests> requests = [this] {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        fake->respond = [this](const BVAPI& api) { return std::optional(request(api)); };
        return fake;
    }();

    std::optional<BVAPI::Case> failing;  // answers with a server failure

    rx::Single<sys::JSON> request(const BVAPI& api) {
        const QString path = api.path();
        // Comes before the other answers so that it can override them, the empty lists included.
        // An empty optional equals no kind, so nothing fails by default.
        if (failing == api.kind()) return rx::Single<sys::JSON>::error(rx::Error{"test", 500, path, {}});
        if (api.kind() == BVCase::userCoupon && failCoupons)
            return rx::Single<sys::JSON>::error(rx::Error{"test", 500, "coupons", {}});
        if (api.kind() == BVCase::userCoupon || api.kind() == BVCase::kLineData || api.kind() == BVCase::positionList
            || api.kind() == BVCase::entrustOrderList)
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray()));
        if (path == "app.future/base_detail")
            return rx::Single<sys::JSON>::just(json(R"({"id":"101","hq_prono":"EURUSD","jingdu":"4","status":"1","trade_status":"1"})"));
        if (path == "app.future/trade_info")
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"id", "101"}, {"hq_prono", "EURUSD"}, {"rate", "1"}, {"unit_num", "100000"},
                                                                     {"multi", multi}, {"default_multi", "100"}, {"min_nums", "0.01"},
                                                                     {"limit_nums", "50"}, {"jingdu", "4"}, {"charge", "2.5"},
                                                                     {"unit_price", "0.0001"}}));
        if (path == "app.future/price") return rx::Single<sys::JSON>::just(json(R"({"buy_price":"1.1050","sale_price":"1.1048","close_price":"1.1000"})"));
        if (path == "app.future/info") return rx::Single<sys::JSON>::just(json(R"({"trade_unit":"lots","contract_unit":"EUR"})"));
        if (path == "app.index/get_trade_config") return rx::Single<sys::JSON>::just(json(R"({"bzj_rate":"50","tips_rate":"150"})"));
        if (path == "app.user/getUserBill") return rx::Single<sys::JSON>::just(json(R"({"mamount":"1000.00"})"));
        if (path == "app.trading/create_order") {
            // The subject does not replay, so the answer has to be published after the tap that
            // sent the order. take(1) ends the stream at that answer, as a single needs.
            if (holdOrders) return heldAnswer.asObservable().take(1).asSingle();
            return rx::Single<sys::JSON>::just(json(R"({"ordersn":"BV1","buytype":"1","ordertype":"1","nums":"0.01","moni":"1"})"));
        }
        return rx::Single<sys::JSON>::error(rx::Error{"test", 404, path, {}});
    }
};

// A whole order page without widgets: subjects stand for the inputs, and lists collect what the
// view model sends out. Member order matters, because path and vm are built from the broker, the
// clock and the quote feed above them. The bag comes last and is destroyed first, ending its
// subscriptions before the lists they write to are gone. Many closures hold this form's address,
// so it must not be copied or moved.
struct OrderForm {
    bvtest::VirtualTime time;
    FakeOrderBroker broker;
    // Read again through the services whenever the view model asks, so a test can change the
    // account between two taps.
    std::optional<FundsPanelModel> funds = FundsPanelModel{1000, 1000, 1000, 0, 0, 0};
    QMap<QString, QString> settings;
    bool reminder = true;
    // Counts the order path's store callback. It stays at 0 when a list fails to reload, so it
    // marks a finished order with its reloads, not merely an accepted one.
    int stored = 0;
    BVTradeOrderPath path{BVTradeOrderPath::Services{
        broker.requests, [this](const QList<BVPSPositionModel>&, const QList<BVPSPositionItemModel>&, const BVBillInfo&) { ++stored; },
        std::make_shared<bvtest::FakeToast>()}};
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    std::shared_ptr<VM> vm = std::make_shared<VM>(services());
    // These do not replay, so nothing is loaded or confirmed by subscribing alone.
    rx::PublishSubject<rx::Unit> getData, confirm, none;
    rx::BehaviorSubject<int> side{1}, type{1};
    // Lots start at the broker's minimum of 0.01. The empty leverage is filtered out in open(),
    // which leaves the choice to the page until a test sends one.
    rx::BehaviorSubject<QString> lots{QStringLiteral("0.01")}, multi{QStringLiteral("")}, limit{QStringLiteral("")};
    rx::BehaviorSubject<bool> tpOn{false}, slOn{false};
    rx::BehaviorSubject<QString> tp{QStringLiteral("")}, sl{QStringLiteral("")};
    std::optional<VM::TradeConfigOutput> out;
    // Runs after the outputs are bound and before the page asks for its data.
    std::function<void()> beforeLoad;
    QStringList toasts, deposits;
    QList<VM::MarginWarning> warnings;
    QStringList placed, details;
    rx::DisposeBag bag;

    VM::Services services() {
        VM::Services s;
        s.requests = broker.requests;
        s.quoteFeed = quotes;
        s.mainScheduler = time.scheduler;
        s.fundsPanel = [this] { return funds; };
        s.demoFlag = [] { return QStringLiteral("1"); };
        s.demoFlags = rx::just(QStringLiteral("1"));
        s.setting = [this](const QString& key) { return settings.value(key); };
        s.setSetting = [this](const QString& key, const QString& value) { settings.insert(key, value); };
        s.marginReminderOn = [this] { return reminder; };
        s.storeBill = [](const BVBillInfo&) {};
        s.setChartInstrument = [](int, double) {};
        // Hands out the form's own path by reference. It outlives the view model, so an order can
        // finish after the page has gone.
        s.orderPath = [this]() -> BVTradeOrderPath& { return path; };
        return s;
    }
    // Binds the outputs, runs beforeLoad, and only then asks for data. Subscribing first means
    // that a toast or page push sent during the load is not missed.
    void open() {
        out = vm->transform({rx::just(QStringLiteral("101")), QString(), rx::just(QString()),
                             getData.asObservable(), side.asObservable(), lots.asObservable(), limit.asObservable(),
                             multi.asObservable().filter([](const QString& m) { return !m.isEmpty(); }), type.asObservable(),
                             none.asObservable(), rx::never<std::optional<BVDepositCouponsItemModel>>(), tpOn.asObservable(),
                             none.asObservable(), tp.asObservable(), slOn.asObservable(), none.asObservable(), sl.asObservable(),
                             confirm.asObservable()});
        bag.insert(out->toast.subscribe([this](const QString& t) { toasts.append(t); }));
        bag.insert(out->pushDeposit.subscribe([this](const QString& m) { deposits.append(m); }));
        bag.insert(out->pushMarginVC.subscribe([this](const VM::MarginWarning& w) { warnings.append(w); }));
        bag.insert(out->orderSuccessSubject.subscribe([this](const BVTradeConfigModel& m) { placed.append(m.ordersn); }));
        bag.insert(out->pushOrderDetail.subscribe([this](const BVTradeConfigModel& m) { details.append(m.ordersn); }));
        if (beforeLoad) beforeLoad();
        getData.onNext({});
        time.flush();
    }
    // Subscribes just long enough to take the last value delivered by the end of the flush. The
    // driver must have delivered one by then, since the optional is read without a check.
    template <class T>
    T latest(const rx::Driver<T>& driver) {
        std::optional<T> value;
        rx::Disposable d = driver.drive([&value](const T& v) { value = v; });
        time.flush();
        d.dispose();
        return *value;
    }
    // The flush runs the work waiting on the virtual clock, so the effects of a confirmation can
    // be checked as soon as this returns.
    void tap() {
        confirm.onNext({});
        time.flush();
    }
    // Counts order requests sent, whether or not they have been answered.
    int orders() const { return broker.requests->count(BVCase::tradeOrder); }
};

} // namespace

TEST(OrderConfigViewModel, LoadsThePageWithAFailedVoucherListAndAStoredLeverageNoLongerOffered) {
    OrderForm f;
    f.broker.failCoupons = true;
    f.settings.insert("ConfigEURUSD", "200");  // not offered any more
    f.open();
    // 200 is not among 10, 20, 50 and 100, so the broker's default of 100 applies.
    EXPECT_EQ(f.latest(f.out->defaultMulti), "100");
    // The failed voucher request counts as no vouchers and does not stop the page from loading.
    EXPECT_EQ(f.latest(f.out->couponCount), 0);
    EXPECT_EQ(f.latest(f.out->currentOrderPrice), "1.1050");
    EXPECT_EQ(f.latest(f.out->payDeposit), "11.05");   // 100000 x 0.01 x 1.1050 / 100
    EXPECT_EQ(f.latest(f.out->totalAmount), "13.55");  // plus the fee of 2.5
    // Picking a leverage stores it under the instrument's key and works out the margin anew:
    // 100000 x 0.01 x 1.1050 / 50 = 22.10.
    f.multi.onNext("50");
    EXPECT_EQ(f.settings.value("ConfigEURUSD"), "50");
    EXPECT_EQ(f.latest(f.out->payDeposit), "22.10");
}

// The stream's latest quote counts once the page knows its instrument, also when it came before
// the page's data; a quote of another instrument never does, before or after.
TEST(OrderConfigViewModel, TheLatestQuoteCountsOnceThePageKnowsItsInstrument) {
    const auto quoteOf = [](const char* code, double buy, double sale) {
        BVMarketSocketModel quote;
        quote.quoteCode = QString::fromLatin1(code);
        quote.buyPrice = buy;
        quote.salePrice = sale;
        return quote;
    };
    const struct {
        const char* before;  // the quote's instrument before the page's data, or none
        const char* after;   // and after it
        const char* shown;   // the buy price the page shows then
        // The last buy price the page passed on from the stream, or nothing if no quote got
        // through.
        std::optional<double> followed;
    } cases[] = {
        {"EURUSD", nullptr, "1.1060", 1.1060},
        {"GBPUSD", nullptr, "1.1050", std::nullopt},
        {"EURUSD", "GBPUSD", "1.1060", 1.1060},
        {nullptr, "EURUSD", "1.1060", 1.1060},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before ? c.before : "-") + " " + (c.after ? c.after : "-"));
        OrderForm f;
        std::optional<double> followed;
        // Needs the hook in open(): the first quote has to arrive when the outputs are bound but
        // the instrument is not yet known.
        f.beforeLoad = [&] {
            f.bag.insert(f.out->socketModel.drive([&followed](const BVMarketSocketModel& q) { followed = q.buyPrice; }));
            if (c.before) f.quotes->publish(quoteOf(c.before, 1.1060, 1.1058));
            f.time.flush();
        };
        f.open();
        // The other instrument gets a price far from 1.1060, so letting it through would show in
        // the checks below. The comparison goes through std::string to compare the text, not two
        // pointers.
        if (c.after) f.quotes->publish(c.after == std::string("GBPUSD") ? quoteOf(c.after, 1.3000, 1.2998) : quoteOf(c.after, 1.1060, 1.1058));
        f.time.flush();
        EXPECT_EQ(f.latest(f.out->currentRealTimePrice), QString::fromLatin1(c.shown));
        EXPECT_EQ(f.latest(f.out->currentOrderPrice), QString::fromLatin1(c.shown));
        EXPECT_EQ(followed, c.followed);
    }
}

// Each stage clears the obstacle of the one before, so the next check in line is the one that
// stops the confirmation. No order may be counted until the sheet is answered with sure.
TEST(OrderConfigViewModel, ConfirmationChecksInOrderThenPlacesOneOrder) {
    OrderForm f;
    f.open();
    // Take-profit on without a price: the check's toast, nothing sent.
    f.tpOn.onNext(true);
    f.tap();
    ASSERT_EQ(f.toasts.size(), 1);
    EXPECT_EQ(f.orders(), 0);
    f.tpOn.onNext(false);
    // Funds short of the total: the deposit path of the account.
    f.funds = FundsPanelModel{10, 10, 10, 0, 0, 0};
    // The total is 13.55, as in the load test, so funds of 10 fall short.
    f.tap();
    EXPECT_EQ(f.deposits, QStringList{"1"});
    EXPECT_EQ(f.orders(), 0);
    // A margin level under the warning: the sheet; confirmations meanwhile are dropped; cancel ends it.
    f.funds = FundsPanelModel{1000, 20, 20, 0, 10, 0};
    // Here 20 covers the total of 13.55, so the confirmation gets past the funds check and reaches
    // the margin sheet.
    f.tap();
    ASSERT_EQ(f.warnings.size(), 1);
    f.tap();
    EXPECT_EQ(f.warnings.size(), 1);
    f.warnings.first().cancel();
    EXPECT_EQ(f.orders(), 0);
    // Confirmed on the sheet: one order, the answer at once, the success page after the reload.
    f.tap();
    // A second sheet shows that cancel released the confirmation; otherwise this tap would have
    // been dropped like the one made while the first sheet was open.
    ASSERT_EQ(f.warnings.size(), 2);
    f.warnings.last().sure();
    f.time.flush();
    EXPECT_EQ(f.orders(), 1);
    EXPECT_EQ(f.placed, QStringList{"BV1"});
    EXPECT_EQ(f.details, QStringList{"BV1"});
    EXPECT_EQ(f.stored, 1);
    EXPECT_FALSE(f.vm->isConfirming());
}

// Only the margin sheet's first answer counts: a second one, either way, places nothing more.
TEST(OrderConfigViewModel, OnlyTheMarginSheetsFirstAnswerCounts) {
    for (const auto& c : bvtest::kMarginSheetAnswerPairs) {
        SCOPED_TRACE(c.answers);
        OrderForm f;
        f.funds = FundsPanelModel{1000, 20, 20, 0, 10, 0};
        f.open();
        f.tap();
        ASSERT_EQ(f.warnings.size(), 1);
        // Both answers come from the same sheet with no flush between them, so the second arrives
        // before any waiting work has run.
        const VM::MarginWarning sheet = f.warnings.first();
        (c.first ? sheet.sure : sheet.cancel)();
        (c.second ? sheet.sure : sheet.cancel)();
        f.time.flush();
        EXPECT_EQ(f.orders(), c.sent);
        // Either first answer must also end the confirmation, or the form would drop later taps.
        EXPECT_FALSE(f.vm->isConfirming());
    }
}

// The order and the reloads after it hold the blocking overlay until its answer is in; the margin
// sheet's question does not, and neither does a confirmation that ends at the sheet.
TEST(OrderConfigViewModel, TheOrderRunsUnderTheBlockingOverlayButTheMarginQuestionDoesNot) {
    {
        OrderForm f;
        f.reminder = false;
        f.broker.holdOrders = true;
        f.open();
        EXPECT_EQ(f.vm->hudLoading.count(), 0);
        f.tap();
        // The held answer keeps the order open, so the overlay can be seen at exactly one holder.
        EXPECT_EQ(f.vm->hudLoading.count(), 1) << "while the order runs";
        f.broker.heldAnswer.onNext(json(R"({"ordersn":"BV2","buytype":"1","moni":"1"})"));
        f.time.flush();
        EXPECT_EQ(f.stored, 1);
        EXPECT_EQ(f.vm->hudLoading.count(), 0) << "once the order and its reloads are in";
    }
    {
        // The reminder stays on here and the funds lead to the sheet, so the confirmation stops at
        // the question and no order is sent.
        OrderForm f;
        f.funds = FundsPanelModel{1000, 20, 20, 0, 10, 0};
        f.open();
        f.tap();
        ASSERT_EQ(f.warnings.size(), 1);
        EXPECT_EQ(f.vm->hudLoading.count(), 0) << "the sheet asks";
        f.warnings.first().cancel();
        f.time.flush();
        EXPECT_EQ(f.vm->hudLoading.count(), 0);
    }
}

TEST(OrderConfigViewModel, ConfirmationsWhileAnOrderRunsAreDroppedAndItsAnswerStillReachesTheStore) {
    OrderForm f;
    f.reminder = false;
    f.broker.holdOrders = true;
    f.open();
    f.tap();
    f.tap();
    f.tap();
    // The first tap's order is still unanswered, so the two taps after it send nothing.
    EXPECT_EQ(f.orders(), 1);
    EXPECT_TRUE(f.vm->isConfirming());
    // Static because the message handler is a plain function pointer and its lambda cannot
    // capture. Cleared first, since a static list keeps its lines when the test is repeated in one
    // process.
    static QStringList lines;
    lines.clear();
    // Installed only around the reset, so the list holds what is logged while the view model is
    // released, and the previous handler is back before the order goes on.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines.append(text); });
    f.vm.reset();  // the page went away
    qInstallMessageHandler(previous);
    // The message shows that the view model is really gone: the running order does not keep it
    // alive. The line must match in full.
    EXPECT_TRUE(lines.contains(QStringLiteral("BVTradeConfigViewModel 已经被释放"))) << lines.join('\n').toStdString();
    f.broker.heldAnswer.onNext(json(R"({"ordersn":"BV2","buytype":"1","moni":"1"})"));
    f.time.flush();
    // The order path finishes the order on its own and stores the result, while the page's outputs
    // report nothing more.
    EXPECT_EQ(f.stored, 1);
    EXPECT_TRUE(f.placed.isEmpty());
}

// The order placed, then one of the three lists fails to reload: the answer was reported, the
// success page is not opened, the store keeps what it had, and the form takes the next order.
TEST(OrderConfigViewModel, NoSuccessPageWhenAListFailsToReloadAfterThePlacedOrder) {
    for (const BVAPI::Case failing : {BVCase::positionList, BVCase::entrustOrderList, BVCase::userBill}) {
        SCOPED_TRACE(failing->name);
        OrderForm f;
        f.reminder = false;
        f.open();
        // Set after the load, so the page opens normally and the failure only meets the reloads.
        // Creating the order is a different kind of request and still succeeds.
        f.broker.failing = failing;
        f.tap();
        EXPECT_EQ(f.orders(), 1);
        EXPECT_EQ(f.placed, QStringList{"BV1"});
        EXPECT_TRUE(f.details.isEmpty());
        EXPECT_EQ(f.stored, 0);
        EXPECT_FALSE(f.vm->isConfirming());
        f.broker.failing.reset();
        f.tap();
        // The second order goes through with the failure lifted. The single entry in details
        // belongs to it, so the first order's success page does not turn up late.
        EXPECT_EQ(f.orders(), 2);
        EXPECT_EQ(f.details, QStringList{"BV1"});
    }
}

// Rows are checked by position, so adding or moving one shifts the indexes here. A filled order
// has 13 rows and a pending one 10.
TEST(OrderSuccessRows, FilledAndPendingOrders) {
    const BVTradeConfigModel filled(json(R"({"buytype":"1","ordertype":"1","moni":"1","ordersn":"BV9","qhname":"Gold","multi":"100",
        "price":"2340.5","nums":"0.50","trade_unit":"Lots","stop_profit":"0","stoploss":"","discount":"2.5","baozhengjin":"1170.25",
        "jiaoyi_fee":"2.5","jingdu":"2"})"));
    const auto rows = BVTradeSuccessViewModel::rows(filled);
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows[0].value, sys::localized(QStringLiteral("模拟账户")));
    EXPECT_EQ(rows[1].value, "BV9");
    EXPECT_EQ(rows[5].value, QStringLiteral("100,") + sys::localized(QStringLiteral("买入")));
    // The price takes its decimals from jingdu: 2 gives "2,340.50" here, and 3 gives "1.500" for
    // the pending order.
    EXPECT_EQ(rows[6].value, "2,340.50");
    // The lots lose their trailing zero before the unit is appended.
    EXPECT_EQ(rows[7].value, "0.5Lots");
    EXPECT_EQ(rows[8].value, sys::localized(QStringLiteral("未设置")));  // "0" on a filled order
    // An empty stop-loss reads as not set, just as "0" does on a filled order.
    EXPECT_EQ(rows[9].value, sys::localized(QStringLiteral("未设置")));
    EXPECT_EQ(rows[12].value, "$2.50");

    const BVTradeConfigModel pending(json(R"({"buytype":"2","ordertype":"2","moni":"0","price":"1.5","nums":"1","stoploss":"0",
        "stop_profit":"","discount":"x","jingdu":"3"})"));
    const auto pendingRows = BVTradeSuccessViewModel::rows(pending);
    ASSERT_EQ(pendingRows.size(), 10);
    EXPECT_EQ(pendingRows[5].title, sys::localized(QStringLiteral("挂单价格")) + QLatin1Char(':'));
    EXPECT_EQ(pendingRows[5].value, "1.500");
    EXPECT_EQ(pendingRows[8].value, "0.000");  // "0" stays a price on a pending order
    EXPECT_EQ(pendingRows[9].value, "$");      // not a number
}
