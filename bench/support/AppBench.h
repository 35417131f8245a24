#pragma once

#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "kit/scroll/ScrollView.h"
#include "kit/text/Label.h"
#include "rx/Rx.h"
#include "shell/routing/BVCommandLineRoute.h"
#include "shell/tabbar/BVTabBarViewController.h"
#include "shell/ui/BVCustomTabBar.h"
#include "shell/ui/BVCustomTabBarItem.h"
#include "simulator/SimServer.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "AppSteps.h"
#include "BenchMain.h"
#include "SimulatorThread.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

// The widget application of a screen's bench: on the offscreen platform unless another is asked
// for, with the simulator told a weekday and hour when every market is open, so that a run at the
// weekend or at night streams the same quotes and shows the same screens.
inline std::unique_ptr<QApplication> screenBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_WEEKDAY")) qputenv("BRISVALE_SIM_MARKET_WEEKDAY", "3");
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_TIME")) qputenv("BRISVALE_SIM_MARKET_TIME", "14:00");
    return std::make_unique<QApplication>(argc, argv);
}

// The whole number after the option `name` among the arguments, at least `least`; `fallback`
// without it.
inline int intOption(int argc, char** argv, const char* name, int fallback, int least) {
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == name) return std::max(least, QByteArray(argv[i + 1]).toInt());
    return fallback;
}

// Counts the paint events the application delivers: every widget's, and those of `watched` and
// the widgets inside it.
class PaintCounter : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    QWidget* watched = nullptr;
    long long paints = 0;
    long long watchedPaints = 0;
    std::function<void()> onWatchedPaint; // called as each paint of the watched widgets begins
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) return false;
        ++paints;
        auto* widget = static_cast<QWidget*>(object);
        if (watched && (widget == watched || watched->isAncestorOf(widget))) {
            ++watchedPaints;
            if (onWatchedPaint) onWatchedPaint();
        }
        return false;
    }
};

// Counts the quotes of `codes` (of every code when empty) the app's market stream decodes, on
// whatever thread it decodes them, from its making on.
class QuoteCount {
public:
    explicit QuoteCount(QSet<QString> codes = {}) {
        auto count = m_count;
        m_bag.insert(BVQuoteFeed::app()->quotes().subscribe([count, codes = std::move(codes)](const BVMarketSocketModel& quote) {
            if (codes.isEmpty() || codes.contains(quote.quoteCode)) ++*count;
        }));
    }
    long long value() const { return m_count->load(); }

private:
    std::shared_ptr<std::atomic<long long>> m_count = std::make_shared<std::atomic<long long>>(0);
    rx::DisposeBag m_bag;
};

// The app as a trader runs it, for a bench of one screen: its application made, launched, its
// request log quiet (a terminal would make the figures of it), the broker simulator on a thread of
// its own with the demo user signed in on the demo account, the start-up load in, and a phone
// window (offscreen, painted as the app paints) for the screen, on tab `tab` (the app's launch
// tab). `name` begins what a failure prints.
class AppBench {
public:
    AppBench(int& argc, char** argv, const char* name, int tab);
    ~AppBench();
    AppBench(const AppBench&) = delete;
    AppBench& operator=(const AppBench&) = delete;

    // The phone window the screen shows in (none when the simulator did not start).
    kit::Window& window() { return *m_window; }

    // False once something failed (and was said).
    bool ok() const { return m_ok; }
    SimulatorThread& simulator() { return *m_simulator; }
    // Says what failed, after the bench's name, and marks the run failed.
    void fail(const char* what) {
        std::fprintf(stderr, "%s: %s\n", m_name, what);
        m_ok = false;
    }
    // Waits for `done`, or fails with `what`; whether it is done.
    bool waitFor(const std::function<bool()>& done, const char* what, qint64 timeoutMs = 10000) {
        if (!m_ok) return false;
        if (runUntil(done, timeoutMs)) return true;
        fail(what);
        return false;
    }

