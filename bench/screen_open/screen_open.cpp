// Time from a tap (or an opened route) to the screen it opens, in the app's real tab shell in an
// offscreen phone window, against the broker simulator running in-process (on a thread of its own)
// on a loopback port with the demo user signed in. For each main screen: (a) the first frame painted with the screen in it
// (its layout and loading placeholders) and (b) the first frame painted once every first answer is
// shown (the screen's own sign of its data, and no request of the app still waiting), cold (the
// first open in the process) and warm (the median of the later opens). Prints a table; the goals
// are at most 50 ms warm and 150 ms cold to (a), 150 ms warm to (b), 8 ms of main-thread time for
// a tab switch to a tab already made. The last two columns are the main thread's CPU time within those warm medians:
// on a busy machine they are the figures to compare, as wall time then includes waiting for a core.
// Each screen's line is printed once its opens are done (a full run takes two to three minutes).
//
//   build/bench/bench_screen_open [--runs N] [--only TEXT]
// N warm opens per screen (20 by default); --only keeps the screens whose name contains TEXT (for
// a profile of one screen, e.g. under perf: see BV_SCREEN_OPEN_PERF below; --profile TEXT records
// only those screens' opens while every screen runs). BV_SCREEN_OPEN_DEBUG
// prints each open and what a failed one found; BV_SCREEN_OPEN_REQUESTS each request's lines with
// the time since the tap (which requests wait for others). `--only tab` measures the tab switches
// alone: trade -> positions, positions -> trade (fresh and after use), trade -> home, trade -> me.
// Each row prints its goal.
//   build/bench/bench_screen_open --scale ORDERS [--only TEXT]
// the same screens with the books of a large account: ORDERS open orders (1,000 and 5,000 are the
// cases to compare), 2,000 instruments in the market, 2,000 releases in the week, 10,000 deposit
// records and 20,000 messages, seeded before the start-up load.
//   build/bench/bench_screen_open --only none --visits N
// after the screens, visits the home tab and then the Me tab N times each from the trade tab, as a
// trader taps them, and prints the heap in use (every thread's: the simulator's too) after the first
// 20 visits and at each of a few checkpoints up to N, with the growth a visit between checkpoints.
// The outside services' stand-ins keep their newest 1,000 records (analytics events, pushes), so the
// heap may rise until those are full and should stay flat after.
#include "account/checkout/BVBankCheckoutViewController.h"
#include "account/login/BVLoginViewController.h"
#include "account/support/pages/BVThemedWebScreen.h"
#include "base/popup/BVAppPresenters.h"
#include "base/progress/BVProgressHUD.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/web/WebEngine.h"
#include "kit/web/WebView.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "network/BVConsole.h"
#include "network/BVRequestService.h"
#include "positions/detail/BVPositionDetailHeaderView.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "positions/tab/BVPositionsViewController.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/keys/BVShellUserDefaultsKeys.h"
#include "shell/routing/BVCommandLineRoute.h"
#include "shell/services/BVAppDelegate.h"
#include "shell/startup/BVSplashViewModel.h"
#include "shell/startup/BVStartupResults.h"
#include "shell/tabbar/BVTabBarViewController.h"
#include "shell/ui/BVCustomTabBar.h"
#include "shell/ui/BVCustomTabBarItem.h"
#include "../support/AppSteps.h"
#include "../support/PerfControl.h"
#include "../support/SimulatorThread.h"
#include "Books.h"
#include "simulator/SimServer.h"
#include "sys/DataFolder.h"
#include "trade/alerts/page/BVPriceAlertsViewController.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/instrument/page/BVTradeDetailNavCodeView.h"
#include "trade/instrument/page/BVTradeDetailNavigationBar.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/market/BVLiveListHost.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/orderform/BVTradeConfigNavigationBar.h"
#include "trade/orderform/BVTradeConfigViewController.h"
#include "trade/strategies/ai/BVAIStrategyIntroduceViewController.h"
#include "trade/strategies/ai/BVAIStrategyViewController.h"
#include "trade/tab/BVTradeViewController.h"

#include <QApplication>
#include <malloc.h>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kTimeoutMs = 10000;

// Requests of the app sent and answered, from the request client's console lines.
struct RequestCounter {
    int sent = 0;
    int ended = 0;
    int inFlight() const { return sent - ended; }
    void line(const QString& text) {
        if (text.startsWith(QStringLiteral("🌐"))) ++sent;
        else if (text.startsWith(QStringLiteral("请求正常200")) || text.startsWith(QStringLiteral("重新登录"))
                 || text.endsWith(QStringLiteral("-400其他地方处理了")) || text.contains(QStringLiteral("---服务器未知错误码"))
                 || text == QStringLiteral("请求超时") || text == QStringLiteral("网络连接不可用或已丢失")
                 || text == QStringLiteral("主机解析或连接失败") || text == QStringLiteral("请求取消")
                 || text.startsWith(QStringLiteral("会话任务失败")))
            ++ended;
    }
};
RequestCounter requests;
QElapsedTimer tapClock; // since the last timed open

