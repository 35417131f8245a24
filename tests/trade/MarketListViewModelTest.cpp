// The market lists' view models, headless, against a fake request service and virtual time.
#include "base/model/BVListRefresh.h"
#include "shared/MarketListFixture.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/Localization.h"
#include "shared/market/BVMarketListRows.h"
#include "trade/market/BVMarketListViewModel.h"

namespace {

using bvtest::MarketListFixture;

// Drives a child list view model through relays that stand in for the screen, and records what
// comes out of it. Tests push an input, flush the virtual time, then compare the recorded lists,
// footers, cells, prompts and orders.
struct ChildListFixture : MarketListFixture {
    BVTradeMarketChildViewModel viewModel{services()};
    rx::PublishRelay<int> trade, add, remove;
    // These two hold a current value, starting as an empty string, so a filter choice stays
    // available until a later trigger asks for it.
    rx::BehaviorRelay<QString> country{QString()}, industry{QString()};
    rx::PublishRelay<rx::Unit> refreshCategory, reload, getData;
    rx::PublishRelay<QList<int>> scrollDidEnd;
    rx::DisposeBag bag;
    QList<std::pair<int, bool>> lists;  // row count, full reload
    QList<BVFooterState> footers;
    QList<std::pair<int, BVProductModel>> cells;
    QStringList prompts;
    QList<BVTradeOrderRequest> orders;
    int reloads = 0;

