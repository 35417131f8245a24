// The market page under a live stream, as the trader sees it: the app's tab shell in a phone
// window (offscreen, painted as the app paints), its market list loaded over REST from the broker
// simulator and its quotes streamed by the simulator's market socket, decoded by the app's socket
// layer. The simulator runs on a thread of its own, as the broker is another machine. For each
// stream rate the main thread's CPU time is taken over a few seconds and given per 60 Hz frame
// (three runs: min / median / max), with the paint events and layout passes of a frame and the
// quotes that arrived.
//
//   build/bench/bench_market_list [--seconds S] [--rates 34,1000,...]
// BV_MARKET_DEBUG=1 also prints, by class, the paint events and the area they painted.
// Goals: at most 8 ms a frame at 10k quotes a second, 4 ms at 1k.
#include "base/popup/BVAppPresenters.h"
#include "base/progress/BVProgressHUD.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVAccountStore.h"
#include "kit/app/Application.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/services/BVAppDelegate.h"
#include "shell/startup/BVSplashViewModel.h"
#include "shell/tabbar/BVTabBarViewController.h"
#include "shell/ui/BVCustomTabBar.h"
#include "shell/ui/BVCustomTabBarItem.h"
#include "simulator/SimServer.h"
#include "support/AppSteps.h"
#include "support/SimulatorThread.h"
#include "sys/DataFolder.h"
#include "trade/market/BVLiveListHost.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/tab/BVTradeViewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using bench::tap;

// Counts the widgets painted and the layout passes of the window.
class FrameWork : public QObject {
public:
    QWidget* window = nullptr;
    long long paints = 0;
    long long layouts = 0;
    bool debug = qEnvironmentVariableIsSet("BV_MARKET_DEBUG");
    std::map<QByteArray, std::pair<long long, double>> byClass;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (debug) {
                auto& [count, area] = byClass[QByteArray(object->metaObject()->className())];
                ++count;
                const QRect r = static_cast<QPaintEvent*>(event)->rect();
                area += double(r.width()) * r.height();
            }
        }
        else if (event->type() == QEvent::LayoutRequest && object == window) ++layouts;
        return false;
    }
};

struct Run {
    double cpuPerFrame = 0;
    double quotesPerSecond = 0;
    double paintsPerFrame = 0;
    double layoutsPerFrame = 0;
};

