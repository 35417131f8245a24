// The market lists and the watchlist edit against the simulator on a loopback port: rows from its
// REST answers, quotes handed to the app's quote stream as the stream delivers them.
#include "foundation/BVUserDefaultsKey.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/window/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "simulator/SimServer.h"
#include "socket/BVWebSocketManager.h"
#include "SignedInSimulator.h"
#include "support/TestSupport.h"
#include "trade/market/BVLiveListHost.h"
#include "trade/market/BVMarketCell.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/market/BVTradeMarketHotViewController.h"
#include "trade/market/BVTradeThirdCollectionViewCell.h"
#include "trade/watchlist/BVTradeEditViewModel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

struct MarketOnSimulator : testing::Test {
    bvtest::SignedInSimulator sim;
    std::unique_ptr<kit::Window> window;

    void SetUp() override {
        ASSERT_TRUE(sim.start());
        BVUserDefaults::set(2, BVUserDefaultsKey::tradeDisplayTypeKey);
    }
    void TearDown() override {
        window.reset();
        sim.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    BVTradeMarketHotViewController* openHotList() {
        auto* screen = new BVTradeMarketHotViewController;
        window = std::make_unique<kit::Window>(kit::DeviceProfile::named(QStringLiteral("phone-compact")).value());
        window->setRootViewController(new kit::NavigationController(screen));
        window->makeKeyAndVisible();
        EXPECT_TRUE(bvtest::waitUntil([screen] { return screen->host()->presenter()->rows().size() == 14; }));
        EXPECT_TRUE(bvtest::waitUntil([screen] { return !screen->host()->presenter()->visibleRows().isEmpty(); }));
        return screen;
    }
    static BVMarketSocketModel quoteFor(const BVProductModel& row, double buy) {
        BVMarketSocketModel quote;
        quote.prono = row.hqProno;
        quote.buyPrice = buy;
        quote.salePrice = buy - 0.0001;
        quote.maxPrice = buy;
        quote.minPrice = buy;
        quote.date = 1;
        return quote;
    }
    static void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
};

TEST_F(MarketOnSimulator, QuotesReachOnlyVisibleCellsAndNeverDuringADrag) {
    BVTradeMarketHotViewController* screen = openHotList();
    BVMarketListPresenter* list = screen->host()->presenter();
    const QList<int> visible = list->visibleRows();
    ASSERT_TRUE(visible.contains(0));
    ASSERT_FALSE(visible.contains(13)) << "the small phone shows the first rows only";
    auto& quotes = BVWebSocketManager::shared().quoteSubject;

    const long long before = BVMarketCell::configureCount();
    const BVProductModel first = list->rows().at(0);
    quotes.onNext(quoteFor(first, first.buyPrice + 1));
    ASSERT_TRUE(bvtest::waitUntil([&] { return BVMarketCell::configureCount() == before + 1; }));
    auto* cell = dynamic_cast<BVTradeThirdCollectionViewCell*>(screen->collectionView()->cellForItem(kit::IndexPath(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(list->rows().at(0).buyPrice, first.buyPrice + 1);
    EXPECT_FALSE(list->rows().at(0).originData);

    // Off screen: the rows keep the price, no cell is configured.
    const BVProductModel last = list->rows().at(13);
    quotes.onNext(quoteFor(last, last.buyPrice + 2));
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->rows().at(13).buyPrice == last.buyPrice + 2; }));
    settle();
    EXPECT_EQ(BVMarketCell::configureCount(), before + 1);

    // During a drag nothing is configured; the row still takes the price.
    list->scrollViewWillBeginDragging(screen->collectionView());
    const BVProductModel second = list->rows().at(1);
    quotes.onNext(quoteFor(second, second.buyPrice + 3));
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->rows().at(1).buyPrice == second.buyPrice + 3; }));
    settle();
    EXPECT_EQ(BVMarketCell::configureCount(), before + 1);
    list->scrollViewDidEndDragging(screen->collectionView(), false);
    EXPECT_EQ(BVWebSocketManager::shared().currentSymbols.value().size(), visible.size())
        << "the visible rows' codes are subscribed when the scroll ends";
}

TEST_F(MarketOnSimulator, AddAndRemoveChangeTheUsersWatchlist) {
    BVTradeMarketHotViewController* screen = openHotList();
    const QList<BVProductModel>& rows = screen->host()->presenter()->rows();
    qsizetype index = 0;
    while (index < rows.size() && sim.watchlist().contains(rows.at(index).id)) ++index;
    ASSERT_LT(index, rows.size());
    const QString id = rows.at(index).id;
    screen->host()->addTigger.accept(int(index));
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.watchlist().contains(id); }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return screen->host()->presenter()->rows().at(index).selected == "1"; }));
    screen->host()->removeTigger.accept(int(index));
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.watchlist().contains(id); }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return screen->host()->presenter()->rows().at(index).selected == "0"; }));
}

TEST_F(MarketOnSimulator, EditedWatchlistIsSavedInOneDeleteAndOneSort) {
    const QStringList original = sim.watchlist();
    ASSERT_GE(original.size(), 3);
    QList<BVProductModel> rows;
    for (const QString& id : original) {
        BVProductModel row;
        row.id = id;
        rows.append(row);
    }
    BVTradeEditViewModel viewModel;
    rx::BehaviorRelay<QList<BVProductModel>> data{rows};
    rx::PublishRelay<bool> selectAll;
    rx::PublishRelay<rx::Unit> remove, save;
    int saved = 0;
    rx::DisposeBag bag;
    bag.insert(viewModel.transform({rx::just(original), data.asObservable(), selectAll.asObservable(), remove.asObservable(),
                                    save.asObservable()})
                   .confirmSuccess.subscribe([&](const rx::Unit&) { ++saved; }));
    // The first one removed, the last one pinned to the top.
    rows[0].isSelect = true;
    data.accept(rows);
    remove.accept(rx::Unit{});
    QList<BVProductModel> kept = rows.mid(1);
    for (BVProductModel& row : kept) row.isSelect = false;
    kept.move(kept.size() - 1, 0);
    data.accept(kept);
    save.accept(rx::Unit{});
    ASSERT_TRUE(bvtest::waitUntil([&] { return saved == 1; }));
    QStringList expected;
    for (const BVProductModel& row : kept) expected.append(row.id);
    EXPECT_EQ(sim.watchlist(), expected);
}

} // namespace
