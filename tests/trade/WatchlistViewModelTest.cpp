// The watchlist tab's view model, headless.
#include "shared/MarketListFixture.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/Localization.h"
#include "trade/watchlist/BVTradeOptionalChildAllViewModel.h"
#include "base/model/BVBaseRefresh.h"

namespace {

BVProductModel watchlistRow(const char* id, const char* typeId) {
    BVProductModel row;
    row.id = id;
    row.typeid_ = typeId;
    row.quoteCode = QStringLiteral("Q") + id;
    return row;
}

struct WatchlistFixture : bvtest::MarketListFixture {
    rx::PublishRelay<int> trade, remove;
    rx::PublishRelay<QList<int>> scrollDidEnd;
    rx::DisposeBag bag;
    QList<QStringList> lists;  // ids
    QList<std::pair<int, BVProductModel>> cells;
    QList<BVTradeOrderRequest> orders;
    int reloads = 0;
    std::unique_ptr<BVTradeOptionalChildAllViewModel> viewModel;

    void open(const QString& typeId) {
        viewModel = std::make_unique<BVTradeOptionalChildAllViewModel>(services());
        const auto output = viewModel->transform({typeId, trade.asObservable(), remove.asObservable(), scrollDidEnd.asObservable()});
        bag.insert(output.list.subscribe([this](const QList<BVProductModel>& rows) {
            QStringList ids;
            for (const BVProductModel& row : rows) ids.append(row.id);
            lists.append(ids);
        }));
        bag.insert(output.reloadData.subscribe([this](const rx::Unit&) { ++reloads; }));
        bag.insert(output.updateItemCell.subscribe([this](const auto& cell) { cells.append(cell); }));
        bag.insert(output.pushBuy.subscribe([this](const BVTradeOrderRequest& order) { orders.append(order); }));
        time.flush();
    }
};

TEST_F(WatchlistFixture, TabsShowTheirCategoryOfTheStoresWatchlistWithLiveQuotes) {
    instruments.userProductList().accept({watchlistRow("1", "1"), watchlistRow("2", "4"), watchlistRow("3", "1")});
    open("1");
    EXPECT_EQ(lists.last(), (QStringList{"1", "3"}));
    EXPECT_TRUE(quotes->visibleCodes.isEmpty()) << "the quote codes are emptied at binding";

    BVMarketSocketModel quote;
    quote.quoteCode = "Q3";
    quote.buyPrice = 9;
    quotes->publish(quote);
    quote.quoteCode = "Q2";  // another tab's instrument
    quotes->publish(quote);
    time.flush();
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells[0].first, 1);
    EXPECT_EQ(viewModel->rows().at(1).buyPrice, 9);

    scrollDidEnd.accept({0, 1, 5});
    EXPECT_EQ(quotes->visibleCodes, (QSet<QString>{"Q1", "Q3"}));

    // Written elsewhere, the watchlist reaches the tab at once.
    instruments.userProductList().accept({watchlistRow("3", "1")});
    time.flush();
    EXPECT_EQ(lists.last(), QStringList{"3"});
}

TEST_F(WatchlistFixture, RemoveReloadsIntoTheStoreAndToastsAfterAShortDelay) {
    instruments.userProductList().accept({watchlistRow("1", "1"), watchlistRow("2", "1")});
    session.userModel().accept(BVUserModel());
    open({});
    answer = [](const BVAPI& api) {
        if (api.kind() == BVCase::userProduct)
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{QJsonObject{{"id", "2"}, {"typeid", "1"}, {"hq_prono", "Q2"}}}));
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonValue()));
    };
    remove.accept(0);
    time.flush();
    ASSERT_EQ(requests->sent.size(), 2);
    EXPECT_EQ(requests->sent[0], BVEndpoint::deleteUserProduct("1"));
    EXPECT_EQ(lists.last(), QStringList{"2"});
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(toast->texts(), QStringList{sys::localized("已从自选移除")});

    remove.accept(7);
    time.flush();
    EXPECT_EQ(requests->sent.size(), 2) << "an index past the rows is ignored";

    account.demoAccount().accept("1");
    trade.accept(0);
    time.flush();
    EXPECT_EQ(orders, (QList<BVTradeOrderRequest>{{"2", "Q2", 1}}));
}

TEST_F(WatchlistFixture, PullToRefreshLoadsTheWatchlistAndLoggedOutEmptiesIt) {
    open({});
    answer = [](const BVAPI&) { return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{QJsonObject{{"id", "8"}}})); };
    int ended = 0;
    bag.insert(viewModel->baserefreshOutputs.endHeaderRefreshRespond.asObservable().subscribe([&](const rx::Unit&) { ++ended; }));
    viewModel->baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit{});
    time.flush();
    EXPECT_EQ(instruments.userProductList().value().size(), 1);
    EXPECT_EQ(ended, 1);
    loggedIn = false;
    viewModel->baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit{});
    time.flush();
    EXPECT_TRUE(instruments.userProductList().value().isEmpty());
    EXPECT_EQ(requests->sent.size(), 1) << "logged out, nothing is asked";
}

} // namespace
