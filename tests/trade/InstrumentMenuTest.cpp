/*
 * Drives the instrument menus, from the paging view models up to pages in a window, against fake
 * requests, a fake quote feed and a virtual clock. Input goes in through subjects, mouse events or
 * notifications; the clock is then moved on by hand, and the checks read the rows, the requests
 * sent and the views. Nothing asynchronous can be expected before that step, so an action without
 * a flush or settle after it has not yet shown its effect. Several tests change process-wide state
 * such as the language, the theme, the instrument store or the token, and put it back at the end.
 */
#include "base/display/ScreenMetrics.h"
#include "base/model/BVListRefresh.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/BVLanguageManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/scroll/ScrollView.h"
#include "kit/controller/Window.h"
#include "kit/theme/Theme.h"
#include "network/BVAPI.h"
#include "network/BVPageModel.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "base/alert/BVErrorView.h"
#include "base/refresh/BVRefreshHeader.h"
#include "socket/BVMarketSocketModel.h"
#include "support/FakeQuoteFeed.h"
#include "support/FakeRequests.h"
#include "support/JsonText.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/instrument/menu/BVProductListHeaderView.h"
#include "trade/instrument/menu/BVProductListViewController.h"
#include "trade/instrument/menu/BVProductListViewModel.h"
#include "trade/instrument/menu/BVTradeDetailMenuViewController.h"
#include "trade/instrument/menu/BVTradeDetailMenuViewModel.h"
#include "trade/instrument/menu/BVTradeDetailOptionalViewController.h"
#include "trade/instrument/menu/BVTradeDetailOptionalViewModel.h"
#include "trade/instrument/page/BVTradeDetailTabStrip.h"
#include "trade/instrument/menu/BVTradeMenuHeaderView.h"
#include "trade/instrument/menu/BVTradeMenuTableViewCell.h"
#include "trade/landscape/BVLeftListViewController.h"
#include "base/model/BVBaseRefresh.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A category of `total` instruments served 20 a page; every request is counted.
struct FakeCategoryServer {
    // The default of 45 splits into pages of 20, 20 and 5, so a test meets two full pages and a
    // short last one.
    int total = 45;
    // Replaces just the reported total; the rows still follow the number above. With "many" and a
    // total of 45, page 1 carries 20 rows and a total that cannot be read.
    QString totalText;  // overrides the number when set
    QList<int> pages;   // the pages asked for
    // Read anew at each request, so a test can fail one load and let the following one through.
    bool failing = false;

    // The page is noted before the failure is decided, so a failed request shows up in the list of
    // pages too.
    rx::Single<sys::JSON> request(const BVAPI& api) {
        const int page = int(api.body()->value("page").toInteger());
        pages.append(page);
        if (failing) return rx::Single<sys::JSON>::error(rx::Error{"test", 500, "down", {}});
        QJsonArray rows;
        // Page 3 of 45 runs from 40 to 44 and gives 5 rows. A page past the end starts above the
        // limit and gives an empty array, still with the total.
        for (int i = (page - 1) * 20; i < std::min(total, page * 20); ++i)
            rows.append(QJsonObject{{"id", QString::number(100 + i)}, {"prono", QStringLiteral("P%1").arg(i)},
                                    {"hq_prono", QStringLiteral("Q%1").arg(i)}, {"jingdu", "2"}});
        // The total travels as text, as does the precision of a row; the view model has to turn it
        // into a number itself.
        const QJsonObject answer{{"total", totalText.isEmpty() ? QString::number(total) : totalText}, {"data", rows}};
        return rx::Single<sys::JSON>::just(sys::JSON(answer));
    }
    // The returned object keeps a plain pointer to this server, so the server must stay in place
    // and outlive the requests. Don't copy or move a server after this call and expect the
    // counters to follow.
    std::shared_ptr<bvtest::FakeRequests> requests() {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        fake->respond = [this](const BVAPI& api) { return std::optional(request(api)); };
        return fake;
    }
};

// The order of the members matters: the view model's initialiser uses the server and the quote
// feed, so they stand before it. The bag stands last and is destroyed first, which ends the
// subscriptions while the lists they write to still exist.
struct CategoryList {
    bvtest::VirtualTime time;
    FakeCategoryServer server;
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    BVProductListViewModel vm{{server.requests(), quotes, rx::just(QStringLiteral("1"))}};
    // The one load trigger of this harness besides the header and footer inputs of the view model,
    // since the filter and retry streams never fire.
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<QList<int>> visible;
    QList<BVProductModel> rows;
    int reloads = 0;
    QList<std::pair<int, BVProductModel>> updates;
    QList<BVFooterState> footers;
    rx::DisposeBag bag;

    // Subscribes to the outputs before any load is asked for, so that no emission of the first
    // page is missed.
    CategoryList() {
        const auto out = vm.transform({"1", rx::just(QString()), rx::never<rx::Unit>(), rx::never<rx::Unit>(), getData.asObservable(),
                                       visible.asObservable()});
        bag.insert(out.list.drive([this](const QList<BVProductModel>& r) { rows = r; }));
        bag.insert(out.reloadData.drive([this](const rx::Unit&) { ++reloads; }));
        bag.insert(out.updateItemCell.drive([this](const std::pair<int, BVProductModel>& u) { updates.append(u); }));
        bag.insert(vm.refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState s) { footers.append(s); }));
        // Lets whatever the subscriptions emit at the start arrive now, before the test body acts.
        time.flush();
    }
    // Asks as the list's footer does. Whether a request follows is up to the view model, which is
    // what the paging tests look at.
    void nextPage() {
        vm.refreshInputs.beginFooterRefresh.onNext({});
        time.flush();
    }
};

} // namespace

TEST(InstrumentMenu, CategoryPagesUntilEveryRowHasCome) {
    CategoryList list;
    // The first load: page 1 of 45, which leaves 25 rows to come and so a footer that still offers
    // more.
    list.getData.onNext({});
    list.time.flush();
    EXPECT_EQ(list.rows.size(), 20);
    EXPECT_EQ(list.footers.last(), BVFooterState::Default);
    list.nextPage();
    list.nextPage();
    // 20 + 20 + 5: further pages are appended to the rows already there and do not replace them.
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
    // Page 1 is in by now, so the failure hits page 2.
    list.server.failing = true;
    list.nextPage();
    list.server.failing = false;
    list.nextPage();
    // Page 2 is asked for twice: the page number moves on with a successful answer, not with the
    // request. If it moved with the request, the second try would ask for page 3 and rows 20 to 39
    // would never come.
    EXPECT_EQ(list.server.pages, QList<int>({1, 2, 2}));
    EXPECT_EQ(list.rows.size(), 40);
}