    // The footer subscription comes before transform, so a state sent while the view model is
    // being wired up is recorded too. The first paging test depends on this: it expects exactly
    // one Hidden before anything is loaded.
    void SetUp() override {
        bag.insert(viewModel.refreshOutputs.endFooterRefreshRespond.asObservable().subscribe(
            [this](BVFooterState state) { footers.append(state); }));
        const auto output = viewModel.transform({"5", trade.asObservable(), add.asObservable(), remove.asObservable(),
                                                 country.asObservable(), industry.asObservable(), refreshCategory.asObservable(),
                                                 reload.asObservable(), getData.asObservable(), scrollDidEnd.asObservable()});
        bag.insert(output.list.subscribe([this](const auto& list) { lists.append({int(list.first.size()), list.second}); }));
        bag.insert(output.reloadData.subscribe([this](const rx::Unit&) { ++reloads; }));
        bag.insert(output.updateItemCell.subscribe([this](const auto& cell) { cells.append(cell); }));
        bag.insert(output.openVerifytipVC.subscribe([this](const QString& s) { prompts.append("verify " + s); }));
        bag.insert(output.openBinderTipVC.subscribe([this](const QString& s) { prompts.append("bind " + s); }));
        bag.insert(output.pushBuy.subscribe([this](const BVTradeOrderRequest& order) { orders.append(order); }));
        time.flush();
    }
    // The request is answered only when virtual time runs, so the flush is needed before looking
    // at rows. The page loaded here has 20 rows; row index 2, for example, has id "3" and quote
    // code "Q3".
    void loadFirstPage() {
        getData.accept(rx::Unit{});
        time.flush();
    }
    void loadMore() {
        viewModel.refreshInputs.beginFooterRefresh.onNext(rx::Unit{});
        time.flush();
    }
};

// The last argument of both footer functions is the state to use when nothing more can be loaded.
// The market lists pass Hidden and the search passes NoMoredData, so one rule serves both.
TEST(MarketListRules, FooterStates) {
    using F = BVFooterState;
    struct Case { qsizetype rows; qint64 total; F market; F search; };
    // After the first page the rows are compared with the total: 5 of 30 still gives Default
    // although the page is short, while 40 of 40 gives the end state. An empty list is Hidden even
    // for the search, which would otherwise show NoMoredData under no rows.
    for (const Case& c : {Case{0, 0, F::Hidden, F::Hidden}, Case{15, 15, F::Hidden, F::NoMoredData},
                          Case{12, 12, F::Hidden, F::NoMoredData}, Case{20, 40, F::Default, F::Default},
                          Case{40, 40, F::Hidden, F::NoMoredData}, Case{5, 30, F::Default, F::Default}}) {
        EXPECT_EQ(footerAfterFirstPage(c.rows, c.total, F::Hidden), c.market) << c.rows << "/" << c.total;
        EXPECT_EQ(footerAfterFirstPage(c.rows, c.total, F::NoMoredData), c.search) << c.rows << "/" << c.total;
    }
    // Later pages are judged by row count alone, without a total: 14 rows give the end state, 15
    // or more give Default.
    EXPECT_EQ(nextPageFooterState(14, F::Hidden), F::Hidden);
    EXPECT_EQ(nextPageFooterState(14, F::NoMoredData), F::NoMoredData);
    EXPECT_EQ(nextPageFooterState(15, F::Hidden), F::Default);
    EXPECT_EQ(nextPageFooterState(20, F::NoMoredData), F::Default);
    // The total arrives as text. Text that is not entirely a number, empty text and a negative
    // number all count as 0.
    EXPECT_EQ(pageTotal("40"), 40);
    EXPECT_EQ(pageTotal("4a"), 0);
    EXPECT_EQ(pageTotal(""), 0);
    EXPECT_EQ(pageTotal("-3"), 0);
}

TEST(MarketListRules, QuotesFindTheirRowByQuoteCodeEvenWithDuplicates) {
    BVMarketListRows rows;
    QList<BVProductModel> list(4);
    for (int i = 0; i < 4; ++i) list[i].quoteCode = QStringLiteral("Q%1").arg(i);
    list[3].quoteCode = "Q1";  // a duplicate code: the first row keeps it
    rows.setRows(list);
    BVMarketSocketModel quote;
    quote.quoteCode = "Q2";
    quote.buyPrice = 1.5;
    quote.date = 77;
    // The result is the index of the changed row, which the caller can use to refresh one cell.
    // Index 0 is a real hit, as Q0 shows below, so a miss has to be told apart from it.
    EXPECT_EQ(rows.applyQuote(quote), 2);
    EXPECT_EQ(rows.at(2).buyPrice, 1.5);
    EXPECT_EQ(rows.at(2).date, 77);
    // A quote clears originData on the row it changes and leaves the other rows' flag alone.
    EXPECT_FALSE(rows.at(2).originData);
    EXPECT_TRUE(rows.at(1).originData);
    quote.quoteCode = "Q1";
    EXPECT_EQ(rows.applyQuote(quote), 1);
    quote.quoteCode = "nowhere";
    EXPECT_FALSE(rows.applyQuote(quote));
    EXPECT_FALSE(rows.applyState({"nowhere", "0", "0"}));
    EXPECT_EQ(rows.applyState({"Q0", "0", "1"}), 0);
    EXPECT_EQ(rows.at(0).status, "0");
    EXPECT_EQ(rows.at(0).tradeStatus, "1");
}

TEST_F(ChildListFixture, PagesFooterAndACounterThatRisesOnlyWithAPage) {
    // Before any request an empty list is handed out once, with the full reload flag off.
    EXPECT_EQ(lists, (QList<std::pair<int, bool>>{{0, false}}));
    EXPECT_EQ(footers, QList<BVFooterState>{BVFooterState::Hidden}) << "hidden before any answer";
    loadFirstPage();
    EXPECT_EQ(lists.last(), (std::pair<int, bool>{20, true}));
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    const QJsonObject body = *requests->sent.first().body();
    EXPECT_EQ(body.value("is_hot").toString(), "0");
    EXPECT_EQ(body.value("typeid").toString(), "5");
    EXPECT_EQ(body.value("nums").toInteger(), 20);

    // A failed load more skips no page: the next one asks for the same page again.
    const auto working = answer;
    answer = [](const BVAPI&) { return rx::Single<sys::JSON>::error(rx::Error{"", 500, "down", {}}); };
    loadMore();
    // The page number rises only once a page has arrived. It is still 1 after the failure, so the
    // retry asks for page 2 again and the pages sent are 1, 2, 2.
    EXPECT_EQ(viewModel.pageNumber(), 1);
    answer = working;
    loadMore();
    EXPECT_EQ(requestedPages(), (QList<qint64>{1, 2, 2}));
    EXPECT_EQ(viewModel.rows().size(), 40);
    // The second page brought 20 rows, which is enough for Default, although all 40 are now
    // loaded. The end is noticed only on the next load more.
    EXPECT_EQ(footers.last(), BVFooterState::Default);

    // All 40 loaded: load more asks for nothing, still reloads and hides the footer.
    const int reloadsBefore = reloads;
    loadMore();
    EXPECT_EQ(requestedPages().size(), 3);
    EXPECT_EQ(reloads, reloadsBefore + 1);
    EXPECT_EQ(footers.last(), BVFooterState::Hidden);

    // A header refresh starts again at page 1 and replaces the rows: 20 remain, not 60.
    viewModel.refreshInputs.beginHeaderRefresh.onNext(rx::Unit{});
    time.flush();
    EXPECT_EQ(requestedPages().last(), 1);
    EXPECT_EQ(viewModel.rows().size(), 20);
}

// The filter values are set first and refreshCategory then triggers the load. Only the last
// request is checked, as it must carry both values.
TEST_F(ChildListFixture, FilterChangeSendsRegionAndIndustry) {
    country.accept("us");
    industry.accept("tech");
    refreshCategory.accept(rx::Unit{});
    time.flush();
    const QJsonObject body = *requests->sent.last().body();
    EXPECT_EQ(body.value("country").toString(), "us");
    EXPECT_EQ(body.value("industry").toString(), "tech");
}

TEST_F(ChildListFixture, LiveQuotesChangeOneRowAndTheVisibleRowsAreSubscribed) {
    loadFirstPage();
    const int listsBefore = int(lists.size());
    BVMarketSocketModel quote;
    quote.quoteCode = "Q3";
    quote.salePrice = 2.25;
    quotes->publish(quote);
    EXPECT_TRUE(cells.isEmpty()) << "quotes are applied on the main scheduler";
    time.flush();
    ASSERT_EQ(cells.size(), 1);
    // Q3 is the third row, so its cell update carries index 2 together with the changed row.
    EXPECT_EQ(cells[0].first, 2);
    EXPECT_EQ(cells[0].second.salePrice, 2.25);
    EXPECT_EQ(lists.size(), listsBefore) << "a quote does not hand out the whole list";
    quote.quoteCode = "elsewhere";
    // No row has this code, so it produces no cell update. The second recorded cell therefore
    // comes from the state message for Q1 that follows.
    quotes->publish(quote);
    quotes->publish(BVMarketSocketStateModel{"Q1", "0", "0"});
    time.flush();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[1].second.status, "0");

