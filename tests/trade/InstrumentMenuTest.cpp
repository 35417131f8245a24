#include "network/BVAPI.h"
#include "network/BVPageModel.h"
#include "socket/BVMarketSocketModel.h"
#include "support/JsonText.h"
#include "support/VirtualTime.h"
#include "trade/instrument/BVProductListViewModel.h"
#include "trade/instrument/BVTradeDetailMenuViewController.h"
#include "trade/instrument/BVTradeDetailOptionalViewModel.h"
#include "trade/instrument/BVTradeMenuTableViewCell.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// A category of `total` instruments served 20 a page; every request is counted.
struct FakeCategoryServer {
    int total = 45;
    QString totalText;  // overrides the number when set
    QList<int> pages;   // the pages asked for
    bool failing = false;

    rx::Single<BVPageModel> request(const BVAPI& api) {
        const int page = int(api.body()->value("page").toInteger());
        pages.append(page);
        if (failing) return rx::Single<BVPageModel>::error(rx::Error{"test", 500, "down", {}});
        QJsonArray rows;
        for (int i = (page - 1) * 20; i < std::min(total, page * 20); ++i)
            rows.append(QJsonObject{{"id", QString::number(100 + i)}, {"prono", QStringLiteral("P%1").arg(i)},
                                    {"hq_prono", QStringLiteral("Q%1").arg(i)}, {"jingdu", "2"}});
        const QJsonObject answer{{"total", totalText.isEmpty() ? QString::number(total) : totalText}, {"data", rows}};
        return rx::Single<BVPageModel>::just(BVPageModel(sys::JSON(answer)));
    }
};

struct CategoryList {
    bvtest::VirtualTime time;
    FakeCategoryServer server;
    rx::BehaviorSubject<std::optional<BVMarketSocketModel>> quotes{std::nullopt};
    QSet<QString> temporary;
    BVProductListViewModel vm{{[this](const BVAPI& api) { return server.request(api); }, quotes.asObservable(),
                               [this](const QSet<QString>& codes) { temporary = codes; }, rx::just(QStringLiteral("1"))}};
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<QList<int>> visible;
    QList<BVProductModel> rows;
    int reloads = 0;
    QList<std::pair<int, BVProductModel>> updates;
    QList<BVFooterState> footers;
    rx::DisposeBag bag;

    CategoryList() {
        const auto out = vm.transform({"1", rx::just(QString()), rx::never<rx::Unit>(), rx::never<rx::Unit>(), getData.asObservable(),
                                       visible.asObservable()});
        bag.insert(out.list.drive([this](const QList<BVProductModel>& r) { rows = r; }));
        bag.insert(out.reloadData.drive([this](const rx::Unit&) { ++reloads; }));
        bag.insert(out.updateItemCell.drive([this](const std::pair<int, BVProductModel>& u) { updates.append(u); }));
        bag.insert(vm.refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState s) { footers.append(s); }));
        time.flush();
    }
    void nextPage() {
        vm.refreshInputs.beginFooterRefresh.onNext({});
        time.flush();
    }
};

} // namespace

TEST(InstrumentMenu, CategoryPagesUntilEveryRowHasCome) {
    CategoryList list;
    list.getData.onNext({});
    list.time.flush();
    EXPECT_EQ(list.rows.size(), 20);
    EXPECT_EQ(list.footers.last(), BVFooterState::Default);
    list.nextPage();
    list.nextPage();
    EXPECT_EQ(list.rows.size(), 45);
    EXPECT_EQ(list.footers.last(), BVFooterState::Hidden);  // the third page held 5 rows
    list.nextPage();  // all there: no request
    EXPECT_EQ(list.server.pages, QList<int>({1, 2, 3}));
    EXPECT_EQ(list.rows.size(), 45);
}

TEST(InstrumentMenu, AFailedNextPageSkipsNoPage) {
    CategoryList list;
    list.getData.onNext({});
    list.time.flush();
    list.server.failing = true;
    list.nextPage();
    list.server.failing = false;
    list.nextPage();
    EXPECT_EQ(list.server.pages, QList<int>({1, 2, 2}));
    EXPECT_EQ(list.rows.size(), 40);
}

