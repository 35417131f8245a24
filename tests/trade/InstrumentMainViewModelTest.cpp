#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "network/BVAPI.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "support/FakeQuoteFeed.h"
#include "support/FakeRequests.h"
#include "support/JsonText.h"
#include "support/VirtualTime.h"
#include "trade/instrument/page/BVTradeDetailsMainViewModel.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using bvtest::json;

namespace {

// A broker on the test's terms: every request is kept until the test answers it, or answered at
// once from the instrument tables when `immediate` is on.
struct FakeInstrumentBroker {
    struct Call {
        QString path;
        QJsonObject body;
        std::function<void(const sys::JSON&)> succeed;
        std::function<void(const rx::Error&)> fail;
        bool cancelled = false;
        QString id() const {
            for (const char* key : {"future_id", "product_id", "id"})
                if (body.contains(QLatin1String(key))) return body.value(QLatin1String(key)).toString();
            return {};
        }
    };
    std::vector<std::shared_ptr<Call>> calls;
    bool immediate = true;
    QSet<QString> failing;  // paths that fail
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();

    static sys::JSON answerFor(const QString& path, const QString& id) {
        if (path == "app.future/base_detail")
            return json(QStringLiteral(R"({"id":"%1","name":"Name %1","prono":"P%1","hq_prono":"Q%1","feature":"F%1",
                "status":"1","trade_status":"1","jingdu":"2"})").arg(id).toUtf8());
        if (path == "app.future/price")
            return json(R"({"open_price":"10","close_price":"10","max_price":"11","min_price":"9","buy_price":"10.5","sale_price":"10.4"})");
        if (path == "app.call_ai/getAnalyzingProductList") return json(id == "101" ? R"([{"id":"1"}])" : "[]");
        if (path == "app.future/get_thread_data") return json(R"(["1,11,9,10,10,10,100"])");
        if (path == "app.future/info") return json(QStringLiteral(R"({"description":"About %1"})").arg(id).toUtf8());
        return json("{}");
    }

    void answer(const std::shared_ptr<Call>& call) {
        if (call->cancelled) return;
        if (failing.contains(call->path)) call->fail(rx::Error{"test", 500, "down", {}});
        else call->succeed(answerFor(call->path, call->id()));
    }
    void answerAll(const QString& id = {}) {
        for (const auto& call : std::vector(calls))
            if ((id.isEmpty() || call->id() == id) && call->succeed) {
                answer(call);
                call->succeed = nullptr;
            }
    }
    int count(const QString& path, const QString& id = {}) const {
        return int(std::count_if(calls.begin(), calls.end(),
                                 [&](const auto& c) { return c->path == path && (id.isEmpty() || c->id() == id); }));
    }

    rx::Single<sys::JSON> request(const BVAPI& api) {
        auto call = std::make_shared<Call>();
        call->path = api.path();
        call->body = api.body().value_or(QJsonObject());
        calls.push_back(call);
        return rx::Single<sys::JSON>::create([this, call](const rx::SingleObserver<sys::JSON>& o) {
            call->succeed = [o](const sys::JSON& j) { o.onSuccess(j); };
            call->fail = [o](const rx::Error& e) { o.onError(e); };
            if (immediate) {
                answer(call);
                call->succeed = nullptr;
            }
            return rx::Disposable::create([call] { call->cancelled = true; });
        });
    }

    BVTradeDetailsMainViewModel::Services services() {
        auto requests = std::make_shared<bvtest::FakeRequests>();
        requests->respond = [this](const BVAPI& api) { return std::optional(request(api)); };
        return {requests, quotes};
    }
};

struct InstrumentPage {
    bvtest::VirtualTime time;
    FakeInstrumentBroker broker;
    std::unique_ptr<BVTradeDetailsMainViewModel> vm = std::make_unique<BVTradeDetailsMainViewModel>(broker.services());
    rx::PublishSubject<rx::Unit> fetchData;
    rx::PublishSubject<QString> refreshPage;
    rx::PublishSubject<rx::Unit> indicatorReload;
    rx::PublishSubject<rx::Unit> menuSwitch;
    rx::DisposeBag bag;
    // What the page saw last.
    QString name;
    bool closed = false;
    bool showsError = false;
    int strategies = -1;
    QString description;
    BVTradeDetailsPanelDataShowModel panel;
    QStringList menu;
    QStringList chartRefreshes;
    int endedRefreshes = 0;