    // Index 99 is beyond the 20 rows and is skipped, leaving the codes of rows 0 and 1. Each
    // scroll end replaces the earlier set, so an empty one leaves nothing subscribed.
    scrollDidEnd.accept({0, 1, 99});
    EXPECT_EQ(quotes->visibleCodes, (QSet<QString>{"Q1", "Q2"}));
    scrollDidEnd.accept({});
    EXPECT_TRUE(quotes->visibleCodes.isEmpty());
}

TEST_F(ChildListFixture, PositionCountsAndWatchlistMarksFollowTheStore) {
    loadFirstPage();
    BVPSPositionModel two, three;
    // Both positions belong to the product with id "4", which is row 3. Their item counts are
    // added up, 2 + 3, and shown as "5"; rows without a position show "0".
    two.futureId = three.futureId = "4";
    two.list = QList<BVPSPositionItemModel>(2);
    three.list = QList<BVPSPositionItemModel>(3);
    positions.positionList().accept({two, three});
    time.flush();
    EXPECT_EQ(viewModel.rows().at(3).inventory, "5");
    EXPECT_EQ(viewModel.rows().at(0).inventory, "0");
    // The list is handed out again for the new counts, but without asking for a full reload.
    EXPECT_EQ(lists.last().second, false);

    BVProductModel watched;
    watched.id = "2";
    instruments.userProductList().accept({watched});
    time.flush();
    EXPECT_EQ(viewModel.rows().at(1).selected, "1");
    EXPECT_EQ(viewModel.rows().at(0).selected, "0");
}