// Notes the paint events of the watched screen's views (the screen asked for by `watched`).
class PaintWatch : public QObject {
public:
    std::function<QWidget*()> watched;
    bool painted = false;
    std::vector<double> frames; // ms from the tap of each frame painted while watching (any widget)
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched) {
            const double at = double(tapClock.nsecsElapsed()) / 1e6;
            if (frames.empty() || at - frames.back() > 2) frames.push_back(at); // one frame paints many widgets
        }
        if (event->type() == QEvent::Paint && watched && object->isWidgetType()) {
            if (QWidget* screen = watched()) {
                auto* widget = static_cast<QWidget*>(object);
                if (widget == screen || screen->isAncestorOf(widget)) painted = true;
            }
        }
        return false;
    }
};
PaintWatch* paints = nullptr;

using bench::runUntil;

void spin(int ms) { bench::pauseFor(ms); }  // a pause: nothing ends it early

void tapAt(kit::Window& window, QPointF p) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, window.mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &e);
    }
}

// Closes whatever popup covers the window before a tap (set by the app below).
std::function<void()> closePopups;
// With BV_SCREEN_OPEN_DEBUG: for each tab, the widgets under its screen not hidden within it (those a
// switch to or from the tab shows or hides, one by one) of all those under it.
std::function<QString()> tabWidgets;

void tapView(kit::Window& window, kit::View* view) {
    if (closePopups) closePopups();
    window.layoutIfNeeded();
    const QPointF p = view->convertRect(view->bounds(), nullptr).center();
    if (qEnvironmentVariableIsSet("BV_SCREEN_OPEN_DEBUG")) {
        QByteArray chain;
        for (kit::View* v = window.hitTest(p); v; v = v->superview()) chain += QByteArray(" < ") + v->metaObject()->className();
        std::fprintf(stderr, "  tap %s at %.0f,%.0f (visible %d) hits%s\n", view->metaObject()->className(), p.x(), p.y(), int(view->isVisible()), chain.constData());
    }
    tapAt(window, p);
}

struct Timing {
    double frame = -1;   // ms to the first frame with the screen
    double answers = -1; // ms to the first frame with every first answer
    double frameCpu = -1; // the main thread's CPU ms within `frame`: steadier than wall time on a busy machine
    double answersCpu = -1;
};

using bench::threadCpuMs;

// With BV_SCREEN_OPEN_PERF=<control fifo>,<ack fifo> (perf record -D -1 --control
// fifo:<control>,<ack>): perf records only from each tap to its screen's answers shown, so that a
// profile holds the opens and none of the preparing between them. With --profile TEXT, only the
// opens of the screens whose name contains TEXT (the others still run, so that what they leave
// behind is there).
QString profiledScreens;

bench::PerfControl& perfControl() {
    static bench::PerfControl control("BV_SCREEN_OPEN_PERF");
    return control;
}

// One screen of the table: how to open it, which view is the screen, when its first answers show
// and how to leave it again.
struct Screen {
    const char* name;
    std::function<void()> prepare;  // untimed: brings the app to where the tap happens
    std::function<void()> open;     // the tap or route
    std::function<kit::View*()> view;
    std::function<bool()> answered; // null: no sign of its own, only the requests
    std::function<void()> close;
    int idleMs = 300;               // between warm opens
    std::vector<Timing> runs;
};

// With BV_SCREEN_OPEN_DEBUG: the kinds of widget more numerous after an open and close than
// after the previous one (what a screen leaves behind), once the deletions queued have run.
void reportWidgetGrowth(const char* name) {
    static std::map<QByteArray, int> last;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::map<QByteArray, int> now;
    for (QWidget* w : QApplication::allWidgets()) ++now[QByteArray(w->metaObject()->className())];
    QByteArray grown;
    for (const auto& [kind, count] : now)
        if (const int before = last.contains(kind) ? last[kind] : 0; count > before)
            grown += " " + kind + " +" + QByteArray::number(count - before);
    if (!last.empty() && !grown.isEmpty()) std::fprintf(stderr, "  left after %s:%s\n", name, grown.constData());
    last = std::move(now);
}