    explicit InstrumentPage(const QString& id = QStringLiteral("101")) {
        const auto out = vm->transform({rx::just(id), fetchData.asObservable(), rx::never<rx::Unit>(), rx::just(0.0), indicatorReload.asObservable(),
                             rx::just(0.0), rx::never<int>(), rx::never<double>(), menuSwitch.asObservable(), refreshPage.asObservable()});
        bag.insert(out.name.drive([this](const QString& n) { name = n; }));
        bag.insert(out.isClosed.drive([this](bool c) { closed = c; }));
        bag.insert(out.aiStrategyModels.drive([this](const QList<sys::JSON>& list) { strategies = int(list.size()); }));
        bag.insert(out.description.drive([this](const QString& d) { description = d; }));
        bag.insert(out.panelData.drive([this](const BVTradeDetailsPanelDataShowModel& p) { panel = p; }));
        bag.insert(out.menuExpand.drive([this](const QString& code) { menu.append(code); }));
        bag.insert(out.chartRefreshSubject.subscribe([this](const QString& id) { chartRefreshes.append(id); }));
        bag.insert(vm->error.asDriver().drive([this](const rx::Error&) { showsError = true; }));
        bag.insert(vm->baserefreshOutputs.endHeaderRefreshRespond.drive([this](const rx::Unit&) { ++endedRefreshes; }));
        time.flush();
    }
    void run() { time.flush(); }
};

BVMarketSocketModel liveQuote(const QString& quoteCode, double buy) {
    BVMarketSocketModel q;
    q.quoteCode = quoteCode;
    q.buyPrice = buy;
    q.salePrice = buy - 0.1;
    q.closePrice = 10;
    return q;
}

} // namespace

TEST(InstrumentMainViewModel, SendsNothingUntilAskedThenLoadsAndFollowsUp) {
    InstrumentPage page;
    EXPECT_TRUE(page.broker.calls.empty());
    page.fetchData.onNext({});
    page.run();
    for (const char* path : {"app.future/base_detail", "app.future/get_trade_time_list", "app.future/price",
                             "app.call_ai/getAnalyzingProductList", "app.future/trade_info", "app.index/get_trade_config",
                             "app.future/pro_sentiment", "app.future/info"})
        EXPECT_EQ(page.broker.count(path), 1) << path;
    EXPECT_EQ(page.broker.count("app.future/get_thread_data"), 2);
    EXPECT_EQ(page.name, "Name 101");
    EXPECT_EQ(page.strategies, 1);
    EXPECT_TRUE(page.description.startsWith("About 101"));
    EXPECT_EQ(page.broker.quotes->visibleCodes, QSet<QString>({"Q101"}));
    EXPECT_EQ(page.panel.current.value, "10.50");
    EXPECT_FALSE(page.showsError);
}

TEST(InstrumentMainViewModel, AFailedFirstRequestWritesNothingAndOnlyTheRecordsShowTheError) {
    struct Case {
        const char* path;
        bool showsError; // the order-entry facts and the margin levels fail silently
    };
    for (const Case& c : {Case{"app.future/price", true}, {"app.future/trade_info", false}, {"app.index/get_trade_config", false}}) {
        const char* path = c.path;
        InstrumentPage page;
        page.broker.failing = {QString::fromLatin1(path)};
        page.fetchData.onNext({});
        page.run();
        EXPECT_EQ(page.showsError, c.showsError) << path;
        EXPECT_EQ(page.name, "") << path;
        EXPECT_EQ(page.broker.count("app.future/info"), 0) << path;  // no follow-up
        page.broker.failing.clear();
        page.vm->reloadTrigger.onNext({});  // the error view's retry
        page.run();
        EXPECT_EQ(page.name, "Name 101") << path;
    }
}