// A demo account goes straight to the order. Otherwise a user whose isRealName is "1" needs both
// email and mobile, and any other value makes the view model ask the server, store the answer in
// the user and go on only if it is "1".
TEST_F(ChildListFixture, TradeGateBranches) {
    loadFirstPage();
    struct Case {
        const char* demo;
        const char* realName;
        const char* email;
        const char* mobile;
        const char* answered;  // the identity state the server answers
        const char* outcome;
        const char* stored;    // the user's isRealName afterwards
    };
    const Case cases[] = {
        {"1", "0", "", "", "", "order", "0"},
        {"0", "1", "", "1", "", "bind 2", "1"},
        {"0", "1", "a@b.c", "", "", "bind 1", "1"},
        {"0", "1", "a@b.c", "1", "", "order", "1"},
        {"0", "0", "a@b.c", "1", "2", "verify 2", "2"},
        {"0", "2", "a@b.c", "1", "0", "verify 0", "0"},
        {"0", "3", "a@b.c", "1", "3", "verify 3", "3"},
        {"0", "2", "a@b.c", "1", "1", "order", "1"},
    };
    for (const Case& c : cases) {
        account.demoAccount().accept(c.demo);
        BVUserModel user;
        user.isRealName = c.realName;
        user.email = c.email;
        user.mobile = c.mobile;
        // Each case puts in a fresh user, because a case may overwrite isRealName and the next one
        // must not inherit that.
        session.userModel().accept(user);
        const QString answered = c.answered;
        // The state is captured by value, since the fixture keeps this function after the loop's
        // local string is gone.
        answer = [answered](const BVAPI&) { return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"status", answered}})); };
        prompts.clear();
        orders.clear();
        trade.accept(2);
        time.flush();
        // Prompts are joined, so a case that raised two of them would not match its single
        // expected outcome.
        const QString outcome = orders.isEmpty() ? prompts.join(",") : QStringLiteral("order");
        EXPECT_EQ(outcome, c.outcome) << c.demo << c.realName << c.email << c.mobile << c.answered;
        EXPECT_EQ(session.userModel().value()->isRealName, c.stored);
        if (!orders.isEmpty()) { EXPECT_EQ(orders[0], (BVTradeOrderRequest{"3", "Q3", 1})); }
    }
    orders.clear();
    // The last case left a user who passes every check, so it is the index alone that stops this
    // order.
    trade.accept(99);
    time.flush();
    EXPECT_TRUE(orders.isEmpty()) << "a row index the rows no longer hold is ignored";
}

TEST_F(ChildListFixture, AddPublishesTheWatchlistAndToastsShortlyAfter) {
    loadFirstPage();
    session.userModel().accept(BVUserModel());
    // The add itself gets an empty answer. The watchlist comes from the userProduct request sent
    // after it, and that reload is what marks row 0 as selected.
    answer = [](const BVAPI& api) {
        if (api.kind() == BVCase::userProduct)
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{QJsonObject{{"id", "1"}}}));
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonValue()));
    };
    add.accept(0);
    time.flush();
    EXPECT_EQ(requests->sent.last().kind(), BVCase::userProduct);
    ASSERT_EQ(instruments.userProductList().value().size(), 1);
    EXPECT_EQ(viewModel.rows().at(0).selected, "1");
    EXPECT_TRUE(toast->texts().isEmpty());
    // The toast is due exactly 100 ms after the add: nothing at 99 ms, the text one millisecond
    // later.
    time.scheduler->advanceBy(std::chrono::milliseconds(99));
    EXPECT_TRUE(toast->texts().isEmpty());
    time.scheduler->advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(toast->texts(), QStringList{sys::localized("已添加到自选")});

    // A failed remove: no reload, no toast, the watchlist stays.
    answer = [](const BVAPI&) { return rx::Single<sys::JSON>::error(rx::Error{"", 400, "no", {}}); };
    remove.accept(0);
    // 200 ms is well past the toast delay, so a toast wrongly queued by the failed remove would
    // have appeared by now.
    time.scheduler->advanceBy(std::chrono::milliseconds(200));
    EXPECT_EQ(toast->texts().size(), 1);
    EXPECT_EQ(instruments.userProductList().value().size(), 1);
}

// Adding changes the server's list: a second add while one runs sends nothing, and the first
// one's reload, marks and toast follow.
TEST_F(ChildListFixture, AnAddTappedWhileAnotherRunsIsDropped) {
    loadFirstPage();
    session.userModel().accept(BVUserModel());
    // The add request stays open until the test emits a value here, which keeps the first add
    // running while the second tap arrives.
    rx::PublishSubject<sys::JSON> slowAdd;
    answer = [&](const BVAPI& api) {
        if (api.kind() == BVCase::addUserProduct) return slowAdd.asObservable().take(1).asSingle();
        if (api.kind() == BVCase::userProduct)
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{QJsonObject{{"id", "1"}}}));
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonValue()));
    };
    add.accept(0);
    add.accept(1);
    time.flush();
    QStringList added;
    for (const BVAPI& api : requests->sent)
        if (api.kind() == BVCase::addUserProduct) added.append(api.body()->value("futures_id").toString());
    // Only row 0's product, id "1", was sent. The tap on row 1 is not kept for later either: after
    // the first add finishes there is one toast and row 1 stays unselected.
    EXPECT_EQ(added, QStringList{"1"});
    slowAdd.onNext(sys::JSON(QJsonValue()));
    time.flush();
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(toast->texts(), QStringList{sys::localized("已添加到自选")});
    EXPECT_EQ(viewModel.rows().at(0).selected, "1");
    EXPECT_EQ(viewModel.rows().at(1).selected, "0");
}

} // namespace