    // The app's tab shell in the window, on the bench's tab, once it has settled (its first loads,
    // the popups of a first launch closed as they come); false when something failed before.
    bool showTabs();
    BVTabBarViewController* tabs() const { return qobject_cast<BVTabBarViewController*>(m_window->rootViewController()); }
    // The screen in front (pushed on the selected tab or presented over it) when it is a loaded T.
    template <class T> T* topScreen() const {
        auto* screen = qobject_cast<T*>(kit::topViewController(m_window->rootViewController()));
        return screen && screen->isViewLoaded() ? screen : nullptr;
    }
    // Back to the selected tab's first screen: what covers it dismissed, what was pushed popped.
    void backToTabRoot() {
        closeLaunchPopups(*m_window);
        auto* nav = qobject_cast<kit::NavigationController*>(tabs()->selectedViewController());
        if (nav && nav->presentedViewController()) nav->presentedViewController()->dismiss(false);
        if (auto* covering = tabs()->presentedViewController()) covering->dismiss(false);
        if (nav) nav->popToRootViewController(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens `route` and waits for its screen, a T, on top of the selected tab with `ready` holding
    // for it; null when it did not come (said as `what`).
    template <class T> T* openRoute(const QString& route, const std::function<bool(T*)>& ready, const char* what) {
        closeLaunchPopups(*m_window);
        (void)BVCommandLineRoute::open(route);
        T* screen = nullptr;
        const bool shown = waitFor([&] { return (screen = topScreen<T>()) && (!ready || ready(screen)); }, what);
        return shown ? screen : nullptr;
    }
    void tapTab(int index) {
        closeLaunchPopups(*m_window);
        tap(*m_window, tabs()->customTabBar()->items().at(index));
        pauseFor(300);
        closeLaunchPopups(*m_window);
    }

    // `count` opens of `route` from the selected tab's first screen, a short pause apart: for each,
    // the main thread's CPU ms from the route to its screen (a T) painted with `ready` holding for
    // it. Empty when one did not show.
    template <class T> std::vector<double> timeOpens(const QString& route, int count, const std::function<bool(T*)>& ready, const char* what) {
        std::vector<double> runs;
        PaintCounter counter;
        for (int run = 0; run < count; ++run) {
            backToTabRoot();
            pauseFor(200);
            counter.watched = nullptr;
            long long paints = 0;
            const double start = threadCpuMs();
            T* screen = openRoute<T>(route, [&](T* screen) {
                if (counter.watched != screen->view()) {
                    counter.watched = screen->view();
                    paints = counter.watchedPaints;
                }
                return counter.watchedPaints > paints && (!ready || ready(screen));
            }, what);
            if (!screen) return {};
            runs.push_back(threadCpuMs() - start);
        }
        return runs;
    }

    // `count` taps on `target()` (a control of the screen in front), each presenting a T over it
    // a short pause after the last one was dismissed: for each, the main thread's CPU ms from the
    // tap to the T painted with `ready` holding for it. Empty when one did not show.
    template <class T> std::vector<double> timePresents(const std::function<kit::View*()>& target, int count, const std::function<bool(T*)>& ready,
                                                        const char* what) {
        std::vector<double> runs;
        PaintCounter counter;
        for (int run = 0; run < count; ++run) {
            if (T* shown = topScreen<T>()) shown->dismiss(false);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            pauseFor(300);
            counter.watched = nullptr;
            long long paints = 0;
            const double start = threadCpuMs();
            tap(*m_window, target());
            if (!waitFor([&] {
                    T* screen = topScreen<T>();
                    if (!screen) return false;
                    if (counter.watched != screen->view()) {
                        counter.watched = screen->view();
                        paints = counter.watchedPaints;
                    }
                    return counter.watchedPaints > paints && (!ready || ready(screen));
                }, what))
                return {};
            runs.push_back(threadCpuMs() - start);
        }
        if (T* shown = topScreen<T>()) shown->dismiss(false);
        return runs;
    }

    // A tap on `target` that changes `watched` in place: the main thread's CPU ms from the tap to
    // the frame that paints `watched` with `changed` holding; a negative figure when none came
    // (said as `what`).
    double timeTapChange(kit::View* target, QWidget* watched, const std::function<bool()>& changed, const char* what) {
        PaintCounter counter;
        counter.watched = watched;
        bool painted = false;
        counter.onWatchedPaint = [&] { painted = painted || changed(); };
        const double start = threadCpuMs();
        tap(*m_window, target);
        if (!waitFor([&] { return painted; }, what)) return -1;
        return threadCpuMs() - start;
    }

    // The stream's quotes a second for every subscribed instrument, `total` a second in all.
    // Returns the instruments subscribed.
    int setQuoteRate(double total) {
        int subscribed = 0;
        simulator().onServer([&](SimServer* server) {
            subscribed = server->stream().subscribedCount();
            server->stream().setQuoteRate(total / std::max(1, subscribed));
        });
        return subscribed;
    }

    // A stretch of the live stream: the main thread's CPU time per 60 Hz frame, the quotes the
    // simulator sent a second, the paint events per frame in all and of the watched screen.
    struct Stretch {
        double cpuPerFrame = 0;
        double quotesPerSecond = 0;
        double paintsPerFrame = 0;
        double watchedPaintsPerFrame = 0;
    };
    Stretch stream(double seconds, const PaintCounter& counter) {
        long long sentBefore = 0, sentAfter = 0;
        simulator().onServer([&](SimServer* server) { sentBefore = server->stream().quotesSent(); });
        const long long paints = counter.paints, watched = counter.watchedPaints;
        QElapsedTimer wall;
        wall.start();
        const double cpu = threadCpuMs();
        pauseFor(qint64(seconds * 1000));
        const double frames = double(wall.elapsed()) * 60 / 1000;
        Stretch s;
        s.cpuPerFrame = (threadCpuMs() - cpu) / frames;
        simulator().onServer([&](SimServer* server) { sentAfter = server->stream().quotesSent(); });
        s.quotesPerSecond = double(sentAfter - sentBefore) * 60 / frames;
        s.paintsPerFrame = double(counter.paints - paints) / frames;
        s.watchedPaintsPerFrame = double(counter.watchedPaints - watched) / frames;
        return s;
    }

private:
    const char* m_name;
    int m_tab;
    std::unique_ptr<QApplication> m_application;
    std::shared_ptr<void> m_data;
    bool m_ok = true;
    std::unique_ptr<SimulatorThread> m_simulator;
    std::unique_ptr<kit::Window> m_window;
};

// Keys typed into the real editor of `field`, a trader's pace apart: "1234" and back again, over
// and over, `count` keys. For each key, the main thread's CPU ms from the key to its frame: `shown`
// (the screen's figure of the typed amount; the field's own text when null) changed and the field
// painted with the new text.
// Stops at a key that changed nothing, and says so.
inline std::vector<double> typeKeys(kit::TextField* field, kit::Label* shown, int count) {
    std::vector<double> keys;
    auto* editor = field->findChild<QLineEdit*>();
    if (!editor) {
        std::fprintf(stderr, "the amount field has no editor\n");
        return keys;
    }
    field->becomeFirstResponder();
    PaintCounter counter;
    counter.watched = field;
    static const char kDigits[] = "1234";
    for (int k = 0; k < count; ++k) {
        const int step = k % 8; // four digits in, four out
        const auto now = [field, shown] { return shown ? shown->text() : field->text(); };
        const QString before = now();
        const long long paints = counter.watchedPaints;
        const double start = threadCpuMs();
        const bool digit = step < 4;
        const Qt::Key key = digit ? Qt::Key(Qt::Key_1 + step) : Qt::Key_Backspace;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, key, Qt::NoModifier, digit ? QString(QLatin1Char(kDigits[step])) : QString());
            QCoreApplication::sendEvent(editor, &e);
        }
        if (!runUntil([&] { return now() != before && counter.watchedPaints > paints; }, 2000)) {
            std::fprintf(stderr, "key %d changed nothing (\"%s\", typed \"%s\")\n", k, qPrintable(before), qPrintable(field->text()));
            break;
        }
        keys.push_back(threadCpuMs() - start);
        pauseFor(30); // a trader's pace
    }
    return keys;
}