TEST(InstrumentMenu, FooterOfAFirstPage) {
    struct Case { int rows, total; BVFooterState footer; };
    for (const Case c : {Case{0, 0, BVFooterState::Hidden}, Case{12, 12, BVFooterState::Hidden}, Case{20, 45, BVFooterState::Default},
                         Case{15, 15, BVFooterState::Hidden}, Case{20, 20, BVFooterState::Hidden}})
        EXPECT_EQ(firstPageFooter(c.rows, c.total), c.footer) << c.rows << "/" << c.total;
    CategoryList list;
    list.server.totalText = "many";  // not a number: no further pages
    list.getData.onNext({});
    list.time.flush();
    EXPECT_EQ(list.footers.last(), BVFooterState::Hidden);
    list.nextPage();
    EXPECT_EQ(list.server.pages, QList<int>({1}));
}

TEST(InstrumentMenu, QuotesChangeOneRowAndVisibleRowsSubscribe) {
    CategoryList list;
    list.getData.onNext({});
    list.time.flush();
    BVMarketSocketModel quote;
    quote.prono = "Q3";
    quote.buyPrice = 12.5;
    quote.date = 77;
    list.quotes.onNext(quote);
    quote.prono = "NOT-LISTED";
    list.quotes.onNext(quote);
    list.time.flush();
    ASSERT_EQ(list.updates.size(), 1);
    EXPECT_EQ(list.updates[0].first, 3);
    EXPECT_DOUBLE_EQ(list.rows[3].buyPrice, 12.5);
    EXPECT_FALSE(list.rows[3].originData);
    list.visible.onNext({3, 99, -1});
    EXPECT_EQ(list.temporary, QSet<QString>({"P3"}));
    list.visible.onNext({});
    EXPECT_TRUE(list.temporary.isEmpty());
}

TEST(InstrumentMenu, WatchlistFollowsTheStoreAndASignedOutPullEmptiesIt) {
    bvtest::VirtualTime time;
    rx::BehaviorRelay<QList<BVProductModel>> store{{BVProductModel(bvtest::json(R"({"id":"101","prono":"EURUSD"})"))}};
    int requests = 0;
    BVTradeDetailOptionalViewModel vm{{[&](const BVAPI&) {
                                           ++requests;
                                           return rx::Single<QList<sys::JSON>>::just({});
                                       },
                                       rx::never<std::optional<BVMarketSocketModel>>(), {}, store, rx::just(QString()),
                                       [] { return false; }}};
    const auto out = vm.transform({rx::never<QList<int>>()});
    QList<BVProductModel> rows;
    const auto sub = out.list.drive([&](const QList<BVProductModel>& r) { rows = r; });
    time.flush();
    EXPECT_EQ(rows.size(), 1);
    vm.baseRefreshInputs.beginHeaderRefresh.onNext({});
    time.flush();
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(store.value().isEmpty());
    EXPECT_TRUE(rows.isEmpty());
    sub.dispose();
}

TEST(InstrumentMenu, TabTitlesAndRowPrices) {
    EXPECT_EQ(detailMenuTitles({"A", "B", "C"}, false), QStringList({"B", "C"}));
    EXPECT_EQ(detailMenuTitles({"A", "B", "C"}, true).mid(1), QStringList({"B", "C"}));
    EXPECT_EQ(detailMenuTitles({}, false).size(), 1);  // the watchlist's empty state
    EXPECT_EQ(detailMenuTitles({"A"}, false).size(), 1);
    BVProductModel m(bvtest::json(R"({"jingdu":"2","buy_price":"10.00","buy_close_price":"10.00","sale_price":"9","sell_close_price":"8"})"));
    const BVMenuRowPrice flat = menuRowPrice(m, false);
    EXPECT_EQ(flat.rate, "0.00%");
    EXPECT_EQ(flat.direction, 0);
    const BVMenuRowPrice sell = menuRowPrice(m, true);
    EXPECT_EQ(sell.rate, "+12.50%");
    EXPECT_EQ(sell.direction, 1);
    m.buyClosePrice = 0;
    EXPECT_EQ(menuRowPrice(m, false).rate, "--%");
}