Timing measure(Screen& screen) {
    if (screen.prepare) screen.prepare();
    spin(screen.idleMs);
    if (closePopups) {
        closePopups();
        QCoreApplication::processEvents();
    }
    Timing t;
    paints->painted = false;
    paints->frames.clear();
    paints->watched = [&screen]() -> QWidget* { return screen.view(); };
    const bool profiled = QString::fromUtf8(screen.name).contains(profiledScreens);
    if (profiled) perfControl().send("enable");
    QElapsedTimer timer;
    timer.start();
    tapClock.start();
    const double cpu = threadCpuMs();
    screen.open();
    if (runUntil([&screen] { return paints->painted && screen.view(); }, kTimeoutMs)) {
        t.frame = double(timer.nsecsElapsed()) / 1e6;
        t.frameCpu = threadCpuMs() - cpu;
        const auto answered = [&screen] { return (!screen.answered || screen.answered()) && requests.inFlight() == 0; };
        if (runUntil(answered, kTimeoutMs - timer.elapsed())) {
            // The frame that shows them: the next paint of the screen, if one comes (the CPU
            // figure stops where it came, or where the answers were in).
            double shown = double(timer.nsecsElapsed()) / 1e6;
            double shownCpu = threadCpuMs() - cpu;
            paints->painted = false;
            if (runUntil([] { return paints->painted; }, 100)) {
                shown = double(timer.nsecsElapsed()) / 1e6;
                shownCpu = threadCpuMs() - cpu;
            }
            t.answers = std::max(shown, t.frame);
            t.answersCpu = std::max(shownCpu, t.frameCpu);
        }
    }
    if (profiled) perfControl().send("disable");
    paints->watched = nullptr;
    if (qEnvironmentVariableIsSet("BV_SCREEN_OPEN_DEBUG")) {
        // The frames of a push's slide: those within its 0.35 s from the screen's first frame.
        const std::vector<double>& f = paints->frames;
        int count = 0;
        double longestGap = 0;
        for (size_t i = 0; i < f.size() && t.frame >= 0 && f[i] <= t.frame + 350; ++i) {
            if (f[i] < t.frame - 2) continue;
            ++count;
            if (i > 0 && f[i - 1] >= t.frame - 2) longestGap = std::max(longestGap, f[i] - f[i - 1]);
        }
        std::fprintf(stderr, "screen_open: %s: %d frames in the 0.35 s from the first, longest gap %.1f ms\n", screen.name, count, longestGap);
    }
    if ((t.frame < 0 || t.answers < 0) && qEnvironmentVariableIsSet("BV_SCREEN_OPEN_DEBUG"))
        std::fprintf(stderr, "screen_open: %s: screen %s, painted %d, answered %d, requests waiting %d\n", screen.name,
                     screen.view() ? "shown" : "missing", int(paints->painted), screen.answered ? int(screen.answered()) : -1,
                     requests.inFlight());
    if (qEnvironmentVariableIsSet("BV_SCREEN_OPEN_DEBUG"))
        std::fprintf(stderr, "screen_open: %s: %.1f / %.1f ms (cpu %.1f / %.1f), %d widgets, %d web views\n", screen.name, t.frame, t.answers,
                     t.frameCpu, t.answersCpu, int(QApplication::allWidgets().size()), int(std::ranges::count_if(QApplication::allWidgets(), [](QWidget* w) {
                         return w->inherits("QWebEngineView");
                     })));
    if (qEnvironmentVariableIsSet("BV_SCREEN_OPEN_DEBUG") && (t.frame < 0 || t.answers < 0)) {
        auto* top = kit::Window::keyWindow() ? kit::topViewController(kit::Window::keyWindow()->rootViewController()) : nullptr;
        std::fprintf(stderr, "  store: user %d, account '%s', position groups %d; top %s\n", int(BVSessionStore::shared().userModel().value().has_value()),
                     qPrintable(BVAccountStore::shared().demoAccount().value()), int(BVPositionsStore::shared().positionList().value().size()),
                     top ? top->metaObject()->className() : "none");
    }
    if (qEnvironmentVariableIsSet("BV_SCREEN_OPEN_DEBUG") && tabWidgets)
        std::fprintf(stderr, "  tabs' widgets shown of all: %s\n", qPrintable(tabWidgets()));
    if (screen.close) screen.close();
    if (qEnvironmentVariableIsSet("BV_SCREEN_OPEN_DEBUG")) reportWidgetGrowth(screen.name);
    return t;
}