TEST(InstrumentMenu, FooterOfAFirstPage) {
    // The rows received, the total reported and the footer expected. 20 of 20 is the telling case:
    // a full page alone does not mean that more follows, the total decides. With 20 of 45 there
    // are 25 left, so the footer stays in use.
    struct Case { int rows, total; BVFooterState footer; };
    for (const Case c : {Case{0, 0, BVFooterState::Hidden}, Case{12, 12, BVFooterState::Hidden}, Case{20, 45, BVFooterState::Default},
                         Case{15, 15, BVFooterState::Hidden}, Case{20, 20, BVFooterState::Hidden}})
        EXPECT_EQ(footerAfterFirstPage(c.rows, c.total, BVFooterState::Hidden), c.footer) << c.rows << "/" << c.total;
    CategoryList list;
    // The server still holds 45 instruments, so page 1 comes with 20 rows, and it is the
    // unreadable total alone that ends the paging.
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
    // Quotes are matched by the quote code (hq_prono), which for the row at index 3 is Q3, while
    // its product code is P3. The different letters keep the two from being mixed up unnoticed.
    quote.quoteCode = "Q3";
    quote.buyPrice = 12.5;
    quote.date = 77;
    list.quotes->publish(quote);
    // The same figures under a code that no row has; this one must be dropped without an update.
    quote.quoteCode = "NOT-LISTED";
    list.quotes->publish(quote);
    list.time.flush();
    ASSERT_EQ(list.updates.size(), 1);
    // The update names the row's index, so the table can redraw one cell and need not reload.
    EXPECT_EQ(list.updates[0].first, 3);
    EXPECT_DOUBLE_EQ(list.rows[3].buyPrice, 12.5);
    // The row that took the quote is also the one whose originData must be false afterwards.
    EXPECT_FALSE(list.rows[3].originData);
    // The list has 20 rows, so 99 and -1 point outside it and must be passed over without harm.
    // Index 3 gives P3: the subscription goes by product code, although quotes come back under the
    // quote code.
    list.visible.onNext({3, 99, -1});
    EXPECT_EQ(list.quotes->temporaryCodes, QSet<QString>({"P3"}));
    // The visible rows replace the earlier set and are not added to it, so an empty list ends the
    // temporary subscription.
    list.visible.onNext({});
    EXPECT_TRUE(list.quotes->temporaryCodes.isEmpty());
}

// A new country or demo flag alone asks for nothing; each load then asks with the category, the
// country and the demo flag of its moment, the first-page kinds for page 1 and a further page for
// the next one.
TEST(InstrumentMenu, TheCountryAloneLoadsNothingAndEachLoadAsksWithTheQueryOfItsMoment) {
    bvtest::VirtualTime time;
    FakeCategoryServer server;
    // Kept under a name because this test reads the bodies that were sent, not just the page
    // numbers.
    const auto requests = server.requests();
    // A relay holds a current value from the start, here "0", whereas the country below is a plain
    // subject and has no value until the test sends one.
    rx::BehaviorRelay<QString> demo{QStringLiteral("0")};
    BVProductListViewModel vm{{requests, std::make_shared<bvtest::FakeQuoteFeed>(), demo.asObservable()}};
    rx::PublishSubject<QString> country;
    rx::PublishSubject<rx::Unit> refreshCategory, reload, getData;
    const auto out = vm.transform({"7", country.asObservable(), refreshCategory.asObservable(), reload.asObservable(),
                                   getData.asObservable(), rx::never<QList<int>>()});
    // The rows don't matter here; the subscription gives the list output a consumer.
    const auto sub = out.list.drive([](const QList<BVProductModel>&) {});
    time.flush();
    country.onNext(QStringLiteral("GB"));
    demo.accept(QStringLiteral("1"));
    time.flush();
    // Both the country and the demo flag have changed and the clock has run, yet no request is
    // out. Were a change to load by itself, opening a page would ask more than once.
    EXPECT_TRUE(requests->sent.isEmpty());

    getData.onNext({});
    time.flush();
    ASSERT_EQ(requests->count(BVCase::protocolList), 1);
    // The whole body is compared, so an added or missing field fails as well. The flag is "1", the
    // value of the moment, not the "0" the view model was built with. Page and page size are
    // numbers, the rest is text.
    EXPECT_EQ(requests->lastBody(BVCase::protocolList),
              (QJsonObject{{"is_hot", "0"}, {"typeid", "7"}, {"country", "GB"}, {"industry", ""}, {"keywords", ""}, {"moni", "1"},
                           {"page", 1}, {"nums", 20}}));

    // One way to load, together with the country and demo flag that are set just before it and the
    // page it must ask for.
    struct Step {
        const char* load;
        std::function<void()> fire;
        QString country;
        QString demo;
        int page;
    };
    // The order counts, as all steps run on one view model. The three first-page loads come first,
    // so page 1 is the last one loaded when the final step fires, and it must ask for page 2.
    const Step steps[] = {
        {"filter change", [&] { refreshCategory.onNext({}); }, "US", "1", 1},
        {"retry", [&] { reload.onNext({}); }, "US", "0", 1},
        {"pull-down", [&] { vm.refreshInputs.beginHeaderRefresh.onNext({}); }, "", "0", 1},
        {"next page", [&] { vm.refreshInputs.beginFooterRefresh.onNext({}); }, "", "1", 2},
    };
    // Starts at 1 for the load made above; the count goes up by one for each step that fires.
    int sent = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.load);
        country.onNext(step.country);
        demo.accept(step.demo);
        // The changed query gets time to act before the trigger is fired, so a load caused by the
        // change alone would be caught by the next check.
        time.flush();
        EXPECT_EQ(requests->count(BVCase::protocolList), sent) << "a changed query alone loads nothing";
        step.fire();
        time.flush();
        ASSERT_EQ(requests->count(BVCase::protocolList), ++sent);
        const QJsonObject body = requests->lastBody(BVCase::protocolList);
        EXPECT_EQ(body.value("country").toString(), step.country);
        EXPECT_EQ(body.value("moni").toString(), step.demo);
        EXPECT_EQ(body.value("typeid").toString(), "7");
        EXPECT_EQ(body.value("page").toInt(), step.page);
    }
    sub.dispose();
}

