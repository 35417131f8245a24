// The view models of the add-instrument screens, headless: the search results and a category page,
// against a fake request service and virtual time.
#include "base/model/BVListRefresh.h"
#include "shared/MarketListFixture.h"
#include "foundation/models/trade/BVProductModel.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/Localization.h"
#include "trade/market/BVTradeAddViewModel.h"
#include "trade/watchlist/BVTradeAddSubViewModel.h"

namespace {

using bvtest::MarketListFixture;
using F = BVFooterState;

// A watchlist of the given ids, as the store holds it.
QList<BVProductModel> watchlistOf(const QStringList& ids) {
    // Only the id is filled in; a test that needs a product code sets it on the result.
    QList<BVProductModel> rows;
    for (const QString& id : ids) {
        BVProductModel row;
        row.id = id;
        rows.append(row);
    }
    return rows;
}

struct SearchFixture : MarketListFixture {
    BVTradeAddViewModel viewModel{services()};
    rx::PublishRelay<QString> text;
    rx::PublishRelay<rx::Unit> reload;
    // The row's index and whether it is starred now: false asks to add the row, true to remove it.
    rx::PublishRelay<std::pair<int, bool>> taps;
    rx::DisposeBag bag;
    QList<QList<BVProductModel>> lists;
    QList<F> footers;

    void SetUp() override {
        // Subscribed before transform connects the chains, so that the first footer state, sent
        // before any answer, is recorded too.
        bag.insert(viewModel.refreshOutputs.endFooterRefreshRespond.asObservable().subscribe([this](F f) { footers.append(f); }));
        bag.insert(viewModel.transform({text.asObservable(), reload.asObservable(), taps.asObservable()})
                       .list.subscribe([this](const QList<BVProductModel>& rows) { lists.append(rows); }));
        time.flush();
    }
    // The flush runs the work that is due, so the request and its answer can be checked as soon as
    // this returns.
    void type(const QString& value) {
        text.accept(value);
        time.flush();
    }
    // Keywords of the list requests in the order sent; watchlist requests are passed over.
    QStringList keywords() const {
        QStringList all;
        for (const BVAPI& api : requests->sent)
            if (api.kind() == BVCase::protocolList) all.append(api.body()->value("keywords").toString());
        return all;
    }
};

struct CategoryFixture : MarketListFixture {
    BVTradeAddSubViewModel viewModel{services()};
    // Holds its latest value, so a request can read the region at any moment. The separate
    // regionChanged signal below is what asks for the reload.
    rx::BehaviorRelay<QString> region{QString("uk")};
    rx::PublishRelay<std::pair<int, bool>> taps;
    rx::PublishRelay<rx::Unit> reload, getData, regionChanged;
    rx::DisposeBag bag;
    QList<F> footers;
    QList<bool> overlay;

    void SetUp() override {
        bag.insert(viewModel.refreshOutputs.endFooterRefreshRespond.asObservable().subscribe([this](F f) { footers.append(f); }));
        bag.insert(viewModel.addLoading.asObservable().subscribe([this](bool on) { overlay.append(on); }));
        // Set before getData, so the first page is already loaded when a test body begins. Page 1
        // holds the ids from 1, page 2 those from 21, and so on, 20 rows each of a total of 100.
        // Requests of other kinds get an empty array.
        answer = [](const BVAPI& api) {
            if (api.kind() != BVCase::protocolList) return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray()));
            const int page = int(api.body()->value("page").toInteger());
            return rx::Single<sys::JSON>::just(sys::JSON(bvtest::marketPage((page - 1) * 20 + 1, 20, "100")));
        };
        // The subscription is needed to run the chain even though its rows are ignored; the tests
        // read them from viewModel.rows(). The "7" and "1" come out in the request as typeid and
        // is_hot.
        bag.insert(viewModel.transform({"7", "1", region.asObservable(), taps.asObservable(), reload.asObservable(),
                                        getData.asObservable(), regionChanged.asObservable()})
                       .list.subscribe([](const QList<BVProductModel>&) {}));
        getData.accept(rx::Unit{});
        time.flush();
    }
    void loadMore() {
        viewModel.refreshInputs.beginFooterRefresh.onNext(rx::Unit{});
        time.flush();
    }
};

