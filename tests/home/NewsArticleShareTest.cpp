// The news article against the simulator in a phone window: the share button waits for the page's
// measure, asks a signed-out user to sign in and otherwise puts the logo strip, the whole page and
// the QR strip into the poster's picture.
#include "base/alert/BVErrorView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/news/BVHomeNewsDetailsViewController.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/Taps.h"

#include <QCoreApplication>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A page of a known size: it answers the measuring scripts and draws itself when captured
// (nothing when `drawsNothing`).
class MeasuredPageBackend : public kit::RecordingWebBackend {
public:
    QSize size{375, 900};
    bool measurable = true;
    bool drawsNothing = false;
    void evaluate(const QString& script, Result done) override {
        scripts.append(script);
        if (!done) return;
        if (script == QLatin1String("document.body.scrollHeight")) done(measurable ? QJsonValue(size.height()) : QJsonValue(), QString());
        else if (script == QLatin1String("document.body.scrollWidth")) done(double(size.width()), QString());
        else done(QJsonValue(QJsonValue::Undefined), QString());
    }
    void captureWholePage(std::function<void(const QImage&)> done) override {
        QImage page;
        if (!drawsNothing) {
            page = QImage(size, QImage::Format_RGB32);
            page.fill(Qt::darkGreen);
        }
        done(page);
    }
};

struct ArticleOnSimulator {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    std::unique_ptr<kit::Window> window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
    kit::WebView::BackendMaker previousMaker;
    MeasuredPageBackend* page = nullptr;
    BVHomeNewsDetailsViewController* screen = new BVHomeNewsDetailsViewController;
    QStringList opened;

    // `failArticle`: the article's requests fail until the test clears the simulator's faults.
    // `inNavigation`: the screen is pushed (else it is the window's root, as a preview shows it).
    explicit ArticleOnSimulator(bool failArticle = false, bool inNavigation = true) {
        if (failArticle) server->faults().add(QStringLiteral("app.flash_news/news_detail"), SimFault{100, 503});
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(nullptr);
        previousMaker = kit::WebView::setBackendMaker([this] {
            auto made = std::make_unique<MeasuredPageBackend>();
            page = made.get();
            return made;
        });
        appNavigator().handle(QStringLiteral("bv://user/login"), [this](const QUrl& url, const QVariantMap&, QObject*) {
            opened.append(url.toString());
            return true;
        });
        window->setLanguage(QStringLiteral("en"));
        screen->id = QStringLiteral("1-1");
        if (inNavigation) window->setRootViewController(new kit::NavigationController(screen));
        else window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }
    ~ArticleOnSimulator() {
        BVProgressHUD::hide();
        window.reset();
        kit::WebView::setBackendMaker(previousMaker);
        BVBaseURLManager::shared().setBaseURLs({});
        BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
        appNavigator().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    [[nodiscard]] bool wait(const std::function<bool()>& done) {
        return bvtest::waitUntil([&] {
            window->layoutIfNeeded();
            return done();
        }, 15000);
    }
    // The article arrives and its page has loaded.
    [[nodiscard]] bool loaded() {
        if (!wait([&] { return page && !page->htmls.isEmpty(); })) return false;
        page->finish();
        return true;
    }
    void signIn() {
        const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"));
        BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
    }
};

} // namespace

TEST(NewsArticleShare, TheMeasuredPageGoesBetweenTheStripsIntoThePoster) {
    ArticleOnSimulator app;
    ASSERT_TRUE(app.loaded());
    EXPECT_FALSE(app.screen->shareButton()->isHidden());
    // The strips are drawn into the picture only, never shown over the page.
    EXPECT_TRUE(app.screen->headerView()->isHidden());
    EXPECT_TRUE(app.screen->codeView()->isHidden());
    ASSERT_TRUE(app.screen->rect.has_value());
    EXPECT_EQ(app.screen->rect->height(), 900 + scaledToWidth(16));

    bvtest::tapOn(app.window.get(), app.screen->shareButton());
    EXPECT_EQ(app.opened, QStringList{"bv://user/login"});
    EXPECT_FALSE(BVProgressHUD::isShowNow());

    app.signIn();
    app.time.settle(500);  // past the half second in which further taps wait
    bvtest::tapOn(app.window.get(), app.screen->shareButton());
    EXPECT_TRUE(app.screen->isCapturing());
    BVCalendarShareV2ViewController* poster = nullptr;
    ASSERT_TRUE(app.wait([&] { return (poster = qobject_cast<BVCalendarShareV2ViewController*>(app.screen->presentedViewController())) != nullptr; }));
    const double expected = app.screen->headerView()->bounds().height() + app.screen->rect->height() + app.screen->codeView()->bounds().height();
    EXPECT_NEAR(poster->centerImage.height() / poster->centerImage.devicePixelRatio(), expected, 1);
    EXPECT_GT(expected, app.screen->rect->height() + 100); // both strips took their room
    EXPECT_TRUE(app.screen->headerView()->isHidden());
    EXPECT_FALSE(BVProgressHUD::isShowNow());
    EXPECT_FALSE(app.screen->isCapturing());
}

