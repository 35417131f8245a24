#pragma once
// The web engine's tests share one simulator serving the pages and a page on screen: a web view
// filling a screen in a phone window, with what its navigations and its script tell recorded.
#include "kit/alert/AlertController.h"
#include "kit/controller/NavigationController.h"
#include "kit/web/WebView.h"
#include "kit/controller/Window.h"

#include <QJsonValue>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

class SimServer;

namespace bvtest {

// The address of a simulator page ("/pages/...").
QUrl simulatorPage(const QString& pathAndQuery);
// The simulator serving the pages (and the API); null when it could not start.
SimServer* simulator();

// The console lines (warnings) written while it lives.
class ConsoleLines {
public:
    ConsoleLines();
    ~ConsoleLines();
    QStringList lines() const;
    int count(const QString& part) const;
};

struct WebPage {
    explicit WebPage(const kit::DeviceProfile& profile = kit::DeviceProfile::phone());
    ~WebPage();

    // Loads and waits for the navigation's end; true when it finished.
    [[nodiscard]] bool load(const QUrl& url, int timeoutMs = 15000,
                            kit::WebCachePolicy cachePolicy = kit::WebCachePolicy::useProtocolCachePolicy);
    [[nodiscard]] bool load(const QString& pathAndQuery) { return load(simulatorPage(pathAndQuery)); }
    // Runs the script and waits for its value or error.
    struct Result {
        QJsonValue value;
        QString error;
    };
    Result evaluate(const QString& script);
    // A tap, as the user's finger, on the page's element that `selector` finds (scrolled into view).
    [[nodiscard]] bool tap(const QString& selector);
    // The page's first frame has been drawn (more than one colour in its widget).
    [[nodiscard]] bool waitForDrawnFrame();
    // Takes `view` (a screen's own web view, already in the window) as the page, in place of the
    // fixture's.
    void adopt(kit::WebView* view);
    // Waits until the document titled `title` has loaded.
    [[nodiscard]] bool waitForDocument(const QString& title, int timeoutMs = 15000);
    // The window as the user sees it, at twice the points, into the pictures folder.
    [[nodiscard]] bool picture(const QString& name);
    // Records what each handler receives.
    void listen(const QString& name);
    QList<QJsonValue> received(const QString& name) const { return messages.value(name); }
    // The page's script waits while its dialog is shown: `answer` gets the next alert on screen (from
    // a timer that runs in the dialog's wait) and taps one of its actions.
    void answerNextAlert(std::function<void(kit::AlertController*)> answer);

    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    QPointer<kit::ViewController> screen;
    QPointer<kit::WebView> web;
    QStringList events;      // "start", "finish", "fail <error>"
    QList<kit::WebError> errors;
    QList<double> progress;  // each estimated progress
    QHash<QString, QList<QJsonValue>> messages;

private:
    std::unique_ptr<QTimer> m_alertWatch;
};

} // namespace bvtest