// Two first pages asked for in quick succession: only the second answer fills the list, also
// when the first one comes last.
TEST(InstrumentMenu, OnlyTheNewestFirstPageFillsTheList) {
    bvtest::VirtualTime time;
    // One subject for each request, in the order asked. The test answers them by hand and so can
    // let the later request finish first.
    std::vector<std::shared_ptr<rx::PublishSubject<sys::JSON>>> waiting;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->respond = [&waiting](const BVAPI&) {
        waiting.push_back(std::make_shared<rx::PublishSubject<sys::JSON>>());
        // A Single needs exactly one value and then completion; take(1) completes the stream as
        // soon as the first value is in.
        return std::optional(waiting.back()->asObservable().take(1).asSingle());
    };
    BVProductListViewModel vm{{requests, std::make_shared<bvtest::FakeQuoteFeed>(), rx::just(QStringLiteral("0"))}};
    rx::PublishSubject<rx::Unit> getData;
    const auto out = vm.transform({"7", rx::just(QString()), rx::never<rx::Unit>(), rx::never<rx::Unit>(), getData.asObservable(),
                                   rx::never<QList<int>>()});
    QList<BVProductModel> rows;
    int reloads = 0;
    const auto a = out.list.drive([&](const QList<BVProductModel>& r) { rows = r; });
    const auto b = out.reloadData.drive([&](const rx::Unit&) { ++reloads; });
    time.flush();
    // Taken after a flush, so that reloads emitted by the subscriptions themselves are not counted
    // as answers.
    const int reloadsBefore = reloads;
    // No flush between the two, so the second load is asked for while the first is still
    // unanswered.
    getData.onNext({});
    getData.onNext({});
    time.flush();
    ASSERT_EQ(waiting.size(), 2u);
    const auto page = [](const char* code) {
        return sys::JSON(QJsonObject{{"total", "1"}, {"data", QJsonArray{QJsonObject{{"id", "1"}, {"prono", code}, {"hq_prono", code}}}}});
    };
    // The newer request answers first. The older answer then arrives last and would overwrite the
    // list if the view model simply took whatever came.
    waiting[1]->onNext(page("SECOND"));
    waiting[1]->onCompleted();
    waiting[0]->onNext(page("FIRST"));
    waiting[0]->onCompleted();
    time.flush();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().productCode, "SECOND");
    // One reload for two answers: the outdated one must not even cause a redraw.
    EXPECT_EQ(reloads, reloadsBefore + 1);
    // The subscriptions write to local variables, so they are ended before those go out of scope.
    a.dispose();
    b.dispose();
}

TEST(InstrumentMenu, WatchlistFollowsTheStoreAndASignedOutPullEmptiesIt) {
    bvtest::VirtualTime time;
    // The watchlist's rows live in this relay and not in the view model, so the test can read the
    // outcome from the relay as well as from the output.
    rx::BehaviorRelay<QList<BVProductModel>> store{{BVProductModel(bvtest::json(R"({"id":"101","prono":"EURUSD"})"))}};
    auto requests = std::make_shared<bvtest::FakeRequests>();
    // The last service tells whether the user is signed in. It is a function, so it is asked when
    // needed; here it says no.
    BVTradeDetailOptionalViewModel vm{{requests, std::make_shared<bvtest::FakeQuoteFeed>(), store, rx::just(QString()),
                                       [] { return false; }}};
    const auto out = vm.transform({rx::never<QList<int>>()});
    QList<BVProductModel> rows;
    const auto sub = out.list.drive([&](const QList<BVProductModel>& r) { rows = r; });
    time.flush();
    EXPECT_EQ(rows.size(), 1);
    vm.baseRefreshInputs.beginHeaderRefresh.onNext({});
    time.flush();
    // Signed out there is no account to ask for, so the pull sends nothing and clears the store;
    // the rows follow because they are drawn from it.
    EXPECT_TRUE(requests->sent.isEmpty());
    EXPECT_TRUE(store.value().isEmpty());
    EXPECT_TRUE(rows.isEmpty());
    sub.dispose();
}

// Signed in, a pull on the watchlist page asks for the user's instruments of the account in use
// ({"moni"}) and shows them through the store; a failed pull keeps the store and the rows.
TEST(InstrumentMenuPage, ASignedInPullAsksForTheAccountsWatchlistAndAFailureKeepsIt) {
    bvtest::VirtualTime time;
    rx::BehaviorRelay<QList<BVProductModel>> store{{BVProductModel(bvtest::json(R"({"id":"101","prono":"EURUSD","hq_prono":"EURUSD"})"))}};
    auto requests = std::make_shared<bvtest::FakeRequests>();
    // This answer is a bare array, unlike the category list, which wraps its rows in an object
    // with a total. There is no paging here.
    requests->answers[BVCase::userProduct] = sys::JSON(QJsonArray{QJsonObject{{"id", "7"}, {"prono", "XAU"}, {"hq_prono", "XAU"}},
                                                                   QJsonObject{{"id", "8"}, {"prono", "OIL"}, {"hq_prono", "OIL"}}});
    auto vm = std::make_shared<BVTradeDetailOptionalViewModel>(BVTradeDetailOptionalViewModel::Services{
        requests, std::make_shared<bvtest::FakeQuoteFeed>(), store, rx::just(QStringLiteral("1")), [] { return true; }});
    kit::Window window;
    auto* page = new BVTradeDetailOptionalViewController(vm);
    window.setRootViewController(page);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    time.flush();
    ASSERT_EQ(page->dataSource.size(), 1);
    EXPECT_TRUE(requests->sent.isEmpty()) << "the page shows the store's list without asking";
    // The gesture hands back the milliseconds it needs, and both the virtual clock and Qt's event
    // queue are moved on with it. The 2000 afterwards give the header time to start the refresh
    // and to close again.
    const auto pull = [&] {
        kit::TableView* table = page->tableView();
        bvtest::pullDown(&window, table->convertRect(table->bounds(), nullptr), [&](int ms) {
            time.scheduler->advanceBy(std::chrono::milliseconds(ms));
            QCoreApplication::processEvents();
        });
        time.scheduler->advanceBy(std::chrono::milliseconds(2000));
        window.layoutIfNeeded();
    };
    pull();
    ASSERT_EQ(requests->count(BVCase::userProduct), 1);
    EXPECT_EQ(requests->lastBody(BVCase::userProduct), (QJsonObject{{"moni", "1"}}));
    // Two and not three: the answer replaces the store's list, so EURUSD, which the answer does
    // not hold, is gone.
    ASSERT_EQ(store.value().size(), 2);
    EXPECT_EQ(store.value().first().productCode, "XAU");
    EXPECT_EQ(page->dataSource.size(), 2);
    EXPECT_EQ(page->tableView()->numberOfRows(0), 2);

    // From here on the same request fails; the second pull must still be sent, and must still end
    // the header's refresh.
    requests->fail(BVCase::userProduct);
    pull();
    EXPECT_EQ(requests->count(BVCase::userProduct), 2);
    EXPECT_EQ(store.value().size(), 2) << "a failure changes nothing";
    EXPECT_EQ(page->tableView()->numberOfRows(0), 2);
    EXPECT_FALSE(page->refreshHeader()->isRefreshing()) << "the pull ends";
}