// Share taps pass one each half second: the first at once, and those that follow within the half
// second as one when it ends.
TEST(NewsArticleShare, QuickShareTapsPassAsTheFirstAndOneMore) {
    ArticleOnSimulator app;
    ASSERT_TRUE(app.loaded());
    ASSERT_FALSE(app.screen->shareButton()->isHidden());
    for (int tap = 0; tap < 3; ++tap) {
        bvtest::tapOn(app.window.get(), app.screen->shareButton());
        app.time.settle(100);
    }
    EXPECT_EQ(app.opened.size(), 1) << "the first tap at once, the others wait";
    app.time.settle(300);
    EXPECT_EQ(app.opened.size(), 2) << "the later taps pass as one when the half second ends";
    app.time.settle(1000);
    EXPECT_EQ(app.opened.size(), 2);
}

TEST(NewsArticleShare, APageWithoutHeightHidesShareAndACaptureWithoutPictureOpensNoPoster) {
    ArticleOnSimulator app;
    ASSERT_TRUE(app.wait([&] { return app.page && !app.page->htmls.isEmpty(); }));
    app.page->measurable = false;
    app.page->finish();
    EXPECT_FALSE(app.screen->rect.has_value());
    EXPECT_TRUE(app.screen->shareButton()->isHidden());
    // Measured on the next load, but the capture brings no picture.
    app.page->measurable = true;
    app.page->drawsNothing = true;
    app.page->finish();
    EXPECT_FALSE(app.screen->shareButton()->isHidden());
    app.signIn();
    app.screen->shareAction();
    ASSERT_TRUE(app.wait([&] { return !app.screen->isCapturing(); }));
    EXPECT_EQ(app.screen->presentedViewController(), nullptr);
    EXPECT_FALSE(BVProgressHUD::isShowNow());
}

TEST(NewsArticleShare, AFailedArticleShowsTheErrorViewWhoseRetryLoadsItOnTheThemesPage) {
    kit::Theme::setIndex(1);
    ArticleOnSimulator app(true);
    ASSERT_TRUE(app.wait([&] { return !app.screen->errorView()->isHidden(); }));
    // Whatever was loaded finishes, as the engine does; no article, so nothing to share.
    if (app.page && !app.page->htmls.isEmpty()) app.page->finish();
    app.time.settle(300);
    EXPECT_TRUE(app.screen->shareButton()->isHidden());
    app.server->faults().reset();
    app.window->layoutIfNeeded();
    kit::View* reload = app.screen->errorView()->reloadButton();
    bvtest::tapOn(app.window.get(), reload);
    ASSERT_TRUE(app.wait([&] { return !app.page->htmls.isEmpty() && app.page->htmls.last().contains("class=\"title\""); }));
    EXPECT_TRUE(app.screen->errorView()->isHidden());
    // The article's page and its bar are white in the light theme.
    EXPECT_EQ(app.screen->view()->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(app.screen->xNavBar()->backgroundColor(), QColor(Qt::white));
}

// A failed article shown alone, as a preview shows it, shows its error view over the page laid at
// the top, not a blank page.
TEST(NewsArticleShare, AFailedArticleShownAloneShowsItsErrorViewOverThePage) {
    ArticleOnSimulator app(true, false);
    ASSERT_TRUE(app.wait([&] { return !app.screen->errorView()->isHidden(); }));
    BVErrorView* error = app.screen->errorView();
    for (const bool laidOutAgain : {false, true}) {
        SCOPED_TRACE(laidOutAgain ? "laid out again" : "as shown");
        if (laidOutAgain) app.screen->view()->setNeedsLayout();
        app.window->layoutIfNeeded();
        QWidget* shown = app.window->childAt(error->convertRect(error->bounds(), nullptr).center().toPoint());
        EXPECT_TRUE(shown && (shown == error || error->isAncestorOf(shown))) << "the window shows " << (shown ? shown->metaObject()->className() : "nothing");
    }
}

// Shown without a navigation controller (a preview), the page starts at the top of the screen and
// lies over its bar; pushed, it starts below the bar.
TEST(NewsArticleShare, WithoutANavigationControllerThePageStartsAtTheTop) {
    for (const bool inNavigation : {true, false}) {
        SCOPED_TRACE(inNavigation ? "pushed" : "alone");
        ArticleOnSimulator app(false, inNavigation);
        ASSERT_TRUE(app.loaded());
        app.window->layoutIfNeeded();
        kit::WebView* web = app.screen->webView();
        const QRectF frame = web->convertRect(web->bounds(), app.screen->view());
        const double bar = app.screen->xNavBar()->frame().bottom();
        ASSERT_GT(bar, 0);
        EXPECT_NEAR(frame.top(), inNavigation ? bar : 0, 0.5);
        EXPECT_NEAR(frame.bottom(), app.screen->view()->bounds().bottom(), 0.5);
        QWidget* top = app.window->childAt(app.screen->view()->convertRect(QRectF(0, 0, app.screen->view()->width(), bar), nullptr).center().toPoint());
        EXPECT_EQ(top && (top == web || web->isAncestorOf(top)), !inNavigation) << "the page is what the top of the screen shows";
    }
}