double median3(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 3;
    std::vector<double> rates{34, 1000, 1700, 5000, 10000, 50000};
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--seconds") seconds = std::max(0.5, QByteArray(argv[i + 1]).toDouble());
        if (QByteArray(argv[i]) == "--rates") {
            rates.clear();
            for (const QByteArray& r : QByteArray(argv[i + 1]).split(',')) rates.push_back(r.toDouble());
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A weekday and hour when every market is open, so that every instrument streams.
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_WEEKDAY")) qputenv("BRISVALE_SIM_MARKET_WEEKDAY", "3");
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_TIME")) qputenv("BRISVALE_SIM_MARKET_TIME", "14:00");
    QApplication qapp(argc, argv);
    QTemporaryDir data;
    sys::DataFolder::setPath(data.path());
    BVAppDelegate::didFinishLaunching(kit::Application::shared());
    BVApiManager::setToastPresenter([](int style, const QString& text) { BVProgressHUD::show(unsigned(style), text); });
    installBasePresenters();

    {
        bench::SimulatorThread sim;
        if (!sim.isRunning()) {
            std::fprintf(stderr, "market_list: the broker simulator did not start\n");
            return 1;
        }
        BVUserDefaults::set(1, BVUserDefaultsKey::tabBarIndex);
        if (!bench::startUpLoad(10000)) { // as behind the splash screen
            std::fprintf(stderr, "market_list: the start-up load did not finish\n");
            return 1;
        }
        kit::Window window;
        window.makeKeyAndVisible();
        auto* tabs = new BVTabBarViewController;
        window.setRootViewController(tabs);
        bench::pauseFor(1500); // the shell settles
        const auto trade = [tabs] {
            auto* nav = qobject_cast<kit::NavigationController*>(tabs->viewControllers()[1]);
            return qobject_cast<BVTradeViewController*>(nav->viewControllers().front());
        };
        if (tabs->selectedIndex() != 1) tap(window, tabs->customTabBar()->items().at(1));
        const QList<kit::Button*> titles = trade()->pagingView()->titleBar()->findChildren<kit::Button*>();
        if (titles.size() > 1) tap(window, titles[1]);
        BVLiveListHost* list = nullptr;
        (void)bench::runUntil([&] {  // no rows: said below
            for (BVLiveListHost* host : trade()->page(1)->findChildren<BVLiveListHost*>())
                if (host->collectionView()->isVisible() && !host->presenter()->rows().isEmpty() && !host->presenter()->isShowingSkeleton()) list = host;
            return list != nullptr;
        }, 10000);
        if (!list) {
            std::fprintf(stderr, "market_list: the market page shows no rows\n");
            return 1;
        }
        int subscribed = 0;
        bench::pauseFor(1000); // the page's subscription settles
        if (!bench::runUntil([&] {
                sim.onServer([&](SimServer* server) { subscribed = server->stream().subscribedCount(); });
                return subscribed > 0;
            }, 5000))
            std::fprintf(stderr, "market_list: the page subscribed to no instrument\n");
        FrameWork work;
        work.window = &window;
        qapp.installEventFilter(&work);
        std::printf("market page, %d rows, %d instruments subscribed, %.1f s a run; ms of main-thread CPU per 60 Hz frame\n",
                    int(list->presenter()->rows().size()), subscribed, seconds);
        std::printf("%12s %10s %22s %14s %14s %s\n", "quotes/s", "arrived/s", "cpu ms/frame min/med/max", "paints/frame", "layouts/frame", "goal");
        for (double rate : rates) {
            sim.onServer([&](SimServer* server) {
                subscribed = server->stream().subscribedCount();
                server->stream().setQuoteRate(rate / std::max(1, subscribed));
            });
            bench::pauseFor(1000);
            std::vector<double> cpu, quotes, paints, layouts;
            for (int run = 0; run < 3; ++run) {
                long long sentBefore = 0, sentAfter = 0;
                sim.onServer([&](SimServer* server) { sentBefore = server->stream().quotesSent(); });
                const long long paintsBefore = work.paints, layoutsBefore = work.layouts;
                const double cpuBefore = bench::threadCpuMs();
                bench::pauseFor(qint64(seconds * 1000));
                const double frames = seconds * 60;
                cpu.push_back((bench::threadCpuMs() - cpuBefore) / frames);
                sim.onServer([&](SimServer* server) { sentAfter = server->stream().quotesSent(); });
                quotes.push_back(double(sentAfter - sentBefore) / seconds);
                paints.push_back(double(work.paints - paintsBefore) / frames);
                layouts.push_back(double(work.layouts - layoutsBefore) / frames);
            }
            const char* goal = rate >= 10000 ? "<= 8 ms at 10k/s" : (rate >= 1000 && rate < 1500) ? "<= 4 ms at 1k/s" : "";
            std::printf("%12.0f %10.0f %8.2f /%6.2f /%6.2f %14.1f %14.2f %s\n", rate, median3(quotes), *std::min_element(cpu.begin(), cpu.end()),
                        median3(cpu), *std::max_element(cpu.begin(), cpu.end()), median3(paints), median3(layouts), goal);
            std::fflush(stdout);
        }
        qapp.removeEventFilter(&work);
        for (const auto& [name, counted] : work.byClass)
            if (work.debug) std::fprintf(stderr, "painted %-40s %8lld  %12.0f px\n", name.constData(), counted.first, counted.second);
        sim.onServer([](SimServer* server) { server->stream().setQuoteRate(2); });
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