TEST(InstrumentMenu, TabTitlesAndRowPrices) {
    // Signed out, the first title is left out and the tabs begin with the second category.
    EXPECT_EQ(detailMenuTitles({"A", "B", "C"}, false), QStringList({"B", "C"}));
    // Signed in, one title stands in the first place. It is skipped by mid(1) because its text
    // depends on the language.
    EXPECT_EQ(detailMenuTitles({"A", "B", "C"}, true).mid(1), QStringList({"B", "C"}));
    EXPECT_EQ(detailMenuTitles({}, false).size(), 1);  // the watchlist's empty state
    // With just the first category there is still one title, as with an empty list, so the strip
    // is not left without a tab.
    EXPECT_EQ(detailMenuTitles({"A"}, false).size(), 1);
    // Buy and sell are given different pairs so that the flag's effect shows: 10.00 against a
    // close of 10.00, and 9 against a close of 8.
    BVProductModel m(bvtest::json(R"({"jingdu":"2","buy_price":"10.00","buy_close_price":"10.00","sale_price":"9","sell_close_price":"8"})"));
    const BVMenuRowPrice flat = menuRowPrice(m, false);
    EXPECT_EQ(flat.rate, "0.00%");
    EXPECT_EQ(flat.direction, 0);
    const BVMenuRowPrice sell = menuRowPrice(m, true);
    // (9 - 8) / 8 = 0.125, shown with a plus sign and two decimals; the direction is 1 for a rise
    // and 0 for no change.
    EXPECT_EQ(sell.rate, "+12.50%");
    EXPECT_EQ(sell.direction, 1);
    // A close of zero cannot be divided by, so dashes take the place of a rate.
    m.buyClosePrice = 0;
    EXPECT_EQ(menuRowPrice(m, false).rate, "--%");
}

namespace {

// Each region gets the same text as id and code, so a check on countryID() or on the request's
// country holds whichever of the two is used.
BVProductCategoryModel menuCategory(const QString& id, const QString& name, const QStringList& regions = {}) {
    BVProductCategoryModel category;
    category.id = id;
    category.name = name;
    for (const QString& region : regions) {
        BVProductCategoryCountryModel r;
        r.id = region;
        r.name = "Region " + region;
        r.code = region;
        category.country.append(r);
    }
    return category;
}

// The instrument page's menu over categories A, B and C, its search answered by a fake server that
// finds EURUSD and GBPUSD for any text but "none".
class SwitchMenu : public ::testing::Test {
protected:
    bvtest::VirtualTime time;
    // The search texts that reached the server, in order; a text answered without a request does
    // not appear here.
    QStringList searched;
    // Read while the fixture is being built, before SetUp() replaces the categories, so that
    // TearDown() can put back what was there.
    std::optional<QList<BVProductCategoryModel>> saved = BVInstrumentStore::shared().productCategories();
    std::unique_ptr<BVTradeDetailMenuViewController> menu;

    // The categories and the token must be in place before the menu is created, since its tabs
    // depend on both.
    void SetUp() override {
        BVInstrumentStore::shared().productCategories() =
            QList<BVProductCategoryModel>{menuCategory("1", "A"), menuCategory("2", "B", {"21", "22"}), menuCategory("3", "C")};
        BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
        auto server = std::make_shared<bvtest::FakeRequests>();
        // The handler writes to the fixture's list, so the fixture must outlive the requests;
        // gtest keeps it alive until after TearDown().
        server->respond = [this](const BVAPI& api) {
            const QString text = api.body()->value("keywords").toString();
            searched.append(text);
            QJsonArray rows;
            if (text != "none")
                for (const char* code : {"EURUSD", "GBPUSD"})
                    rows.append(QJsonObject{{"id", QString("id-") + code}, {"prono", code}, {"jingdu", "5"}});
            return std::optional(rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"total", QString::number(rows.size())}, {"data", rows}})));
        };
        auto search = std::make_shared<BVTradeDetailMenuViewModel>(server, rx::just(QStringLiteral("0")));
        menu = std::make_unique<BVTradeDetailMenuViewController>(search);
        // The second of the two results, so the mark is expected on row 1 and cannot be confused
        // with a default of row 0.
        menu->productCode = "GBPUSD";
    }
    // The menu goes first, while the store still holds the categories it was built on; the shared
    // state is restored afterwards.
    void TearDown() override {
        menu.reset();
        BVInstrumentStore::shared().productCategories() = saved;
        BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
        // Objects given to deleteLater() wait for an event loop, and none runs between tests.
        // Sending the pending delete events here frees them before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Sets the text directly without key strokes, then lets the virtual clock run so that any wait
    // before the search is over.
    void type(const QString& text) {
        menu->searchView()->searchText.accept(text);
        time.flush();
    }
};

} // namespace