TEST_F(SearchFixture, TypedTextSearchesAndAnEmptyTextClearsWithoutARequest) {
    EXPECT_EQ(footers, QList<F>{F::Hidden}) << "hidden before any answer";
    type("gold");
    ASSERT_EQ(requests->sent.size(), 1);
    const QJsonObject body = *requests->sent.first().body();
    for (const char* key : {"is_hot", "typeid", "country", "industry"}) EXPECT_EQ(body.value(key).toString(), "") << key;
    EXPECT_EQ(body.value("keywords").toString(), "gold");
    EXPECT_EQ(body.value("page").toInteger(), 1);
    EXPECT_EQ(body.value("nums").toInteger(), 20);
    EXPECT_EQ(lists.last().size(), 20);
    EXPECT_EQ(footers.last(), F::Default);

    type("");
    // The count is still the one request for "gold", while the list has been emptied.
    EXPECT_EQ(requests->sent.size(), 1) << "nothing is asked for an empty text";
    EXPECT_TRUE(lists.last().isEmpty());
    reload.accept(rx::Unit{});
    time.flush();
    EXPECT_EQ(requests->sent.size(), 1) << "a reload of an empty text only empties";

    type("oil");
    reload.accept(rx::Unit{});
    time.flush();
    // The second "oil" is the reload repeating the current text. The reload made while the text
    // was empty has left no entry.
    EXPECT_EQ(keywords(), (QStringList{"gold", "oil", "oil"}));
    // A pull-to-refresh asks even with an empty text.
    type("");
    viewModel.refreshInputs.beginHeaderRefresh.onNext(rx::Unit{});
    time.flush();
    EXPECT_EQ(keywords().last(), "");
}

TEST_F(SearchFixture, FootersFollowTheTotalAndLoadMoreStopsAtIt) {
    struct Case { int rows; const char* total; F first; };
    // 15 of 15 rows are complete, and 20 of 40 leave more to load. A total that is not a number,
    // such as "1x", counts as nothing more to load, and an empty result hides the footer.
    for (const Case& c : {Case{15, "15", F::NoMoredData}, Case{20, "40", F::Default}, Case{12, "1x", F::NoMoredData},
                          Case{0, "0", F::Hidden}}) {
        answer = [c](const BVAPI&) { return rx::Single<sys::JSON>::just(sys::JSON(bvtest::marketPage(1, c.rows, c.total))); };
        type(QStringLiteral("t%1%2").arg(c.rows).arg(c.total));
        EXPECT_EQ(footers.last(), c.first) << c.rows << "/" << c.total;
    }
    // 20 of 40, then a page of 14: no more data.
    answer = [](const BVAPI& api) {
        // The second page is short: 20 + 14 = 34 rows stay below the total of 40, yet a page with
        // fewer than 20 rows ends the loading.
        const bool first = api.body()->value("page").toInteger() == 1;
        return rx::Single<sys::JSON>::just(sys::JSON(bvtest::marketPage(1, first ? 20 : 14, "40")));
    };
    type("more");
    viewModel.refreshInputs.beginFooterRefresh.onNext(rx::Unit{});
    time.flush();
    EXPECT_EQ(viewModel.rows().size(), 34);
    EXPECT_EQ(footers.last(), F::NoMoredData);
}

TEST_F(SearchFixture, AStarAddsOrRemovesByIdAndTheStoreRemarksTheRowsById) {
    type("gold");
    answer = [](const BVAPI& api) {
        if (api.kind() == BVCase::userProduct)
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{QJsonObject{{"id", "3"}, {"prono", "P3"}}}));
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonValue()));
    };
    // Index 2 is the row with id "3". The add is followed by a fresh read of the watchlist, and it
    // is the id in that answer that stars the row.
    taps.accept({2, false});
    time.flush();
    // Fatal, because the next checks index the requests: the search at 0, the add at 1 and the
    // watchlist read at 2.
    ASSERT_GE(requests->sent.size(), 3);
    EXPECT_EQ(requests->sent.at(1).kind(), BVCase::addUserProduct);
    EXPECT_EQ(requests->sent.at(1).body()->value("futures_id").toString(), "3");
    EXPECT_EQ(requests->sent.at(2).kind(), BVCase::userProduct);
    EXPECT_EQ(viewModel.rows().at(2).selected, "1");
    EXPECT_TRUE(toast->texts().isEmpty()) << "the search results show no toast";

    taps.accept({2, true});
    time.flush();
    EXPECT_EQ(requests->sent.at(3).kind(), BVCase::deleteUserProduct);
    // A change made elsewhere marks the rows too, by instrument id, as every list does: a watched
    // row under another code is still the instrument, a watched code under another id is not.
    QList<BVProductModel> watched = watchlistOf({"1", "101", "5"});
    watched[0].productCode = "X1";
    watched[1].productCode = "P3";
    watched[2].productCode = "X5";
    // Written straight to the store, with no tap and no request. Ids 1 and 5 star rows 0 and 4
    // despite their foreign codes; P3 under id 101 leaves row 2 without a star.
    instruments.userProductList().accept(watched);
    time.flush();
    EXPECT_EQ(viewModel.rows().at(0).selected, "1");
    EXPECT_EQ(viewModel.rows().at(2).selected, "0") << "the code of row 3 under another id is not the same instrument";
    EXPECT_EQ(viewModel.rows().at(4).selected, "1");
    const qsizetype before = requests->sent.size();
    // The list has 20 rows, so index 99 points at none and the tap is ignored.
    taps.accept({99, false});
    time.flush();
    EXPECT_EQ(requests->sent.size(), before);
}

