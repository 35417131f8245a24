// The app's own URL schemes on the real engine: a page's request goes to the handler of the newest
// living web view that set one, fails without one, and a request the page drops is stopped.
#include "WebFixture.h"

#include "kit/web/WebEngine.h"
#include "kit/web/WebSchemeHandler.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImage>

using bvtest::ConsoleLines;
using bvtest::WebPage;

namespace {

struct HeldHandler : kit::WebSchemeHandler {
    QList<QUrl> asked;
    QList<quint64> stopped;
    QHash<quint64, Task> held;
    bool answer = true;
    quint64 last = 0;

    quint64 start(Task task) override {
        asked << task.url;
        if (!answer) {
            held.insert(++last, task);
            return last;
        }
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        image.save(&png, "PNG");
        task.respond(png.data(), QStringLiteral("image/png"));
        return ++last;
    }
    void stop(quint64 id) override { stopped << id; }
};

// The width the page's picture has once it loaded or failed (-1 for a failure).
int pictureWidth(WebPage& page, const QString& src) {
    const qsizetype before = page.events.size();
    page.web->loadHTMLString(QStringLiteral("<img id=\"p\" src=\"%1\" onerror=\"window.failed = 1\">").arg(src));
    EXPECT_TRUE(bvtest::waitUntil([&] { return page.events.size() > before && page.events.last() != "start"; }, 10000))
        << "the page's load ended";
    int width = 0;
    EXPECT_TRUE(bvtest::waitUntil([&] {
        const QJsonValue value = page.evaluate("window.failed ? -1 : (document.getElementById('p') || {}).naturalWidth || 0").value;
        width = value.toInt();
        return width != 0;
    }, 10000)) << "the picture " << src.toStdString() << " loaded or failed";
    return width;
}

TEST(WebScheme, RequestsGoToTheNewestLivingHandlerFailWithoutOneAndAreStoppedWhenDropped) {
    WebPage page;
    ConsoleLines console;
    EXPECT_EQ(pictureWidth(page, "bvtest://pictures.example/none.png"), -1) << "no handler set";
    EXPECT_EQ(console.count("no handler for bvtest"), 1);

    auto first = std::make_shared<HeldHandler>();
    kit::WebEngine::setSchemeHandler("bvtest", page.web, first);
    EXPECT_EQ(pictureWidth(page, "bvtest://pictures.example/a.png?v=1"), 7);
    EXPECT_EQ(first->asked, QList<QUrl>{QUrl("bvtest://pictures.example/a.png?v=1")});

    auto second = std::make_shared<HeldHandler>();
    {
        QObject owner;
        kit::WebEngine::setSchemeHandler("bvtest", &owner, second);
        EXPECT_EQ(pictureWidth(page, "bvtest://pictures.example/b.png"), 7);
        EXPECT_EQ(second->asked.size(), 1);
    }
    EXPECT_EQ(pictureWidth(page, "bvtest://pictures.example/c.png"), 7) << "the first again, once the newer owner went";
    EXPECT_EQ(first->asked.size(), 2);
    EXPECT_EQ(second->asked.size(), 1);

    // A request the page no longer waits for is stopped, and its late answer is dropped.
    first->answer = false;
    page.web->loadHTMLString("<img src=\"bvtest://pictures.example/held.png\">");
    ASSERT_TRUE(bvtest::waitUntil([&] { return first->held.size() == 1; }, 10000)) << "the handler holds the picture's request";
    ASSERT_EQ(first->held.size(), 1);
    page.web->loadHTMLString("<p>next</p>");
    EXPECT_TRUE(bvtest::waitUntil([&] { return !first->stopped.isEmpty(); }, 10000)) << "the held request was stopped";
    EXPECT_EQ(first->stopped, QList<quint64>{first->held.keys().first()});
    first->held.begin()->respond("late", "text/plain");

    // The engine fixes its schemes when it starts: one declared later is refused, and said so.
    // (A scheme refused once is not reported again in the process: each run names one of its own.)
    static int runs = 0;
    const QString late = QStringLiteral("bvlate%1").arg(++runs);
    kit::WebEngine::registerScheme(late);
    EXPECT_EQ(console.count(QStringLiteral("too late to register the schemes ") + late), 1);
}

} // namespace
