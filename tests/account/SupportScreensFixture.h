/*
 * Gives a support screen test a window, a fake REST client, web backends that record their
 * scripts, and a navigator that notes addresses instead of opening screens. SetUp installs the
 * backend maker and the route handlers before a test builds its screen; push then shows the screen
 * and tapView drives it, both letting pending work run before they return. The maker, the
 * navigator and the app info stores are shared by the whole process, so TearDown has to put them
 * back or one test would leak into the next. AboutData fills those stores for tests that need page
 * addresses.
 */
#pragma once

// The support screens in a window on the fake REST client and a recording web backend: the fixture
// that pushes a screen, taps its views and gives each page a backend whose title the test sets.

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/settings/BVAccountSetCell.h"
#include "account/support/pages/BVAboutUsViewController.h"
#include "account/support/pages/BVAboutWebViewController.h"
#include "account/support/help/BVContactUsViewController.h"
#include "account/support/help/BVCustomerServiceViewController.h"
#include "account/support/help/BVFAQCell.h"
#include "account/support/help/BVFAQDetailViewController.h"
#include "account/support/help/BVFAQViewController.h"
#include "account/support/feedback/BVFeedbackHistoryCell.h"
#include "account/support/feedback/BVFeedbackHistoryViewController.h"
#include "account/support/feedback/BVFeedbackSelectView.h"
#include "account/support/feedback/BVFeedbackViewController.h"
#include "account/support/pages/BVInfoWebViewController.h"
#include "account/support/help/BVKeywordsViewController.h"
#include "account/support/pages/BVMainWebViewViewController.h"
#include "account/support/pages/BVTermsPreviewViewController.h"
#include "base/alert/BVErrorView.h"
#include "base/photo/BVPhotoBrowser.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/models/home/BVWebViewUrlConfig.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "kit/scroll/ScrollView.h"
#include "base/web/BVWebScreenSupport.h"
#include "base/text/AppFont.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/models/account/BVVersionInfoModel.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/app/OutsideApps.h"
#include "kit/collection/CollectionView.h"
#include "kit/image/ImageView.h"
#include "kit/control/Button.h"
#include "kit/control/TextView.h"
#include "kit/control/ProgressView.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/web/WebView.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/TestSupport.h"
#include "kit/controller/Screenshot.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/StoreReview.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QJsonArray>
#include <QPlainTextEdit>
#include <QUrlQuery>

using bvtest::FakeRequests;

// A page whose title the test gives.
class TitledWebBackend : public kit::RecordingWebBackend {
public:
    // Read at the moment the script runs, so a test may set it after the screen has made its
    // backend, as long as that is before the title is asked for.
    QString title;
    // Answers at once, inside the call, and not later as a real page would. Only the exact script
    // document.title gets the title; others get undefined with an empty error text. Each script is
    // recorded first, even when no callback was passed.
    void evaluate(const QString& script, Result done) override {
        scripts.append(script);
        if (done) done(script == QLatin1String("document.title") ? QJsonValue(title) : QJsonValue(QJsonValue::Undefined), QString());
    }
};

class SupportScreensTest : public bvtest::WindowTest {
protected:
    rx::SharingScheduler::Mock sharing{clock};
    // Shared with the view models under test: the test sets answers or failures on the same client
    // whose calls it later counts.
    std::shared_ptr<FakeRequests> requests = std::make_shared<FakeRequests>();
    // Null until push has run; a second push replaces it.
    kit::NavigationController* nav = nullptr;
    // In order of creation and not owning. The unique_ptr goes to the caller of the maker, so an
    // entry may be used only while that owner keeps its backend alive.
    QList<TitledWebBackend*> backends;
    // The maker that was installed before SetUp, kept so TearDown can reinstall it.
    kit::WebView::BackendMaker before;
    QStringList opened;

    void SetUp() override {
        window->makeKeyAndVisible();
        // The lambda captures the fixture, so it must not stay installed after the test ends. It
        // also has to be in place before a screen creates its web view, or that view would get the
        // earlier maker's backend.
        before = kit::WebView::setBackendMaker([this] {
            auto made = std::make_unique<TitledWebBackend>();
            // The raw pointer is noted before the return moves ownership away.
            backends.append(made.get());
            return made;
        });
        appNavigator().reset();
        for (const char* route : {"bv://account/faq/detail", "bv://main/web", "bv://page/info_webview", "bv://account/customer/service",
                                  "bv://account/feedback/history", "bv://account/faq"})
            appNavigator().handle(QString::fromLatin1(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened.append(url.toString());
                return true;
            });
        kit::OutsideApps::clear();
    }
    void TearDown() override {
        // The base class goes first, while the recording maker and the route handlers are still
        // installed. Only afterwards are the shared objects whose lambdas point to this fixture
        // put back.
        WindowTest::TearDown();
        kit::WebView::setBackendMaker(before);
        appNavigator().reset();
        kit::OutsideApps::clear();
        // An empty optional means nothing has been loaded, which is what the next test should
        // find, whatever AboutData or a screen stored here.
        BVAppInfoStore::shared().webUrlConfigs().accept(std::nullopt);
        BVAppInfoStore::shared().statement().accept(std::nullopt);
        BVAppInfoStore::shared().versionInfo().accept(std::nullopt);
    }
    // Returns the concrete type, so a test can create and push a screen in one expression. Tests
    // that bring their own view model set it before pushing.
    template <class Screen>
    Screen* push(Screen* screen) {
        nav = bvtest::pushOnAPlainRoot(window.get(), screen);
        run();
        return screen;
    }
    void tapView(kit::View* v) {
        bvtest::tapOn(window.get(), v);
        run();
    }
    // Null when no web view has asked for a backend yet.
    TitledWebBackend* lastBackend() const { return backends.isEmpty() ? nullptr : backends.last(); }
};

// The constructor does all the work and nothing is undone on destruction: the values outlive the
// object and stay until the fixture's TearDown.
struct AboutData {
    AboutData() {
        const BVAppInfoStore& store = BVAppInfoStore::shared();
        store.versionInfo().accept(BVVersionInfoModel(sys::JSON(QJsonObject{{"newversion", ""}})));
        store.webUrlConfigs().accept(BVWebViewUrlConfig(sys::JSON(QJsonObject{
            {"about_us", QJsonObject{{"title", "About us"}, {"url", "https://pages.example/about/"}}},
            {"support_email", QJsonObject{{"url", "support@brisvale.example"}}}})));
        // The name holds an ampersand and the address a query of its own. Carried inside another
        // address's query, both need escaping, since a bare ampersand would end the value at "Risk
        // ".
        store.statement().accept(BVStatementModel(sys::JSON(QJsonObject{{"statements", QJsonArray{
            QJsonObject{{"type", "RISK_STATEMENT"}, {"name", "Risk & rules"}, {"url", "https://pages.example/legal/risk?v=2"}}}}})));
    }
};