TEST_F(CategoryFixture, FirstPageRegionChangeAndACounterThatRisesOnlyWithAPage) {
    ASSERT_EQ(requests->sent.size(), 1);
    QJsonObject body = *requests->sent.first().body();
    EXPECT_EQ(body.value("is_hot").toString(), "1");
    EXPECT_EQ(body.value("typeid").toString(), "7");
    EXPECT_EQ(body.value("country").toString(), "uk");
    EXPECT_EQ(footers.last(), F::Default);

    loadMore();
    // Keeps the fixture's answer so that it can be put back after the one failing request.
    const auto working = answer;
    answer = [](const BVAPI&) { return rx::Single<sys::JSON>::error(rx::Error{"", 500, "down", {}}); };
    loadMore();
    answer = working;
    loadMore();
    // Page 1 comes from the set-up. Page 3 fails and is asked for again, since the counter moves
    // on only when a page has arrived.
    EXPECT_EQ(requestedPages(), (QList<qint64>{1, 2, 3, 3})) << "a failed load more skips no page";

    // A region change: one request of page 1 under the blocking overlay; load more goes on from 2.
    overlay.clear();
    // The relay is set before the signal, so the request made for regionChanged carries the new,
    // empty country.
    region.accept("");
    regionChanged.accept(rx::Unit{});
    time.flush();
    EXPECT_EQ(requestedPages().last(), 1);
    EXPECT_EQ(requests->sent.last().body()->value("country").toString(), "");
    EXPECT_EQ(overlay, (QList<bool>{true, false}));
    loadMore();
    EXPECT_EQ(requestedPages().last(), 2);

    // A pull-to-refresh keeps the total of the last first page.
    answer = [](const BVAPI&) { return rx::Single<sys::JSON>::just(sys::JSON(bvtest::marketPage(1, 20, "12"))); };
    viewModel.refreshInputs.beginHeaderRefresh.onNext(rx::Unit{});
    time.flush();
    // The refreshed answer says 12, but the 100 of the earlier first page stands. With 12, the 20
    // rows would already be past the total and the footer would say there is no more.
    EXPECT_EQ(viewModel.total(), 100);
    EXPECT_EQ(footers.last(), F::Default) << "20 rows of the kept total of 100";
}

TEST_F(CategoryFixture, AStarTapConfirmsWithAToastAndATapWhileOneRunsIsDropped) {
    // Holds the answer to the first add back until the test sends it, which keeps that change
    // running while the second tap arrives. Only id "1" is held; an add for any other id would be
    // answered at once.
    rx::PublishSubject<sys::JSON> slowAdd;
    answer = [&](const BVAPI& api) {
        if (api.kind() == BVCase::addUserProduct && api.body()->value("futures_id").toString() == "1")
            return slowAdd.asObservable().take(1).asSingle();
        if (api.kind() == BVCase::userProduct)
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{QJsonObject{{"id", "1"}}}));
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonValue()));
    };
    taps.accept({0, false});
    // Both taps come before the flush. The second is dropped, not queued: no add for id "2"
    // follows once the first has finished.
    taps.accept({1, false});  // while the first change runs
    time.flush();
    const auto adds = [&] {
        QStringList ids;
        for (const BVAPI& api : requests->sent)
            if (api.kind() == BVCase::addUserProduct) ids.append(api.body()->value("futures_id").toString());
        return ids;
    };
    EXPECT_EQ(adds(), QStringList{"1"}) << "the second tap sends nothing";
    slowAdd.onNext(sys::JSON(QJsonValue()));
    time.flush();
    EXPECT_TRUE(toast->texts().isEmpty()) << "0.1 s after the reload";
    // The flush above has finished the change and the watchlist read, but the toast is due 0.1 s
    // later, and virtual time moves only when told to.
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(toast->texts(), QStringList{sys::localized("已添加到自选")});
    EXPECT_EQ(viewModel.rows().at(0).selected, "1");
    EXPECT_EQ(viewModel.rows().at(1).selected, "0") << "the dropped tap changes nothing";
    EXPECT_EQ(instruments.userProductList().value().size(), 1);

    // Row 1 has no star, yet the tap runs as a removal: the flag in the tap decides, not the row's
    // own mark.
    taps.accept({1, true});
    time.flush();
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(toast->texts().last(), sys::localized("已从自选移除"));
    // A removal too ends with a fresh read of the watchlist.
    EXPECT_EQ(requests->sent.last().kind(), BVCase::userProduct);

    // A failed change: no toast, no store write, no star.
    answer = [](const BVAPI&) { return rx::Single<sys::JSON>::error(rx::Error{"", 400, "no", {}}); };
    const qsizetype toastCount = toast->texts().size();
    taps.accept({3, false});
    time.flush();
    // Goes well past the toast's delay of 0.1 s, so that a late toast would be caught by the
    // count.
    time.scheduler->advanceBy(std::chrono::milliseconds(200));
    EXPECT_EQ(toast->texts().size(), toastCount);
    EXPECT_EQ(viewModel.rows().at(3).selected, "0");
}

} // namespace