double median(std::vector<double> values) {
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The goal of a row: a tab switch to a tab already made within one 120 Hz frame of main-thread
// time; the instrument page's first frame and data within 33 and 100 ms warm; every other
// screen's first frame within 50 ms warm and 150 ms cold, its data within 150 ms warm.
const char* goalOf(const Screen& screen) {
    const QString name = QString::fromUtf8(screen.name);
    if (name.contains(QStringLiteral("tab"))) return "cpu frame <= 8";
    if (name.startsWith(QStringLiteral("instrument page"))) return "frame warm <= 33, data warm <= 100";
    return "frame warm <= 50, cold <= 150, data warm <= 150";
}

QString figure(double ms) { return ms < 0 ? QStringLiteral("  n/a") : QString::number(ms, 'f', 1); }

// The app: its tab shell in a window, started as the app starts once the start-up load is in.
struct App {
    kit::Window window;
    BVTabBarViewController* tabs() const { return qobject_cast<BVTabBarViewController*>(window.rootViewController()); }
    kit::NavigationController* stack(int tab) const {
        const auto all = tabs()->viewControllers();
        return tab < int(all.size()) ? qobject_cast<kit::NavigationController*>(all[size_t(tab)]) : nullptr;
    }
    kit::NavigationController* selectedStack() const { return qobject_cast<kit::NavigationController*>(tabs()->selectedViewController()); }
    BVTradeViewController* trade() const { return qobject_cast<BVTradeViewController*>(stack(1)->viewControllers().front()); }
    BVPositionsViewController* positions() const { return qobject_cast<BVPositionsViewController*>(stack(2)->viewControllers().front()); }

    void tapTab(int index) { tapView(window, tabs()->customTabBar()->items().at(index)); }
    // The trade tab's page titles: watchlist, market, strategies.
    void tapTradeTitle(int index) {
        const QList<kit::Button*> buttons = trade()->pagingView()->titleBar()->findChildren<kit::Button*>();
        if (index < buttons.size()) tapView(window, buttons[index]);
    }
    // The visible list of a trade page with rows, if any.
    BVLiveListHost* liveList(kit::ViewController* page) const {
        if (!page) return nullptr;
        for (BVLiveListHost* host : page->findChildren<BVLiveListHost*>())
            if (host->collectionView()->isVisible() && !host->presenter()->rows().isEmpty() && !host->presenter()->isShowingSkeleton()) return host;
        return nullptr;
    }
    // The top screen of the selected tab when it is of the class named.
    kit::ViewController* topNamed(const char* className) const {
        kit::NavigationController* nav = selectedStack();
        kit::ViewController* vc = nav ? nav->topViewController() : nullptr;
        return vc && vc->isViewLoaded() && qstrcmp(vc->metaObject()->className(), className) == 0 ? vc : nullptr;
    }
    template <class T> T* top() const {
        kit::NavigationController* nav = selectedStack();
        auto* vc = nav ? qobject_cast<T*>(nav->topViewController()) : nullptr;
        return vc && vc->isViewLoaded() ? vc : nullptr;
    }
    // The popups a tab shows over the window on its first visits (announcement, coupon, advert,
    // new version, open-screen advert) are closed as a trader would, so that the taps reach the
    // screens under them.
    void closePopups() { bench::closeLaunchPopups(window); }
    void backToRoot() {
        closePopups();
        kit::NavigationController* nav = selectedStack();
        if (nav->presentedViewController()) nav->presentedViewController()->dismiss(false);
        if (auto* root = tabs()->presentedViewController()) root->dismiss(false);
        nav->popToRootViewController(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A wait in a screen's preparation; in vain, the open that follows starts from the wrong place, and
    // it is said.
    void waitFor(const std::function<bool()>& done, const char* what) {
        if (!runUntil(done, kTimeoutMs)) std::fprintf(stderr, "screen_open: waited in vain for %s\n", what);
    }
    void openInstrument() {
        BVLiveListHost* list = nullptr;
        waitFor([&] { return (list = liveList(trade()->page(1))) != nullptr; }, "the market list");
        if (!list) return;
        window.layoutIfNeeded();
        if (kit::CollectionViewCell* cell = list->collectionView()->cellForItem(kit::IndexPath(0, 0))) tapView(window, cell);
    }
};

// The screens of the account, funds, settings and content areas, each opened by its route on the
// trade tab (pushed, or presented when it is a sheet): data is in when no request of the app waits.
void appendAccountAndContentScreens(App& app, std::vector<Screen>& list) {
    static const char* const kScreens[][2] = {
        {"identity status", "BVVerificationStatusViewController"},
        {"personal data", "BVPersonalDataViewController"},
        {"withdrawal methods", "BVWithdrawalManagerViewController"},
        {"withdrawal records", "BVWithdrawalRecordViewController"},
        {"transaction records", "BVTransactionRecordViewController"},
        {"adjusting assets", "BVAdjustingAssetsViewController"},
        {"devices", "BVDeviceManagementViewController"},
        {"two-step verification", "BVTwoFactorViewController"},
        {"language", "BVChooseLanguageViewController"},
        {"notifications", "BVNotificationSettingViewController"},
        {"news", "BVHomeNewsViewController"},
        {"notices", "BVNoticeViewController"},
        {"share poster", "BVInviteRewardsShareViewControllerV2"},
        {"commission", "BVCommissionDetailViewController"},
        {"feedback", "BVFeedbackViewController"},
        {"FAQ", "BVFAQViewController"},
        {"about", "BVAboutUsViewController"},
    };
    const auto onTrade = [&app] {
        app.backToRoot();
        if (app.tabs()->selectedIndex() != 1) app.tapTab(1);
    };
    static std::deque<std::string> names; // the table's names live as long as the run
    for (const auto& [title, className] : kScreens) {
        const std::string& name = names.emplace_back(std::string(title) + " (route)");
        list.push_back({name.c_str(), onTrade,
                        [className] { (void)BVCommandLineRoute::open(QStringLiteral("bv://dev/screen?a=") + QLatin1String(className)); },
                        [&app, className]() -> kit::View* {
                            kit::ViewController* top = kit::topViewController(app.window.rootViewController());
                            return top && top->isViewLoaded() && qstrcmp(top->metaObject()->className(), className) == 0 ? top->view() : nullptr;
                        },
                        nullptr, [&app] { app.backToRoot(); }});
    }
}

std::vector<Screen> screens(App& app) {
    std::vector<Screen> list;
    const auto onMarket = [&app] {
        app.backToRoot();
        if (app.tabs()->selectedIndex() != 1) app.tapTab(1);
        app.tapTradeTitle(1);
        app.waitFor([&app] { return app.liveList(app.trade()->page(1)) != nullptr; }, "the market list");
    };
    list.push_back({"instrument page (market row)", onMarket, [&app] { app.openInstrument(); },
                    [&app]() -> kit::View* {
                        auto* page = app.top<BVTradeDetailsViewController>();
                        return page ? page->view() : nullptr;
                    },
                    [&app] {
                        auto* page = app.top<BVTradeDetailsViewController>();
                        return page && !page->navBar()->titleLabel()->text().isEmpty()
                               && page->navBar()->pageScrollView()->valueLabel()->text().contains(QLatin1Char('.'));
                    },
                    [&app] { app.backToRoot(); }});
    list.push_back({"order form (buy)",
                    [&app, onMarket] {
                        onMarket();
                        app.openInstrument();
                        app.waitFor([&app] {
                            auto* page = app.top<BVTradeDetailsViewController>();
                            auto* bar = page ? page->view()->findChild<BVDetailBottomView*>() : nullptr;
                            return bar && bar->buyButton()->valueLabel()->text().contains(QLatin1Char('.')) && requests.inFlight() == 0;
                        }, "the instrument page's prices");
                    },
                    [&app] {
                        auto* page = app.top<BVTradeDetailsViewController>();
                        if (auto* bar = page ? page->view()->findChild<BVDetailBottomView*>() : nullptr) tapView(app.window, bar->buyButton());
                    },
                    [&app]() -> kit::View* {
                        auto* form = app.top<BVTradeConfigViewController>();
                        return form ? form->view() : nullptr;
                    },
                    [&app] {
                        auto* form = app.top<BVTradeConfigViewController>();
                        return form && !form->navBar()->titleLabel()->text().isEmpty();
                    },
                    [&app] { app.backToRoot(); }});
    list.push_back({"watchlist (title tap)", onMarket, [&app] { app.tapTradeTitle(0); },
                    [&app]() -> kit::View* {
                        kit::ViewController* page = app.trade()->page(0);
                        return app.trade()->pagingView()->selectedIndex() == 0 && page->isViewLoaded() ? page->view() : nullptr;
                    },
                    [&app] { return app.liveList(app.trade()->page(0)) != nullptr; }, nullptr});
    list.push_back({"market page (title tap)",
                    [&app] {
                        app.backToRoot();
                        if (app.tabs()->selectedIndex() != 1) app.tapTab(1);
                        app.tapTradeTitle(0);
                    },
                    [&app] { app.tapTradeTitle(1); },
                    [&app]() -> kit::View* {
                        kit::ViewController* page = app.trade()->page(1);
                        return app.trade()->pagingView()->selectedIndex() == 1 && page->isViewLoaded() ? page->view() : nullptr;
                    },
                    [&app] { return app.liveList(app.trade()->page(1)) != nullptr; }, nullptr});
    list.push_back({"strategy list (title tap)", onMarket, [&app] { app.tapTradeTitle(2); },
                    [&app]() -> kit::View* {
                        if (app.trade()->pagingView()->selectedIndex() != 2) return nullptr;
                        kit::ViewController* page = app.trade()->page(2);
                        return page->isViewLoaded() ? page->view() : nullptr;
                    },
                    nullptr, nullptr});
    const auto onTrade = [&app] {
        app.backToRoot();
        if (app.tabs()->selectedIndex() != 1) app.tapTab(1);
    };
    list.push_back({"positions tab (trade -> positions)", onTrade, [&app] { app.tapTab(2); },
                    [&app]() -> kit::View* { return app.tabs()->selectedIndex() == 2 ? app.stack(2)->view() : nullptr; },
                    [&app] {
                        BVPSPositionsViewController* page = app.positions()->positionsPage();
                        return page && !page->dataList().isEmpty();
                    },
                    nullptr});
    const auto onPositions = [&app] {
        app.backToRoot();
        if (app.tabs()->selectedIndex() != 2) app.tapTab(2);
    };
    list.push_back({"tab switch positions -> trade", onPositions, [&app] { app.tapTab(1); },
                    [&app]() -> kit::View* { return app.tabs()->selectedIndex() == 1 ? app.stack(1)->view() : nullptr; }, nullptr,
                    nullptr});
    list.push_back({"position detail (position card)",
                    [&app, onPositions] {
                        onPositions();
                        app.waitFor([&app] {
                            BVPSPositionsViewController* page = app.positions()->positionsPage();
                            return page && !page->dataList().isEmpty() && requests.inFlight() == 0;
                        }, "the positions");
                    },
                    [&app] {
                        BVPSPositionsViewController* page = app.positions()->positionsPage();
                        if (!page) return;
                        const QList<BVPSPositionModel>& groups = page->dataList();
                        app.window.layoutIfNeeded();
                        for (int i = 0; i < groups.size(); ++i) {
                            if (groups[i].list.size() != 1) continue;
                            kit::CollectionViewCell* cell = page->collectionView()->cellForItem(kit::IndexPath(0, i));
                            if (!cell) break; // the cards further down are not made
                            if (!app.window.bounds().contains(cell->convertRect(cell->bounds(), nullptr).center())) continue;
                            tapView(app.window, cell);
                            return;
                        }
                        // No card of one order on the screen: the route an order's row opens.
                        if (!groups.isEmpty() && !groups.front().list.isEmpty())
                            (void)BVCommandLineRoute::open(QStringLiteral("bv://position/order/detail?a=")
                                                           + QString::fromUtf8(QUrl::toPercentEncoding(groups.front().list.front().ordersn)));
                    },
                    [&app]() -> kit::View* {
                        auto* detail = app.top<BVPositionDetailViewController>();
                        return detail ? detail->view() : nullptr;
                    },
                    [&app] {
                        auto* detail = app.top<BVPositionDetailViewController>();
                        return detail && detail->headerView()->infoView()->nowValueLabel()->text().contains(QLatin1Char('.'));
                    },
                    [&app] { app.backToRoot(); }});
    // The checkout of a waiting bank-transfer deposit, pushed as the deposit screen pushes it.
    list.push_back({"checkout (bank transfer)", onTrade,
                    [&app] {
                        auto* checkout = new BVBankCheckoutViewController;
                        checkout->orderId = screen_open::checkoutOrderId();
                        app.selectedStack()->pushViewController(checkout, true);
                    },
                    [&app]() -> kit::View* {
                        auto* page = app.top<BVBankCheckoutViewController>();
                        return page ? page->view() : nullptr;
                    },
                    nullptr, [&app] { app.backToRoot(); }});
    list.push_back({"price alerts (route)", onTrade,
                    [] { (void)BVCommandLineRoute::open(QStringLiteral("bv://dev/screen?a=BVPriceAlertsViewController&futureId=101")); },
                    [&app]() -> kit::View* {
                        auto* page = app.top<BVPriceAlertsViewController>();
                        return page ? page->view() : nullptr;
                    },
                    nullptr, [&app] { app.backToRoot(); }});
    list.push_back({"sign-in (route)", onTrade, [] { (void)BVCommandLineRoute::open(QStringLiteral("bv://dev/screen?a=BVLoginViewController")); },
                    [&app]() -> kit::View* {
                        auto* page = app.top<BVLoginViewController>();
                        return page ? page->view() : nullptr;
                    },
                    nullptr, [&app] { app.backToRoot(); }});
    // The main screen of every area the trader reaches from Home and Me, opened by its route on the
    // trade tab: data is in when no request of the app waits.
    static const char* const kRouteScreens[][2] = {
        {"registration", "BVRegisterViewController"},
        {"identity verification", "BVRealNameAuthenViewController"},
        {"deposit", "BVDepositViewController"},
        {"withdrawal", "BVWithdrawFundsViewController"},
        {"deposit records", "BVDepositRecordViewController"},
        {"funds changes", "BVFundsDetailViewController"},
        {"binding: e-mail", "BVBindEmailViewController"},
        {"security settings", "BVSecuritySettingsViewController"},
        {"account settings", "BVAccountSetViewController"},
        {"home calendar", "BVHomeCalendarViewController"},
        {"weekly calendar", "BVEconomicEventsViewController"},
        {"flash news", "BVHomeBreakingViewController"},
        {"messages", "BVMessageViewController"},
        {"invite rewards", "BVInviteRewardsViewController"},
        {"rebates", "BVEarningsMainViewController"},
        {"activities", "BVActivityListViewController"},
        {"vouchers", "BVGiftCouponsViewController"},
        {"support", "BVCustomerServiceViewController"},
        {"pending orders", "BVEntrustOrderViewController"},
        {"position history", "BVPSHistoryViewController"},
    };
    static std::deque<std::string> routeNames; // the table's names live as long as the run
    for (const auto& [title, className] : kRouteScreens) {
        const std::string& name = routeNames.emplace_back(std::string(title) + " (route)");
        list.push_back({name.c_str(), onTrade,
                        [className] { (void)BVCommandLineRoute::open(QStringLiteral("bv://dev/screen?a=") + QLatin1String(className)); },
                        [&app, className]() -> kit::View* {
                            kit::ViewController* page = app.topNamed(className);
                            return page ? page->view() : nullptr;
                        },
                        nullptr, [&app] { app.backToRoot(); }});
    }
    for (int tab : {0, 3})
        list.push_back({tab == 0 ? "home tab (trade -> home)" : "me tab (trade -> me)", onTrade, [&app, tab] { app.tapTab(tab); },
                        [&app, tab]() -> kit::View* { return app.tabs()->selectedIndex() == tab ? app.stack(tab)->view() : nullptr; },
                        nullptr, nullptr});
    // The switch again once every screen above was opened: the cost of a tab switch in an app that
    // has been used (goal: 8 ms of main-thread time, one 120 Hz frame).
    list.push_back({"tab switch positions -> trade (after use)", onPositions, [&app] { app.tapTab(1); },
                    [&app]() -> kit::View* { return app.tabs()->selectedIndex() == 1 ? app.stack(1)->view() : nullptr; }, nullptr,
                    nullptr});
    // The information web screen a statement's link slides up (over the screen, as the statement
    // popup presents it), on the statement's first link; alone (--only agreement) it is the
    // engine's first page, and BV_SCREEN_OPEN_DEBUG shows the longest gap between the slide's frames.
    list.push_back({"web: client agreement (presented)", onTrade,
                    [&app] {
                        const auto statement = BVAppInfoStore::shared().statement().value();
                        auto* page = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(QStringLiteral("BVInfoWebViewController")));
                        if (!page || !statement || statement->statements.isEmpty()) return;
                        page->setProperty("titleStr", statement->statements.first().name);
                        page->setProperty("webUrl", statement->statements.first().url);
                        page->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
                        kit::topViewController(app.window.rootViewController())->present(page, true);
                    },
                    [&app]() -> kit::View* {
                        auto* page = qobject_cast<BVThemedWebScreen*>(kit::topViewController(app.window.rootViewController()));
                        return page && page->isViewLoaded() ? page->view() : nullptr;
                    },
                    [&app] {
                        auto* page = qobject_cast<BVThemedWebScreen*>(kit::topViewController(app.window.rootViewController()));
                        return page && page->webView() && !page->webView()->isLoading() && page->webView()->estimatedProgress() >= 1;
                    },
                    [&app] { app.backToRoot(); }, 1000});
    list.push_back({"web: AI pattern introduction (route)", onTrade,
                    [] { (void)BVCommandLineRoute::open(QStringLiteral("bv://dev/screen?a=BVAIStrategyIntroduceViewController")); },
                    [&app]() -> kit::View* {
                        auto* page = app.top<BVAIStrategyIntroduceViewController>();
                        return page ? page->view() : nullptr;
                    },
                    [&app] {
                        auto* page = app.top<BVAIStrategyIntroduceViewController>();
                        return page && page->webView() && !page->webView()->isLoading() && page->webView()->estimatedProgress() >= 1;
                    },
                    [&app] { app.backToRoot(); }, 1000});
    // The web screen goes first, so that its cold open is the web engine's first page in the
    // process (the positions tab's announcement popup holds a web view too).
    std::rotate(list.begin(), list.end() - 1, list.end());
    appendAccountAndContentScreens(app, list);
    return list;
}

// The heap in use of the whole process once deferred deletes have run.
double heapKB() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return double(mallinfo2().uordblks) / 1024;
}

// Visits `tab` from the trade tab `count` times, a trader's pace apart, printing the heap at checkpoints.
void heapOverVisits(App& app, int tab, const char* name, int count) {
    const auto visit = [&app, tab] {
        app.tapTab(tab);
        spin(120);
        app.tapTab(1);
        spin(120);
    };
    for (int i = 0; i < 20; ++i) visit();
    double before = heapKB();
    std::printf("%-40s %10s %14s\n", name, "heap kB", "kB a visit");
    std::printf("  after %-4d visits %24.0f %14s\n", 20, before, "-");
    int done = 20;
    for (int checkpoint : {50, 100, 200, 400, 800, 1600}) {
        if (checkpoint > count) break;
        const int from = done;
        for (; done < checkpoint; ++done) visit();
        const double now = heapKB();
        std::printf("  after %-4d visits %24.0f %14.2f\n", checkpoint, now, (now - before) / (checkpoint - from));
        std::fflush(stdout);
        before = now;
    }
}

} // namespace