TEST_F(SwitchMenu, TabsAndPagesSignedOutThenSignedIn) {
    menu->view();
    time.flush();
    // Category A has no tab, so the page at index 0 belongs to category 2. The checks below
    // confirm that titles and pages are shifted alike.
    EXPECT_EQ(menu->titles(), QStringList({"B", "C"}));
    auto* first = dynamic_cast<BVProductListViewController*>(menu->listAt(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->typeId.value_or(QString()), "2");
    EXPECT_EQ(first->countryID(), "21");  // its region tabs start on the first region

    // Signing in while the menu exists: the watchlist becomes the first tab, the pages follow.
    BVUserDefaults::set(QStringLiteral("token"), BVUserDefaultsKey::token);
    // Posted twice on purpose: a repeated sign-in must not add a second watchlist tab.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    EXPECT_EQ(menu->titles(), QStringList({sys::localized(QStringLiteral("自选")), "B", "C"}));
    EXPECT_EQ(menu->segmentedView()->titles(), menu->titles());
    EXPECT_TRUE(dynamic_cast<BVTradeDetailOptionalViewController*>(menu->listAt(0)));
    // The watchlist has pushed category 2 from index 0 to index 1; a page kept under its old index
    // would show the wrong category here.
    auto* second = dynamic_cast<BVProductListViewController*>(menu->listAt(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->typeId.value_or(QString()), "2");
}

TEST_F(SwitchMenu, SearchCoversTheTabsMarksThePageInstrumentAndSwitches) {
    menu->view();
    time.flush();
    kit::TableView* results = menu->searchTableView();
    EXPECT_TRUE(results->isHidden());
    EXPECT_TRUE(searched.isEmpty());  // an empty box asks nothing

    type("usd");
    EXPECT_FALSE(results->isHidden());
    EXPECT_EQ(searched, QStringList({"usd"}));
    ASSERT_EQ(menu->searchResults().size(), 2);
    // The rows as the table asks for them.
    const auto mark = [&](int row) {
        // Asks the data source and not the table, so the row is produced through the code that
        // sets the mark. A cell of another type counts as unmarked.
        auto* cell = dynamic_cast<BVTradeMenuTableViewCell*>(results->dataSource()->cellForRow(results, {0, row}));
        return cell && cell->isCheck();
    };
    EXPECT_FALSE(mark(0));
    EXPECT_TRUE(mark(1));
    menu->productCode = "EURUSD";  // the page switched; the menu is shown again
    // Changing the code alone is not taken to be enough; this call brings the marks in line with
    // it.
    menu->refreshCurrentInstrument();
    EXPECT_TRUE(mark(0));
    EXPECT_FALSE(mark(1));

    QVariantMap picked;
    rx::DisposeBag bag;
    // The handler keeps the last notification's data, and the bag ends the observation before the
    // captured map is gone.
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::productDetailSwitch, [&](const sys::Notification& n) { picked = n.userInfo; }, bag);
    menu->chooseSearchResult(1);
    EXPECT_EQ(picked, (QVariantMap{{"id", "id-GBPUSD"}, {"prono", "GBPUSD"}}));
    menu->chooseSearchResult(5);  // beyond the results: nothing
    // The earlier choice is still there, so an index beyond the two results sent no other
    // instrument.
    EXPECT_EQ(picked.value("prono"), "GBPUSD");

    type("none");
    EXPECT_TRUE(menu->searchResults().isEmpty());
    EXPECT_TRUE(kit::EmptyState::of(results)->isShown());
    // Clearing the box hides the results without a request: the list of searches below still ends
    // with "none".
    type("");
    EXPECT_TRUE(results->isHidden());
    EXPECT_EQ(searched, QStringList({"usd", "none"}));
}

// The menu in a window of either direction: the search box stands 16 from the leading edge and the
// switch button at the trailing side, beyond the box's end.
TEST_F(SwitchMenu, TheSearchBoxLeadsAndTheSwitchButtonTrailsInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        bvtest::LanguageWindow shown(language);
        // A menu of its own is built after the language is set; the fixture's menu was created
        // before that.
        auto* panel = new BVTradeDetailMenuViewController(std::make_shared<BVTradeDetailMenuViewModel>(
            std::make_shared<bvtest::FakeRequests>(), rx::just(QStringLiteral("0"))));
        shown.window.setRootViewController(panel);
        shown.window.layoutIfNeeded();
        time.flush();
        const double width = panel->view()->bounds().width();
        const QRectF box = static_cast<kit::View*>(panel->searchView())->frame();
        const QRectF button = static_cast<kit::View*>(panel->switchButton())->frame();
        EXPECT_NEAR(shown.fromLeading(box, width), scaledToWidth(16), 0.5);
        // The box ends 48 (scaled) before the trailing edge, and that space is left for the
        // button.
        EXPECT_NEAR(shown.fromTrailing(box, width), scaledToWidth(48), 0.5);
        // Both sides are measured from the leading edge. In a width of 375 with 48 left over, the
        // box ends at 327 and the button must start there or later, in either direction.
        EXPECT_GE(shown.fromLeading(button, width), width - shown.fromTrailing(box, width)) << "the button is beyond the box's end";
    }
}

// A region the app has no flag for shows its chip without one, and nothing reaches the console.
TEST(InstrumentMenuRegions, ARegionWithoutAFlagPrintsNothing) {
    bvtest::VirtualTime time;
    // Qt takes a plain function as message handler, so the lambda can capture nothing and reaches
    // the list because it is static. Being static, it is cleared first in case the test is
    // repeated.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        // In Qt's enum the info type has a higher number than warning, critical and fatal, so info
        // messages are collected too; just debug output is left out.
        if (type >= QtWarningMsg) warnings.append(text);
    });
    BVProductListViewController page;
    page.categoryModel = menuCategory("2", "B", {"region-without-flag-1", "region-without-flag-2"});
    page.view();
    // Put back before the checks, so the handler covers no more than the building of the page.
    qInstallMessageHandler(previous);
    EXPECT_EQ(page.headerView()->chips().size(), 2u);
    // Other messages are allowed; the test fails just on the one about a missing image.
    for (const QString& line : warnings) EXPECT_FALSE(line.contains("Image asset not found")) << line.toStdString();
}

TEST(InstrumentMenuRegions, TabsNarrowClearAndNarrowAgainOnBothMenus) {
    bvtest::VirtualTime time;
    BVProductListViewController portrait;
    BVLeftListViewController landscape;
    // The landscape page derives from the portrait one, so both go through the same steps by way
    // of the base class.
    for (BVProductListViewController* page : std::initializer_list<BVProductListViewController*>{&portrait, &landscape}) {
        page->categoryModel = menuCategory("2", "B", {"11", "12", "13"});
        page->view();
        BVProductListHeaderView* tabs = page->headerView();
        EXPECT_EQ(tabs->titles().size(), 3);
        EXPECT_EQ(tabs->selectedIndex(), 0);
        EXPECT_EQ(page->countryID(), "11");  // the first request is narrowed already
        struct Step {
            int tap;
            int selected;
            const char* country;
        };
        // Starting with tab 0 selected: a tap on it clears the choice, a tap on 1 selects 12, and
        // a second tap on 1 clears again. Without a choice the country is empty, which means all
        // regions.
        for (const Step& s : {Step{0, BVProductListHeaderView::noSelection, ""}, Step{1, 1, "12"},
                              Step{1, BVProductListHeaderView::noSelection, ""}}) {
            tabs->didSelectItem(s.tap);
            EXPECT_EQ(tabs->selectedIndex(), s.selected) << s.tap;
            EXPECT_EQ(page->countryID(), s.country) << s.tap;
        }
    }
    // The header's real height is known only after a layout, so the page gets a size first and is
    // then compared with the calculated height.
    portrait.view()->setFrame(QRectF(0, 0, 375, 600));
    portrait.view()->layoutIfNeeded();
    EXPECT_NEAR(portrait.headerView()->height(), BVProductListViewController::headerHeight(portrait.categoryModel), 1);
    EXPECT_GT(BVProductListViewController::headerHeight(portrait.categoryModel), BVLeftListViewController::headerHeight(portrait.categoryModel));

    BVProductListViewController plain;
    plain.categoryModel = menuCategory("3", "C");
    plain.view();
    EXPECT_EQ(plain.countryID(), "");
    // A category without regions gets 0.01 and not zero, and a header without chips.
    EXPECT_DOUBLE_EQ(BVProductListViewController::headerHeight(plain.categoryModel), 0.01);
    EXPECT_TRUE(plain.headerView()->chips().empty());
}