TEST(InstrumentMainViewModel, ALaterSwitchSupersedesAnEarlierOne) {
    InstrumentPage page;
    page.fetchData.onNext({});
    page.run();
    page.broker.immediate = false;
    page.refreshPage.onNext("102");
    page.refreshPage.onNext("103");
    page.broker.answerAll("102");  // late answers of the superseded switch
    page.broker.answerAll("103");
    page.run();
    page.broker.answerAll();  // the follow-ups
    page.run();
    EXPECT_EQ(page.name, "Name 103");
    EXPECT_EQ(page.broker.count("app.future/info", "102"), 0);
    EXPECT_TRUE(page.description.startsWith("About 103"));
    // The switch asked for the new instrument's strategies: none of the first one's stay.
    EXPECT_EQ(page.strategies, 0);
}

// The three kinds of load keep to themselves: two first loads both run to their end, and a pull or
// a switch cancels no first load; a load that ends after the page moved to another instrument
// writes nothing of the earlier one.
TEST(InstrumentMainViewModel, LoadKindsCancelNoneOfAnotherKind) {
    InstrumentPage page;
    page.broker.immediate = false;
    page.fetchData.onNext({});
    page.fetchData.onNext({});
    page.vm->baseRefreshInputs.beginHeaderRefresh.onNext({});
    page.run();
    EXPECT_EQ(page.broker.count("app.future/base_detail", "101"), 3);
    for (const auto& call : page.broker.calls) EXPECT_FALSE(call->cancelled) << qPrintable(call->path);
    page.broker.answerAll();
    page.run();
    page.broker.answerAll();  // the follow-ups of all three
    page.run();
    EXPECT_EQ(page.name, "Name 101");
    EXPECT_EQ(page.broker.count("app.future/info", "101"), 3);
    EXPECT_EQ(page.endedRefreshes, 4);

    // A retry still running when the user switches: the switch's answers stay on the page.
    page.vm->reloadTrigger.onNext({});
    page.run();
    page.refreshPage.onNext("102");
    page.run();
    page.broker.answerAll("102");
    page.run();
    page.broker.answerAll("101");  // the retry of the earlier instrument answers last
    page.run();
    page.broker.answerAll();
    page.run();
    EXPECT_EQ(page.name, "Name 102");
    EXPECT_TRUE(page.description.startsWith("About 102"));
    EXPECT_EQ(page.broker.quotes->visibleCodes, QSet<QString>({"Q102"}));
}

TEST(InstrumentMainViewModel, QuotesAndStatesOfTheInstrumentOnScreenOnly) {
    InstrumentPage page;
    page.broker.quotes->publish(liveQuote("", 99));  // before any record the code is "": dropped by the panel (no basics)
    page.fetchData.onNext({});
    page.run();
    page.broker.quotes->publish(liveQuote("OTHER", 50));
    page.run();
    EXPECT_EQ(page.panel.current.value, "10.50");
    page.broker.quotes->publish(liveQuote("Q101", 10.75));
    page.run();
    EXPECT_EQ(page.panel.current.value, "10.75");
    page.broker.quotes->publish(BVMarketSocketStateModel{"Q101", "0", "1"});
    page.run();
    EXPECT_TRUE(page.closed);
    page.broker.quotes->publish(BVMarketSocketStateModel{"OTHER", "1", "1"});
    page.broker.quotes->publish(BVMarketSocketStateModel{"Q101", "1", "1"});
    page.run();
    EXPECT_FALSE(page.closed);
}

TEST(InstrumentMainViewModel, PullToRefreshReloadsTheChartFirstAndAlwaysEnds) {
    InstrumentPage page;
    page.fetchData.onNext({});
    page.run();
    page.vm->baseRefreshInputs.beginHeaderRefresh.onNext({});
    page.run();
    EXPECT_EQ(page.chartRefreshes, QStringList({"101"}));
    EXPECT_EQ(page.endedRefreshes, 4);  // once per follow-up
    page.broker.failing = {"app.future/base_detail"};
    page.vm->baseRefreshInputs.beginHeaderRefresh.onNext({});
    page.run();
    EXPECT_EQ(page.endedRefreshes, 5);  // a failed refresh ends too
}

TEST(InstrumentMainViewModel, MenuTapsCarryTheCodeOnlyOnceARecordCame) {
    InstrumentPage page;
    page.menuSwitch.onNext({});
    page.fetchData.onNext({});
    page.run();
    page.menuSwitch.onNext({});
    page.menuSwitch.onNext({});
    page.run();
    EXPECT_EQ(page.menu, QStringList({"P101", "P101"}));
}