// The median, 90th percentile and slowest of the keys' (or other steps') figures and whether each
// is within `goalMs`.
inline void printKeys(std::vector<double> keys, double goalMs, const char* each = "key") {
    if (keys.empty()) return;
    std::sort(keys.begin(), keys.end());
    std::printf("%12s %12s %12s  %s\n", "median", "90th", "slowest", "goal");
    std::printf("%12.3f %12.3f %12.3f  every %s <= %.0f ms (%s)\n", keys[keys.size() / 2], keys[keys.size() * 9 / 10], keys.back(), each, goalMs,
                keys.back() <= goalMs ? "met" : "missed");
}

// A list scrolled a screen height at a time from where it is to its end and on as each next page
// comes, until `pages` pages have come or the end brings none (waiting `waitMs` for one): the
// main thread's CPU ms of each step, and of each next page (from the step that reached the end to
// the page's rows shown, as `shown` counts them, laid out and painted).
struct ScrolledPages {
    std::vector<double> steps;
    std::vector<double> pages;
    bool stalled = false; // the end brought no further page
};
inline ScrolledPages scrollThroughPages(kit::Window& window, kit::ScrollView* list, const std::function<int()>& shown, int pages,
                                        qint64 waitMs = 3000) {
    ScrolledPages out;
    const double height = list->frame().height();
    int rows = shown();
    while (int(out.pages.size()) < pages && out.steps.size() < 2000) {
        const double end = list->maximumContentOffset().y(); // the load-more footer's end, under the last row
        const double y = std::min(list->contentOffset().y() + height, end);
        const double start = threadCpuMs();
        out.steps.push_back(scrollStep(window, list, y));
        if (y < end) continue;
        out.stalled = !runUntil([&] { return shown() > rows; }, waitMs);
        if (out.stalled) break;
        window.layoutIfNeeded();
        window.repaint();
        out.pages.push_back(threadCpuMs() - start);
        rows = shown();
    }
    return out;
}