// The menu's category strip on a phone holds more titles than its width: a selected title beyond
// the end (a swipe to "Stocks", or a tap) scrolls into sight whole instead of being cut at the edge;
// a sideways drag moves the titles without selecting, and the strip then takes taps where the
// titles are drawn. Right to left, the same from the other side.
TEST(InstrumentMenuStrip, TitlesBeyondTheWidthScrollIntoSightAndDrag) {
    const QStringList titles{"Watchlist", "Forex", "Energy", "Metals", "Indices", "Stocks", "Crypto"};
    for (bool rtl : {false, true}) {
        // Set before the window and the strip are created, so that they are built in the right
        // direction.
        BVLanguageManager::shared().setLanguage(QLatin1String(rtl ? "ar" : "en"));
        kit::Window window;
        auto* root = new kit::ViewController;
        window.setRootViewController(root);
        window.makeKeyAndVisible();
        auto* strip = new BVTradeDetailTabStrip;
        root->view()->addSubview(strip);
        strip->setFrame({0, 100, 285, 40});
        strip->setTitles(titles);
        // -1 stands for no tap, since 0 is a valid index.
        int tapped = -1;
        strip->onTap = [&tapped](int index) { tapped = index; };
        window.layoutIfNeeded();
        // The frames are taken as the strip shows them, scrolling included, and both edges must
        // lie inside. Half a point is allowed for rounding.
        const auto inSight = [strip](int index) {
            const QRectF item = strip->itemFrames().at(index);
            return item.left() >= -0.5 && item.right() <= strip->bounds().width() + 0.5;
        };
        EXPECT_TRUE(inSight(0)) << rtl;
        // If all titles fitted, the scrolling checks would pass without anything having scrolled.
        ASSERT_FALSE(inSight(5)) << rtl << ": the strip must be too narrow for this test";

        strip->selectItem(5);  // as a swipe of the pages selects it
        EXPECT_TRUE(inSight(5)) << rtl;
        // Selecting from code must not report a tap; otherwise a swipe of the pages would come
        // back to them as a choice by the user.
        EXPECT_EQ(tapped, -1);

        strip->selectItem(0);
        EXPECT_TRUE(inSight(0)) << rtl;
        const QRectF before = strip->itemFrames().at(6);
        // Both drags cover 200 points towards the hidden titles: left to right from 225 to 25,
        // right to left from 60 to 260.
        const QPointF from = strip->convertPoint({rtl ? 60.0 : 225.0, 20}, nullptr);
        const QPointF to = strip->convertPoint({rtl ? 260.0 : 25.0, 20}, nullptr);
        bvtest::mouse(&window, QEvent::MouseButtonPress, from);
        // Ten moves of 20 points, since a press and a release alone would give the strip no
        // movement to follow.
        for (int i = 1; i <= 10; ++i) bvtest::mouse(&window, QEvent::MouseMove, from + (to - from) * i / 10.0);
        bvtest::mouse(&window, QEvent::MouseButtonRelease, to);
        EXPECT_EQ(tapped, -1) << rtl << ": a drag selects nothing";
        EXPECT_EQ(strip->selectedIndex(), 0);
        EXPECT_TRUE(inSight(6)) << rtl << ": the drag reached the end";
        EXPECT_NE(strip->itemFrames().at(6), before);

        // Read after the drag, so the tap lands where the title is now; a strip that still used
        // the unscrolled places would report another index or none.
        const QRectF crypto = strip->itemFrames().at(6);
        bvtest::tap(&window, strip->convertRect(crypto, nullptr).center());
        EXPECT_EQ(tapped, 6) << rtl;
        EXPECT_EQ(strip->selectedIndex(), 6);
        EXPECT_TRUE(inSight(6)) << rtl;
    }
    // The language is shared by the whole process, so later tests need it back.
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// One category page of the menu in a window: a tapped region tab comes to the middle of its strip
// and narrows the list's request; a tapped row announces its instrument without moving the mark,
// which follows only the page's own announcement.
TEST(InstrumentMenuPage, TabsCentreRowsAnnounceAndTheMarkFollowsThePage) {
    bvtest::VirtualTime time;
    FakeCategoryServer server;
    // Five rows fit on one page, so no further page mixes into the recorded countries.
    server.total = 5;
    QStringList countries;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->respond = [&](const BVAPI& api) {
        countries.append(api.body()->value("country").toString());
        return std::optional(server.request(api));
    };
    auto quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    kit::Window window;
    auto* page = new BVProductListViewController(std::make_shared<BVProductListViewModel>(
        BVProductListViewModel::Services{requests, quotes, rx::just(QStringLiteral("1"))}));
    QStringList regions;
    // Nine regions, 31 to 39, enough to overflow the strip; the tab at index i has the code 31 +
    // i.
    for (int i = 0; i < 9; ++i) regions.append(QString::number(31 + i));
    page->categoryModel = menuCategory("2", "B", regions);
    page->productCode = "P1";
    window.setRootViewController(page);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    time.flush();
    ASSERT_EQ(page->dataSource.size(), 5);
    // One request, already narrowed to the first region; there is no earlier one without a
    // country.
    EXPECT_EQ(countries, QStringList({"31"}));

    BVProductListHeaderView* tabs = page->headerView();
    // The chip's place inside the scrolled content; the strip's offset has to be subtracted to get
    // its place on the screen.
    const auto chipCentre = [&](int i) { return tabs->chips()[std::size_t(i)]->frame().center().x(); };
    kit::ScrollView* strip = tabs->findChild<kit::ScrollView*>();
    ASSERT_TRUE(strip);
    ASSERT_GT(strip->contentSize().width(), strip->bounds().width()) << "the strip must be too narrow for this test";
    struct Step {
        int tab;
        const char* country;
        const char* where;  // "middle" or "start"
    };
    // Tab 0 starts chosen; tab 3 comes to the middle, a second tap clears it, and tab 1 cannot come
    // further than the strip's start.
    for (const Step& s : {Step{3, "34", "middle"}, Step{3, "", "middle"}, Step{1, "32", "start"}}) {
        kit::Button* chip = tabs->chips()[std::size_t(s.tab)];
        const QPointF at = chip->convertRect(chip->bounds(), nullptr).center();
        // The tap goes through the window at a screen position, so a chip scrolled out of sight
        // could not be hit. This also makes the order of the steps matter.
        ASSERT_TRUE(at.x() > 0 && at.x() < 375) << s.tab << " must be in sight";
        bvtest::tap(&window, at);
        time.scheduler->advanceBy(std::chrono::milliseconds(1000));  // the strip's scroll
        window.layoutIfNeeded();
        EXPECT_EQ(countries.last(), s.country) << s.tab;
        const double offset = strip->contentOffset().x();
        if (std::string(s.where) == "middle")
            EXPECT_NEAR(chipCentre(s.tab) - offset, strip->bounds().width() / 2, 1) << s.tab;
        else
            EXPECT_NEAR(offset, 0, 1) << s.tab;
    }
    // The first load plus one for each of the three taps: clearing a tab loads again just as
    // choosing one does.
    EXPECT_EQ(countries.size(), 4);

    kit::TableView* table = page->tableView();
    // Rows for which the table gives no cell are skipped, so the result speaks for the rows that
    // have one.
    const auto marked = [&] {
        QList<int> rows;
        for (int r = 0; r < page->dataSource.size(); ++r)
            if (auto* cell = dynamic_cast<BVTradeMenuTableViewCell*>(table->cellForRow({0, r})); cell && cell->isCheck()) rows.append(r);
        return rows;
    };
    EXPECT_EQ(marked(), QList<int>({1}));
    QVariantMap picked;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::productDetailSwitch, [&](const sys::Notification& n) { picked = n.userInfo; }, bag);
    // The row at index 3, hence id 103 (100 + 3) and code P3.
    kit::TableViewCell* third = table->cellForRow({0, 3});
    ASSERT_TRUE(third);
    bvtest::tapOn(&window, third);
    EXPECT_EQ(picked, (QVariantMap{{"id", "103"}, {"prono", "P3"}}));
    EXPECT_EQ(marked(), QList<int>({1})) << "a tap alone moves no mark";

    // The page's own announcement, and not the tap, moves the mark from row 1 to row 3.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::productDetailSelected, {}, {{"prono", "P3"}});
    EXPECT_EQ(marked(), QList<int>({3}));
    // A code that matches no row, and not even given as text: the old mark goes and no new one
    // appears.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::productDetailSelected, {}, {{"prono", 7}});
    EXPECT_TRUE(marked().isEmpty());
}

