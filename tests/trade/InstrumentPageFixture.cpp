/*
 * Puts the real trade details page in a window and points its REST calls and its quote socket at a
 * simulator server on loopback. The constructor works in order of need: the server starts first
 * because both addresses come from it, then the shared instrument store is filled and the stream
 * connected, and the page gets a view model fed by that stream before the window shows it. The
 * base URLs, categories, session token and share delivery touched here are process-wide, not
 * members of the fixture.
 */
#include "InstrumentPageFixture.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/rules/BVPopupMerge.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/MainScheduler.h"
#include "socket/BVQuoteFeed.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "trade/instrument/page/BVTradeDetailNavCodeView.h"
#include "trade/instrument/page/BVTradeDetailNavigationBar.h"
#include "trade/instrument/page/BVTradeDetailsMainViewModel.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

InstrumentPageOnSimulator::InstrumentPageOnSimulator(const QString& futureId, const kit::DeviceProfile& profile, bool seedBooks) {
    auto created = SimServer::create({1, QStringLiteral(":/sim/data"), 20, seedBooks});
    if (!created) ADD_FAILURE() << qPrintable(created.error());
    server = std::move(*created);
    if (!server->start(0)) ADD_FAILURE() << "the simulator does not listen";
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    BVApiManager::shared().setScheduler(nullptr);
    QList<BVProductCategoryModel> categories;
    for (const QJsonValue& category : server->state().categories()) categories.append(BVProductCategoryModel(sys::JSON(category)));
    // As the start-up stores them: the hot tab first.
    BVInstrumentStore::shared().productCategories() = categoriesWithHotTab(categories);

    // Read after start(0): port 0 leaves the choice to the system, so the number is known only
    // once the server listens. The lambda below keeps its own copy, so the address can still be
    // made after the constructor has returned.
    const quint16 port = server->stream().port();
    BVWebSocketManager::Services market = BVWebSocketManager::Services::live();
    market.makeURL = [port] { return std::optional(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))); };
    market.backgroundScheduler = rx::MainScheduler::instance();
    stream = std::make_unique<BVWebSocketManager>(market);
    stream->socketManager()->connect();

    page = new BVTradeDetailsViewController;
    page->setFutureId(futureId);
    BVTradeDetailsMainViewModel::Services services = BVTradeDetailsMainViewModel::Services::live();
    services.quoteFeed = BVQuoteFeed::of(*stream);
    page->setViewModel(std::make_shared<BVTradeDetailsMainViewModel>(services));
    window = std::make_unique<kit::Window>(profile);
    window->setRootViewController(new kit::NavigationController(page));
    window->makeKeyAndVisible();
}

InstrumentPageOnSimulator::~InstrumentPageOnSimulator() {
    // The window goes before the stream, since the page takes its quotes from that stream.
    window.reset();
    stream.reset();
    BVBaseURLManager::shared().setBaseURLs({});
    BVInstrumentStore::shared().productCategories().reset();
    BVTradeDetailsViewController::setShareDelivery({});
    // Objects released with deleteLater wait for an event loop. Sending the deferred deletes for
    // every receiver destroys them here rather than in the middle of a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString InstrumentPageOnSimulator::name() const { return page->navBar()->titleLabel()->text(); }
QString InstrumentPageOnSimulator::price() const { return page->navBar()->pageScrollView()->valueLabel()->text(); }

void InstrumentPageOnSimulator::tap(kit::View* view) {
    bvtest::tapOn(window.get(), view);
}

void InstrumentPageOnSimulator::signIn() {
    // Asks the server state directly, so no sign-in request passes through the API manager. A
    // refused login records a failure and stores an empty token.
    const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
    if (!token) ADD_FAILURE() << "the demo user cannot sign in";
    BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
}

kit::ViewController* InstrumentPageOnSimulator::putAScreenBelow() {
    kit::NavigationController* navigation = page->navigationController();
    if (!navigation) {
        ADD_FAILURE() << "the page is not in a navigation stack";
        return nullptr;
    }
    auto* below = new kit::ViewController;
    // Replaces the whole stack in one step; the page stays on top with the new screen under it.
    navigation->setViewControllers({below, page});
    return below;
}
