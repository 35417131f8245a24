// The instrument page against the simulator on a loopback port: REST answers and live quotes of
// its stream server, real time, waiting on events only.
#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVUserDefaultsKey.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/refresh/RefreshComponent.h"
#include "kit/scroll/ScrollView.h"
#include "kit/window/Window.h"
#include "network/BVBaseURLManager.h"
#include "rx/MainScheduler.h"
#include "simulator/SimServer.h"
#include "socket/BVWebSocketManager.h"
#include "support/TestSupport.h"
#include "trade/instrument/BVProductListViewController.h"
#include "trade/instrument/BVTradeDetailMenuViewController.h"
#include "trade/instrument/BVTradeDetailNavCodeView.h"
#include "trade/instrument/BVTradeDetailNavegationBar.h"
#include "trade/instrument/BVTradeDetailsViewController.h"
#include "trade/instrument/BVTradeMenuTableViewCell.h"
#include "trade/instrument/TranslucentPopupViewController.h"
#include "base/refresh/BVRefreshHeader.h"
#include "network/BVApiManager.h"

#include "base/BVErrorView.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class InstrumentPageEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        auto created = SimServer::create({1, QStringLiteral(":/sim/data"), 20});
        ASSERT_TRUE(created.has_value());
        server = std::move(*created);
        ASSERT_TRUE(server->start(0).has_value());
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(nullptr);

        BVSocketManager::Config config = BVWebSocketManager::config();
        const quint16 port = server->stream().port();
        stream = std::make_unique<BVWebSocketManager>(BVWebSocketManager::Environment{
            {}, [port] { return std::optional(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))); }, rx::MainScheduler::instance(), config});
        stream->socketManager()->connect();

        QList<BVProductCategoryModel> categories;
        for (const QJsonValue& category : server->state().categories()) categories.append(BVProductCategoryModel(sys::JSON(category)));
        BVGlobalDataManager::shared().productCategorys = categories;

        page = new BVTradeDetailsViewController;
        page->setFutureId("101");
        BVTradeDetailsMainViewModel::Services services = BVTradeDetailsMainViewModel::Services::live();
        services.quotes = stream->quoteSubject.asObservable();
        services.states = stream->stateSubject.asObservable();
        services.showSymbols = [s = stream.get()](const QSet<QString>& symbols) { s->currentSymbols.onNext(symbols); };
        page->setViewModel(std::make_shared<BVTradeDetailsMainViewModel>(services));
        window = std::make_unique<kit::Window>();
        window->setRootViewController(new kit::NavigationController(page));
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        stream.reset();
        BVBaseURLManager::shared().setBaseURLs({});
        BVGlobalDataManager::shared().productCategorys.reset();
        BVTradeDetailsViewController::setShareDelivery({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString name() const { return page->navBar()->titleLabel()->text(); }
    QString price() const { return page->navBar()->pageScrollView()->valueLabel()->text(); }
    void tap(kit::View* v) { bvtest::tap(window.get(), v->convertRect(v->bounds(), nullptr).center()); }

    std::unique_ptr<SimServer> server;
    std::unique_ptr<BVWebSocketManager> stream;
    std::unique_ptr<kit::Window> window;
    BVTradeDetailsViewController* page = nullptr;
};

} // namespace

TEST_F(InstrumentPageEndToEnd, OpensMovesSwitchesRefreshesAndShares) {
    // Opened: the bar shows the instrument and, once a quote came, its live price.
    ASSERT_TRUE(bvtest::waitUntil([&] { return name() == "Euro / US Dollar"; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return price() != "2--  --  --%"; }));
    const QString first = price();
    ASSERT_TRUE(bvtest::waitUntil([&] { return price() != first; }, 8000)) << "no live quote moved the price";

    // The switch button opens the menu; a row of the category page switches the page in place.
    page->navBar()->switchButton()->sendActions(kit::ControlEvent::TouchUpInside);
    auto* popup = page->popupViewController();
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == popup; }));
    BVTradeDetailMenuViewController* menu = popup->detailVC();
    auto* list = dynamic_cast<BVProductListViewController*>(menu->listAt(0));
    ASSERT_NE(list, nullptr);  // signed out: the first tab is the first listed category
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource.size() > 2; }));
    const BVProductModel picked = list->dataSource[1];
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->tableView()->cellForRow({0, 1}) != nullptr; }));
    tap(list->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(bvtest::waitUntil([&] { return name() == picked.name; })) << qPrintable(name());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->presentedViewController() == nullptr; }));

    // Pull to refresh loads the base records again and ends.
    const int before = server->requestCount("app.future/base_detail");
    page->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->refreshHeader()->state() == kit::RefreshState::Idle; }));
    EXPECT_GT(server->requestCount("app.future/base_detail"), before);

    // Share: three pictures reach the share screen's stand-in.
    QList<QImage> shared;
    BVTradeDetailsViewController::setShareDelivery(
        [&](BVTradeDetailsViewController&, const QImage& visible, const QImage& whole, const QImage& top) { shared = {visible, whole, top}; });
    const auto token = server->state().login("demo@brisvale.example", "", "Demo1234!");
    ASSERT_TRUE(token.has_value());
    BVUserDefaults::set(*token, BVUserDefaultsKey::token);
    page->shareTapped();
    ASSERT_EQ(shared.size(), 3);
    EXPECT_FALSE(shared[0].isNull());
    EXPECT_GT(shared[1].height(), shared[0].height());  // the whole content is longer than the screen
}

TEST_F(InstrumentPageEndToEnd, AnUnknownInstrumentShowsTheErrorView) {
    window.reset();
    page = new BVTradeDetailsViewController;
    page->setFutureId("999");
    window = std::make_unique<kit::Window>();
    window->setRootViewController(new kit::NavigationController(page));
    window->makeKeyAndVisible();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->errorView()->isHidden(); }));
    EXPECT_EQ(name(), "");
}