// A category page of the landscape menu in a window, over a category of 45 instruments: the
// first 20 come at once; dragging the list to its end asks for the next 20, and the rest after
// another drag; a failed first page says so on the empty list, and its retry asks again.
namespace {

// The window is declared after the server and the quotes and so is destroyed before them; what it
// shows can still use both while it goes. The page pointer is null until show() has run.
struct LandscapeCategoryPage {
    bvtest::VirtualTime time;
    FakeCategoryServer server;
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    kit::Window window;
    BVLeftListViewController* page = nullptr;

    // Loads the first page at once, so a test must set the server's total or failure before
    // calling it.
    void show() {
        page = new BVLeftListViewController(std::make_shared<BVProductListViewModel>(BVProductListViewModel::Services{
            server.requests(), quotes, rx::just(QStringLiteral("1"))}));
        page->categoryModel = menuCategory("2", "B");
        window.setRootViewController(page);
        window.makeKeyAndVisible();
        settle();
    }
    // Moves the clock in steps of 20 and handles Qt's events after each, so timers and events can
    // set each other off. 100 makes 5 steps; less than 20 makes none and does just the layout.
    void settle(int ms = 100) {
        for (int i = 0; i < ms / 20; ++i) {
            time.scheduler->advanceBy(std::chrono::milliseconds(20));
            QCoreApplication::processEvents();
        }
        window.layoutIfNeeded();
    }
    // A finger drawing the list up by 500 points, then the list coasting to rest.
    void dragUp() {
        kit::TableView* table = page->tableView();
        const QRectF frame = table->convertRect(table->bounds(), nullptr);
        // Starts 40 above the table's lower edge and moves 50 points every 16 milliseconds, fast
        // enough to leave the list coasting, which the long settle then waits out.
        const QPointF from(frame.center().x(), frame.bottom() - 40), to(from.x(), from.y() - 500);
        bvtest::mouse(&window, QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 10; ++i) {
            time.scheduler->advanceBy(std::chrono::milliseconds(16));
            bvtest::mouse(&window, QEvent::MouseMove, from + (to - from) * i / 10.0);
        }
        bvtest::mouse(&window, QEvent::MouseButtonRelease, to);
        settle(3000);
    }
};

} // namespace

TEST(LandscapeCategoryPageTest, DraggingToTheEndLoadsTheNextTwenty) {
    LandscapeCategoryPage shown;
    shown.show();
    ASSERT_EQ(shown.page->dataSource.size(), 20);
    EXPECT_EQ(shown.server.pages, QList<int>({1}));
    // Stops at the first drag that brings a request. The limit of 8 makes a list that never loads
    // fail in the next check and not run forever.
    for (int i = 0; i < 8 && shown.server.pages.size() < 2; ++i) shown.dragUp();
    EXPECT_EQ(shown.server.pages, QList<int>({1, 2}));
    EXPECT_EQ(shown.page->dataSource.size(), 40);
    EXPECT_EQ(shown.page->tableView()->numberOfRows(0), 40);
    for (int i = 0; i < 12 && shown.server.pages.size() < 3; ++i) shown.dragUp();
    EXPECT_EQ(shown.server.pages, QList<int>({1, 2, 3}));
    // The last page adds 5 to the 40 rows.
    EXPECT_EQ(shown.page->tableView()->numberOfRows(0), 45);
}

TEST(LandscapeCategoryPageTest, AFailedFirstPageOffersARetry) {
    LandscapeCategoryPage shown;
    // Must come before show(), which already sends the first request.
    shown.server.failing = true;
    shown.show();
    EXPECT_EQ(shown.server.pages, QList<int>({1}));
    kit::EmptyState* empty = kit::EmptyState::of(shown.page->tableView());
    ASSERT_TRUE(empty->isShown());
    BVListErrorView* failure = shown.page->tableView()->findChild<BVListErrorView*>();
    ASSERT_TRUE(failure) << "the empty list says the load failed";
    EXPECT_TRUE(failure->isVisibleTo(&shown.window));
    EXPECT_EQ(failure->tipLabel()->text(), sys::localized(QStringLiteral("加载失败")));

    shown.server.failing = false;
    kit::Button* retry = failure->reloadButton();
    bvtest::tapOn(&shown.window, retry);
    shown.settle();
    // The retry asks for page 1 again, not for page 2, as the failed page never counted as loaded.
    EXPECT_EQ(shown.server.pages, QList<int>({1, 1}));
    EXPECT_EQ(shown.page->tableView()->numberOfRows(0), 20);
    EXPECT_FALSE(empty->isShown());
}

