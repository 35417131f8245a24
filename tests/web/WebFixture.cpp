/*
 * Gives the web tests a real window holding one web view, and turns its callbacks into lists that
 * a test can read and wait on. A page load, a script's answer and an alert come in through the
 * event loop, so the helpers start the work and then poll with a wait that has a time limit. The
 * engine is installed during static initialisation, while the simulator starts with the first
 * request for it and serves the whole run. Warnings are captured separately, through a
 * process-wide message handler that is in place only while a ConsoleLines object lives.
 */
#include "WebFixture.h"

#include "account/support/BVSupportScreens.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/web/WebEngine.h"
#include "kit/controller/Screenshot.h"
#include "simulator/SimServer.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonObject>
#include <QMutex>
#include <QTest>
#include <optional>

namespace {

// Before the application object (the test main makes it): the engine shares the window's OpenGL
// contexts, and the web views of this program are on the engine. The screens (and the app's own web
// schemes with them) are declared as at the app's start, before any page.
const bool webEngineInstalled = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    kit::WebEngine::install();
    BVSupportScreens::registerScreens();
    kit::WebEngine::registerScheme(QStringLiteral("bvtest"));
    return true;
}();

SimServer* pagesServer() {
    static std::unique_ptr<SimServer> server = bvtest::startSimulator();
    return server.get();
}

// Guards consoleLines, since Qt calls a message handler on whichever thread logs.
QMutex consoleMutex;
QStringList* consoleLines = nullptr;
QtMessageHandler previousHandler = nullptr;

void recordConsoleLine(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    {
        QMutexLocker lock(&consoleMutex);
        if (consoleLines && type == QtWarningMsg) consoleLines->append(message);
    }
    // Called with the mutex released, so a handler that logs in turn does not lock it twice.
    if (previousHandler) previousHandler(type, context, message);
}

} // namespace