// A line of opens' figures headed `what`: the first (cold) open, and the median and slowest of the
// others, against the goal of `goalMs` warm. False when there were too few opens to tell.
inline bool printOpens(const char* what, std::vector<double> opens, double goalMs) {
    if (opens.size() < 2) return false;
    const double first = opens.front();
    opens.erase(opens.begin());
    std::sort(opens.begin(), opens.end());
    const double median = opens[opens.size() / 2];
    std::printf("%-10s %12.2f %12.2f %12.2f  warm <= %.0f ms (%s)\n", what, first, median, opens.back(), goalMs, median <= goalMs ? "met" : "missed");
    std::fflush(stdout);
    return true;
}
inline void printOpensHeader(const char* what) { std::printf("%-10s %12s %12s %12s  %s\n", what, "first", "median", "slowest", "goal"); }

// The median of `values` (0 for none).
inline double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A live-stream bench's options: `--seconds S` a run, `--rates R1,R2,...` quotes a second in all.
struct StreamOptions {
    double seconds = 2;
    std::vector<double> rates{100, 1000, 10000};
    StreamOptions(int argc, char** argv) {
        for (int i = 1; i + 1 < argc; ++i) {
            if (QByteArray(argv[i]) == "--seconds") seconds = std::max(0.5, QByteArray(argv[i + 1]).toDouble());
            if (QByteArray(argv[i]) == "--rates") {
                rates.clear();
                for (const QByteArray& r : QByteArray(argv[i + 1]).split(',')) rates.push_back(r.toDouble());
            }
        }
    }
};

// A screen under the live stream at each of the options' rates, three runs of their seconds each: prints a line a rate with the quotes sent, the screen's changes a second (what
// `changes` has counted so far), the main thread's CPU ms per 60 Hz frame (min / median / max),
// per change, the paint events of a frame (in all, and of the watched screen) and `goal` on the
// line of the rate it is for (`goalRate`).
inline void streamTable(AppBench& app, const PaintCounter& counter, const StreamOptions& options, const std::function<long long()>& changes,
                        const char* goal, double goalRate) {
    const double seconds = options.seconds;
    std::printf("%10s %10s %10s %24s %12s %12s %12s  %s\n", "quotes/s", "sent/s", "changes/s", "cpu ms/frame min/med/max",
                "cpu us/change", "paints/frame", "screen/frame", "goal");
    for (double rate : options.rates) {
        app.setQuoteRate(rate);
        pauseFor(500);
        std::vector<double> cpu, sent, changed, perChange, paints, watched;
        for (int run = 0; run < 3; ++run) {
            const long long before = changes();
            const AppBench::Stretch s = app.stream(seconds, counter);
            const double perSecond = double(changes() - before) / seconds;
            cpu.push_back(s.cpuPerFrame);
            sent.push_back(s.quotesPerSecond);
            changed.push_back(perSecond);
            perChange.push_back(perSecond > 0 ? s.cpuPerFrame * 60 * 1000 / perSecond : 0);
            paints.push_back(s.paintsPerFrame);
            watched.push_back(s.watchedPaintsPerFrame);
        }
        std::printf("%10.0f %10.0f %10.0f %8.2f /%6.2f /%6.2f %12.1f %12.1f %12.1f  %s\n", rate, medianOf(sent), medianOf(changed),
                    *std::min_element(cpu.begin(), cpu.end()), medianOf(cpu), *std::max_element(cpu.begin(), cpu.end()),
                    medianOf(perChange), medianOf(paints), medianOf(watched), rate == goalRate ? goal : "");
        std::fflush(stdout);
    }
}

} // namespace bench