int main(int argc, char** argv) {
    int runs = 20;
    int visits = 0;
    int scale = 0;
    QString only;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--scale") scale = std::max(1, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--runs") runs = std::max(1, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--visits") visits = std::max(0, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--only") only = QString::fromLocal8Bit(argv[i + 1]);
        if (QByteArray(argv[i]) == "--profile") profiledScreens = QString::fromLocal8Bit(argv[i + 1]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A weekday and hour when every market is open, so that a run at the weekend or at night shows the
    // same screens (a closed market turns the order buttons into notices).
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_WEEKDAY")) qputenv("BRISVALE_SIM_MARKET_WEEKDAY", "3");
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_TIME")) qputenv("BRISVALE_SIM_MARKET_TIME", "14:00");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qapp(argc, argv);
    QTemporaryDir data;
    sys::DataFolder::setPath(data.path());
    kit::WebEngine::install();
    BVConsole::setSink([](const QString& line) {
        requests.line(line);
        // With BV_SCREEN_OPEN_REQUESTS: each request line with the time since the last tap.
        if (qEnvironmentVariableIsSet("BV_SCREEN_OPEN_REQUESTS") && tapClock.isValid())
            std::fprintf(stderr, "  %7.1f ms  %s\n", double(tapClock.nsecsElapsed()) / 1e6, qPrintable(line.left(160)));
    });

    kit::Application& application = kit::Application::shared();
    BVAppDelegate::didFinishLaunching(application);
    BVApiManager::setToastPresenter([](int style, const QString& text) { BVProgressHUD::show(unsigned(style), text); });
    installBasePresenters();

    // The broker simulator on a thread of its own, as the broker is another machine: its work then
    // neither counts in the main thread's CPU columns nor waits behind the app's main thread. At
    // scale its market holds as many instruments as a large broker's.
    QTemporaryDir largeMarket;
    SimOptions options;
    if (scale) {
        if (!screen_open::writeLargeMarket(largeMarket.path())) {
            std::fprintf(stderr, "screen_open: the large market's data could not be written\n");
            return 1;
        }
        options.dataDir = largeMarket.path();
    }
    bench::SimulatorThread simulator(options);
    if (!simulator.isRunning()) {
        std::fprintf(stderr, "screen_open: the broker simulator did not start or the demo user cannot sign in\n");
        return 1;
    }
    simulator.onServer([&simulator, scale](SimServer* server) { screen_open::seedBooks(*server, simulator.userId(), scale); });
    if (scale)
        std::printf("at scale: %d open orders, %d instruments, %d releases a week, %d deposit records, %d messages\n", scale,
                    screen_open::kScaleInstruments, screen_open::kScaleReleasesPerDay * 7, screen_open::kScaleRecords,
                    screen_open::kScaleMessages);
    BVUserDefaults::set(1, BVUserDefaultsKey::tabBarIndex); // a trader's app opens on the trade tab

    if (!bench::startUpLoad(kTimeoutMs)) { // as behind the splash screen: the app's requests, store and streams
        std::fprintf(stderr, "screen_open: the start-up load did not finish\n");
        return 1;
    }

    if (BVAccountStore::shared().demoAccount().value() != QLatin1String("1")) {
        std::fprintf(stderr, "screen_open: the demo user's demo account is not the account in use\n");
        BVAccountStore::shared().demoAccount().accept(QStringLiteral("1"));
    }

    PaintWatch watch;
    paints = &watch;
    qapp.installEventFilter(&watch);
    {
        App app;
        app.window.makeKeyAndVisible();
        app.window.setRootViewController(new BVTabBarViewController);
        spin(1500); // the shell settles: its first loads, the trade tab's watchlist
        // A trader who has agreed to the broker's current statement: the Me tab asks once, and its
        // sheet would otherwise be opened (and closed by the next row) on every visit.
        if (const auto statement = BVAppInfoStore::shared().statement().value())
            BVUserDefaults::set(statement->announcement.id, BVUserDefaultsKey::agreedStatementAnnouncementId);
        closePopups = [&app] { app.closePopups(); };
        tabWidgets = [&app] {
            QStringList counts;
            for (int tab = 0; tab < 4; ++tab) {
                QWidget* root = app.stack(tab)->viewIfLoaded();
                const QList<QWidget*> all = root ? root->findChildren<QWidget*>() : QList<QWidget*>();
                counts << QStringLiteral("%1/%2").arg(std::ranges::count_if(all, [root](QWidget* w) { return w->isVisibleTo(root); })).arg(all.size());
            }
            return counts.join(QLatin1Char(' '));
        };
        std::vector<Screen> all = screens(app);
        if (!only.isEmpty())
            std::erase_if(all, [&only](const Screen& s) { return !QString::fromUtf8(s.name).contains(only); });
        // Screen by screen, its cold open first, so that each line is printed as soon as it is
        // measured; a screen that fails twice in a row is given up (its remaining opens would each
        // wait for the timeout).
        std::printf("%-40s %10s %10s %10s %10s %9s %9s %6s  %s\n", "screen (ms from the tap)", "frame cold", "frame warm", "data cold",
                    "data warm", "cpu frame", "cpu data", "runs", "goal");
        std::fflush(stdout);
        for (Screen& screen : all) {
            int failedInARow = 0;
            for (int run = 0; run <= runs && failedInARow < 2; ++run) {
                screen.runs.push_back(measure(screen));
                failedInARow = screen.runs.back().answers < 0 ? failedInARow + 1 : 0;
            }
            std::vector<double> frames, answers, frameCpu, answersCpu;
            for (size_t i = 1; i < screen.runs.size(); ++i) {
                frames.push_back(screen.runs[i].frame);
                answers.push_back(screen.runs[i].answers);
                frameCpu.push_back(screen.runs[i].frameCpu);
                answersCpu.push_back(screen.runs[i].answersCpu);
            }
            const Timing& cold = screen.runs.front();
            std::printf("%-40s %10s %10s %10s %10s %9s %9s %6d  %s\n", screen.name, qPrintable(figure(cold.frame)),
                        qPrintable(figure(median(frames))), qPrintable(figure(cold.answers)), qPrintable(figure(median(answers))),
                        qPrintable(figure(median(frameCpu))), qPrintable(figure(median(answersCpu))),
                        int(std::count_if(answers.begin(), answers.end(), [](double v) { return v >= 0; })), goalOf(screen));
            std::fflush(stdout);
        }
        if (visits > 0) {
            app.backToRoot();
            if (app.tabs()->selectedIndex() != 1) app.tapTab(1);
            heapOverVisits(app, 0, "home tab visits (trade -> home -> trade)", visits);
            heapOverVisits(app, 3, "me tab visits (trade -> me -> trade)", visits);
        }
        closePopups = nullptr;
        tabWidgets = nullptr;
        qapp.removeEventFilter(&watch);
        paints = nullptr;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BVConsole::setSink({});
    return 0;
}