// A quote that comes while the finger drags the list leaves the row's figures as they were; once
// the list has come to rest the next quote shows.
TEST(LandscapeCategoryPageTest, AQuoteDuringADragWaitsForTheListToRest) {
    LandscapeCategoryPage shown;
    shown.show();
    kit::TableView* table = shown.page->tableView();
    // Price and rate joined into one text so that a change in either is seen. The row at index 3
    // must be in sight; without a cell the result is empty.
    const auto figures = [&] {
        auto* cell = dynamic_cast<BVTradeMenuTableViewCell*>(table->cellForRow({0, 3}));
        return cell ? cell->priceLabel()->text() + u'|' + cell->rate()->text() : QString();
    };
    const QString before = figures();
    // Two empty texts would compare equal below and prove nothing.
    ASSERT_FALSE(before.isEmpty());
    BVMarketSocketModel quote;
    quote.quoteCode = "Q3";
    quote.buyPrice = 12.5;
    quote.salePrice = 12.4;
    quote.date = 77;

    const QRectF frame = table->convertRect(table->bounds(), nullptr);
    const QPointF from(frame.center().x(), frame.top() + 200), to(from.x(), from.y() - 40);
    bvtest::mouse(&shown.window, QEvent::MouseButtonPress, from);
    // 8 points every 120 milliseconds, then a pause of 200, so little speed is left at the
    // release. The short way of 40 points keeps the row in sight.
    for (int i = 1; i <= 5; ++i) { // slowly: the list stops where the finger leaves it
        shown.time.scheduler->advanceBy(std::chrono::milliseconds(120));
        bvtest::mouse(&shown.window, QEvent::MouseMove, from + (to - from) * i / 5.0);
    }
    shown.time.scheduler->advanceBy(std::chrono::milliseconds(200));
    shown.quotes->publish(quote);
    shown.settle(40);
    EXPECT_EQ(figures(), before) << "the finger is still on the list";
    bvtest::mouse(&shown.window, QEvent::MouseButtonRelease, to);
    shown.settle(3000);
    // The quote that came during the drag is not made up for when the list rests; the row waits
    // for a new one.
    EXPECT_EQ(figures(), before);

    // Other prices and a later date than the first quote, so this one cannot be taken for a repeat
    // of it.
    quote.buyPrice = 13.5;
    quote.salePrice = 13.4;
    quote.date = 78;
    shown.quotes->publish(quote);
    shown.settle(40);
    EXPECT_NE(figures(), before);
}

// A category without instruments: the empty list shows the theme's picture and "暂无产品" in its
// middle, and no failure.
TEST(LandscapeCategoryPageTest, AnEmptyCategorySaysSoInTheMiddle) {
    for (int theme : {0, 1}) {
        // Set before the page is built, so the empty state picks its picture from the right theme.
        kit::Theme::setIndex(theme);
        LandscapeCategoryPage shown;
        shown.server.total = 0;
        shown.show();
        kit::EmptyState* empty = kit::EmptyState::of(shown.page->tableView());
        ASSERT_TRUE(empty->isShown()) << theme;
        // No custom view means the plain empty state is up, and not the failure view with its
        // retry button.
        EXPECT_EQ(empty->customView(), nullptr);
        EXPECT_EQ(empty->titleLabel()->text(), sys::localized(QStringLiteral("暂无产品")));
        EXPECT_EQ(empty->imageView()->image().name(), theme == 0 ? "bv_empty_lt" : "bv_empty");
        // Picture and title share a container; it is this container, and not the picture alone,
        // whose middle must match that of the view.
        const QRectF content = empty->imageView()->parentWidget()->geometry();
        EXPECT_NEAR(content.center().y(), empty->view()->height() / 2.0, 1) << theme;
    }
    // The theme is shared by the whole process, so the first one is put back for later tests.
    kit::Theme::setIndex(0);
}

// A menu row in a window of either direction: the name with its badge and the code stand at the
// leading side, the price and the change at the trailing side, each 16 from its edge.
TEST(InstrumentMenuRow, NameAndCodeLeadPriceAndChangeTrailInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        bvtest::LanguageWindow shown(language);
        auto* cell = new BVTradeMenuTableViewCell;
        shown.screen->view()->addSubview(cell);
        cell->setFrame({0, 100, 375, 56});
        cell->configure(BVProductModel(bvtest::json(
            R"({"name":"Euro / US Dollar","feature":"EURUSD","inventory":"3","jingdu":"5","buy_price":"1.07606","buy_close_price":"1.07500"})")));
        shown.window.layoutIfNeeded();
        // Checked first, because the distances below are measured by the window's direction and
        // mean nothing if the cell runs the other way.
        ASSERT_EQ(cell->isRightToLeft(), shown.rightToLeft);
        const double width = cell->contentView()->bounds().width();
        const auto fromLeading = [&](kit::View* v) { return shown.fromLeading(v->frame(), width); };
        const auto fromTrailing = [&](kit::View* v) { return shown.fromTrailing(v->frame(), width); };
        const double inset = scaledToWidth(16);
        EXPECT_NEAR(fromLeading(cell->titleLabel()), inset, 0.5);
        EXPECT_NEAR(fromLeading(cell->codeLabel()), inset, 0.5);
        EXPECT_NEAR(fromTrailing(cell->priceLabel()), inset, 0.5);
        EXPECT_NEAR(fromTrailing(cell->rate()), inset, 0.5);
        // The number label sits inside the badge, so the badge is its parent view.
        kit::View* badge = cell->numberLabel()->superview();
        // The badge starts 4 points after the name's end, so its place depends on the width of the
        // name and is not fixed.
        EXPECT_NEAR(fromLeading(badge), fromLeading(cell->titleLabel()) + cell->titleLabel()->frame().width() + 4, 0.5)
            << "the badge follows the name";
        // The badge must end before the price's outer end, at 359 in a row 375 wide with an inset
        // of 16.
        EXPECT_LT(fromLeading(badge) + badge->frame().width(), width - fromTrailing(cell->priceLabel()));
    }
}