namespace bvtest {

SimServer* simulator() { return pagesServer(); }

QUrl simulatorPage(const QString& pathAndQuery) {
    SimServer* server = pagesServer();
    return server ? server->baseUrl().resolved(QUrl(pathAndQuery)) : QUrl();
}

// One at a time: a second would save recordConsoleLine as its own previous handler, which would
// then call itself without end.
ConsoleLines::ConsoleLines() {
    (void)webEngineInstalled;
    // Held until previousHandler is set: a message from another thread waits here and then finds
    // both the list and the handler.
    QMutexLocker lock(&consoleMutex);
    consoleLines = new QStringList;
    previousHandler = qInstallMessageHandler(recordConsoleLine);
}

ConsoleLines::~ConsoleLines() {
    qInstallMessageHandler(previousHandler);
    QMutexLocker lock(&consoleMutex);
    delete consoleLines;
    consoleLines = nullptr;
}

QStringList ConsoleLines::lines() const {
    QMutexLocker lock(&consoleMutex);
    return consoleLines ? *consoleLines : QStringList();
}

// Counts lines, not occurrences: a line that holds the part twice adds one. Case matters.
int ConsoleLines::count(const QString& part) const { return int(lines().filter(part).size()); }

WebPage::WebPage(const kit::DeviceProfile& profile) {
    window = std::make_unique<kit::Window>(profile);
    screen = new kit::ViewController;
    navigation = new kit::NavigationController(screen);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    web = new kit::WebView;
    screen->view()->addSubview(web);
    web->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    web->didStartProvisionalNavigation = [this] { events << "start"; };
    web->didFinishNavigation = [this] { events << "finish"; };
    web->didFailNavigation = [this](const kit::WebError& error) {
        events << "fail " + error.text;
        errors << error;
    };
    web->estimatedProgressChanged = [this](double p) { progress << p; };
    window->layoutIfNeeded();
}

WebPage::~WebPage() {
    // The watch goes first because its callback reads the window. The deferred deletes run here,
    // while the lists that the view's callbacks write to still exist.
    m_alertWatch.reset();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WebPage::load(const QUrl& url, int timeoutMs, kit::WebCachePolicy cachePolicy) {
    // Taken before the load, since a refused address fails inside load() itself. With "start,
    // finish" left from an earlier page the scan begins at index 2, so the old finish does not
    // count.
    const qsizetype before = events.size();
    web->load(url, timeoutMs, cachePolicy);
    const auto ended = [&] {
        for (qsizetype i = before; i < events.size(); ++i)
            if (events[i] == "finish" || events[i].startsWith("fail")) return true;
        return false;
    };
    if (!waitUntil(ended, timeoutMs)) return false;
    return !events.isEmpty() && events.last() == "finish";
}

WebPage::Result WebPage::evaluate(const QString& script) {
    // Shared with the callback, so an answer that comes after the wait has given up still has
    // somewhere to go.
    auto result = std::make_shared<std::optional<Result>>();
    web->evaluateJavaScript(script, [result](const QJsonValue& value, const QString& error) { *result = Result{value, error}; });
    EXPECT_TRUE(waitUntil([&] { return result->has_value(); }, 10000)) << "the page answered " << script.toStdString();
    return result->value_or(Result{QJsonValue(QJsonValue::Undefined), QStringLiteral("no answer")});
}

// The selector goes into a single-quoted script string, so it must hold no single quote. True
// means the click was sent, not that the page acted on it.
bool WebPage::tap(const QString& selector) {
    const QJsonObject box = evaluate(QStringLiteral("(function () { var e = document.querySelector('%1'); if (!e) return null;"
                                                    " e.scrollIntoView({block: 'center'}); var r = e.getBoundingClientRect();"
                                                    " return {x: r.left + r.width / 2, y: r.top + r.height / 2}; })()")
                                         .arg(selector))
                                .value.toObject();
    if (box.isEmpty()) return false;
    QWidget* widget = web->backend()->widget();
    // Input that comes before the page's first drawn frame can be lost: wait for that frame, as a
    // finger cannot tap what has not been shown.
    if (!waitForDrawnFrame()) return false;
    // The engine's view takes input in an inner widget, its focus proxy.
    QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(int(box.value("x").toDouble()), int(box.value("y").toDouble())));
    return true;
}

bool WebPage::waitForDrawnFrame() {
    // The first page of the run comes after its view's first frame.
    return bvtest::waitUntil([this] {
        QWidget* widget = web->backend()->widget();
        if (!widget) return false;
        // A frame counts as drawn once a sampled pixel differs from the top left one, so a page of
        // one flat colour ends in false after the time-out.
        const QImage frame = widget->grab().toImage();
        for (int y = 0; y < frame.height(); y += 9)
            for (int x = 0; x < frame.width(); x += 9)
                if (frame.pixel(x, y) != frame.pixel(0, 0)) return true;
        return false;
    }, 15000);
}

// The recording callbacks stay with the view deleted here; none are attached to the new one, so
// load() would see no events from it. waitForDocument() asks the page itself instead.
void WebPage::adopt(kit::WebView* view) {
    if (web != view) delete web.data();
    web = view;
    window->layoutIfNeeded();
}

bool WebPage::waitForDocument(const QString& title, int timeoutMs) {
    return bvtest::waitUntil([&] { return evaluate("document.readyState + ' ' + document.title").value.toString() == "complete " + title; }, timeoutMs);
}

bool WebPage::picture(const QString& name) {
    const QString dir = qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR") ? qEnvironmentVariable("BV_SCREENSHOT_DIR") : bvtest::dataFolder() + "/shots";
    window->layoutIfNeeded();
    // Both parts go in with one arg call, so a "%2" inside the folder's path is left alone.
    return kit::saveScreenshot(kit::renderView(window.get(), 2), QStringLiteral("%1/%2.png").arg(dir, name));
}

// Bodies add up across loads, and listening again under the same name continues the same list.
void WebPage::listen(const QString& name) {
    web->addScriptMessageHandler(name, [this, name](const QJsonValue& body) { messages[name].append(body); });
}

// Call it before the script that opens the dialog: evaluate() waits in the event loop, where this
// timer finds the alert. A new call replaces the earlier watch, and one that has met no alert
// stays armed for a later one.
void WebPage::answerNextAlert(std::function<void(kit::AlertController*)> answer) {
    m_alertWatch = std::make_unique<QTimer>();
    m_alertWatch->setInterval(10);
    QObject::connect(m_alertWatch.get(), &QTimer::timeout, [this, answer] {
        auto* alert = qobject_cast<kit::AlertController*>(kit::topViewController(window->rootViewController()));
        if (!alert || !alert->isOnScreen() || alert->isBeingPresented()) return;
        // Stopped first, so that an alert still on screen is not answered twice.
        m_alertWatch->stop();
        answer(alert);
    });
    m_alertWatch->start();
}

} // namespace bvtest
