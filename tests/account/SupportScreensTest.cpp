// The support screens in a window on the fake REST client and a recording web backend: what taps
// open, what is sent, what each page loads and how each failure shows.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/settings/BVAccountSetCell.h"
#include "account/support/feedback/BVFeedbackHistoryViewModel.h"
#include "account/support/feedback/BVFeedbackViewModel.h"
#include "account/support/help/BVCustomerServiceViewModel.h"
#include "account/support/help/BVFAQDetailViewModel.h"
#include "account/support/help/BVFAQViewModel.h"
#include "account/support/pages/BVAboutUsViewController.h"
#include "account/support/pages/BVAboutUsViewModel.h"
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
#include "account/support/pages/BVTermsPreviewViewModel.h"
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
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/StoreReview.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QJsonArray>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrlQuery>

namespace {

using bvtest::FakeRequests;

// A page whose title the test gives.
class TitledWebBackend : public kit::RecordingWebBackend {
public:
    QString title;
    void evaluate(const QString& script, Result done) override {
        scripts.append(script);
        if (done) done(script == QLatin1String("document.title") ? QJsonValue(title) : QJsonValue(QJsonValue::Undefined), QString());
    }
};

class SupportScreensTest : public bvtest::WindowTest {
protected:
    rx::SharingScheduler::Mock sharing{clock};
    std::shared_ptr<FakeRequests> requests = std::make_shared<FakeRequests>();
    kit::NavigationController* nav = nullptr;
    QList<TitledWebBackend*> backends;
    kit::WebView::BackendMaker before;
    QStringList opened;

    void SetUp() override {
        window->makeKeyAndVisible();
        before = kit::WebView::setBackendMaker([this] {
            auto made = std::make_unique<TitledWebBackend>();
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
        WindowTest::TearDown();
        kit::WebView::setBackendMaker(before);
        appNavigator().reset();
        kit::OutsideApps::clear();
        BVAppInfoStore::shared().webUrlConfigs().accept(std::nullopt);
        BVAppInfoStore::shared().statement().accept(std::nullopt);
        BVAppInfoStore::shared().versionInfo().accept(std::nullopt);
    }
    template <class Screen>
    Screen* push(Screen* screen) {
        nav = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(nav);
        nav->pushViewController(screen, false);
        run();
        return screen;
    }
    void tapView(kit::View* v) {
        bvtest::tapOn(window.get(), v);
        run();
    }
    TitledWebBackend* lastBackend() const { return backends.isEmpty() ? nullptr : backends.last(); }
};

QJsonArray faqCategories() {
    return QJsonArray{QJsonObject{{"name", "Start"}, {"article", QJsonArray{QJsonObject{{"id", 7}, {"title", "Open"}}, QJsonObject{{"id", 9}, {"title", "Demo"}}}}},
                      QJsonObject{{"name", "Trading"}, {"article", QJsonArray{QJsonObject{{"id", 11}, {"title", "Leverage"}}}}}};
}

TEST_F(SupportScreensTest, HelpCentreOpensACardByTapAndAQuestionOpensItsArticle) {
    requests->answers.insert_or_assign(BVCase::question, sys::JSON(faqCategories()));
    auto* screen = new BVFAQViewController;
    screen->setViewModel(std::make_shared<BVFAQViewModel>(BVFAQViewModel::Services{requests}));
    push(screen);
    kit::CollectionView* list = screen->collectionView();
    auto* first = dynamic_cast<BVFAQCell*>(list->cellForItem({0, 0}));
    auto* second = dynamic_cast<BVFAQCell*>(list->cellForItem({0, 1}));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->titleLabel()->text(), "Start");
    EXPECT_NEAR(first->frame().height(), scaledToWidth(48 + 38 * 2 + 5), 0.5);
    EXPECT_NEAR(second->frame().height(), scaledToWidth(48), 0.5);
    {
        // The open card keeps its rounded corners under its last question.
        const QImage card = kit::renderView(first, 1).convertToFormat(QImage::Format_ARGB32);
        const QColor fill = GlobalPicker::themeBackgroundElevated().current();
        const auto cardColour = [&](int x, int y) { return QColor(card.pixel(x, y)) == fill && qAlpha(card.pixel(x, y)) == 255; };
        EXPECT_TRUE(cardColour(card.width() / 2, card.height() - 2));
        for (int x : {0, card.width() - 1}) EXPECT_FALSE(cardColour(x, card.height() - 7)) << x;
    }
    tapView(second->titleLabel());
    EXPECT_TRUE(screen->list().at(1).isSelect);
    EXPECT_FALSE(screen->list().at(0).isSelect);
    first = dynamic_cast<BVFAQCell*>(list->cellForItem({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->frame().height(), scaledToWidth(48), 0.5);
    first->openItem(1);
    EXPECT_EQ(opened, QStringList{"bv://account/faq/detail?a=9"});
    auto* open = dynamic_cast<BVFAQCell*>(list->cellForItem({0, 1}));
    ASSERT_TRUE(open);
    tapView(open->collectionView()->cellForItem({0, 0}));
    EXPECT_EQ(opened.last(), "bv://account/faq/detail?a=11");
    EXPECT_TRUE(screen->errorView()->isHidden());
}

TEST_F(SupportScreensTest, HelpCentreShowsItsFailureWithARetry) {
    requests->fail(BVCase::question);
    auto* screen = new BVFAQViewController;
    screen->setViewModel(std::make_shared<BVFAQViewModel>(BVFAQViewModel::Services{requests}));
    push(screen);
    EXPECT_FALSE(screen->errorView()->isHidden());
    requests->failures.clear();
    requests->answers.insert_or_assign(BVCase::question, sys::JSON(faqCategories()));
    // The failure covers the list: the retry is where the user taps.
    bvtest::tapOn(window.get(), screen->errorView()->reloadButton());
    run(600);
    EXPECT_EQ(screen->list().size(), 2);
    EXPECT_TRUE(screen->errorView()->isHidden());
}

// The customer-service list, the article page and the terms page: a first load that fails shows the
// error view over what the screen laid over it, and a tap where its retry stands loads again and hides it.
TEST_F(SupportScreensTest, SupportPagesFailureCoversThePageAndItsRetryTakesTheTap) {
    struct Case {
        const char* what;
        BVAPI::Case endpoint;
        sys::JSON answer;
        std::function<BVBaseViewControllerCore*(std::shared_ptr<FakeRequests>)> make;
    };
    const QList<Case> cases{
        {"customer service", BVCase::servicesList, sys::JSON(QJsonArray{QJsonObject{{"name", "Chat"}, {"url", "https://chat.example/"}}}),
         [](std::shared_ptr<FakeRequests> requests) {
             auto* screen = new BVCustomerServiceViewController;
             screen->setViewModel(std::make_shared<BVCustomerServiceViewModel>(BVCustomerServiceViewModel::Services{requests}));
             return screen;
         }},
        {"article", BVCase::questionDetail, sys::JSON(QJsonObject{{"title", "Leverage"}, {"content", "<p>x</p>"}}),
         [](std::shared_ptr<FakeRequests> requests) {
             auto* screen = new BVFAQDetailViewController;
             screen->id = QStringLiteral("7");
             auto services = BVFAQDetailViewModel::Services::live();
             services.requests = requests;
             screen->setViewModel(std::make_shared<BVFAQDetailViewModel>(services));
             return screen;
         }},
        {"terms", BVCase::termsPreview, sys::JSON(QJsonObject{{"title", "Terms"}, {"content", "<p>T</p>"}}),
         [](std::shared_ptr<FakeRequests> requests) {
             auto* screen = new BVTermsPreviewViewController;
             screen->id = QStringLiteral("38");
             screen->setViewModel(std::make_shared<BVTermsPreviewViewModel>(
                 BVTermsPreviewViewModel::Services{requests, &sys::NotificationCenter::defaultCenter()}));
             return screen;
         }},
    };
    for (const Case& c : cases) {
        requests = std::make_shared<FakeRequests>();
        requests->fail(c.endpoint);
        BVBaseViewControllerCore* screen = push(c.make(requests));
        ASSERT_EQ(requests->count(c.endpoint), 1) << c.what;
        EXPECT_FALSE(screen->errorView()->isHidden()) << c.what;
        requests->failures.clear();
        requests->answers.insert_or_assign(c.endpoint, c.answer);
        bvtest::tapOn(window.get(), screen->errorView()->reloadButton());
        run(600);
        EXPECT_EQ(requests->count(c.endpoint), 2) << c.what << ": the retry took the tap";
        EXPECT_TRUE(screen->errorView()->isHidden()) << c.what;
    }
}

QJsonArray threeCategories(const QString& last = "C") {
    return QJsonArray{QJsonObject{{"name", "A"}, {"article", QJsonArray{QJsonObject{{"id", 1}, {"title", "One"}}}}},
                      QJsonObject{{"name", "B"}, {"article", QJsonArray{}}},
                      QJsonObject{{"name", last}, {"article", QJsonArray{QJsonObject{{"id", 3}, {"title", "Three"}}, QJsonObject{{"id", 4}, {"title", "Four"}}}}}};
}

TEST_F(SupportScreensTest, HelpCentrePullsOpenTheFirstCardAgainAndAFailedPullKeepsTheCards) {
    requests->answers.insert_or_assign(BVCase::question, sys::JSON(threeCategories()));
    auto* screen = new BVFAQViewController;
    screen->setViewModel(std::make_shared<BVFAQViewModel>(BVFAQViewModel::Services{requests}));
    push(screen);
    kit::CollectionView* list = screen->collectionView();
    const auto cardAt = [&](int item) { return dynamic_cast<BVFAQCell*>(list->cellForItem({0, item})); };
    ASSERT_TRUE(cardAt(2));
    tapView(cardAt(2)->titleLabel());
    EXPECT_NEAR(cardAt(2)->frame().height(), scaledToWidth(48 + 38 * 2 + 5), 0.5);
    EXPECT_NEAR(cardAt(0)->frame().height(), scaledToWidth(48), 0.5);

    // The finger goes down on the list below the cards: a drag that starts on a question row moves
    // that card's own list, which bounces.
    const auto pull = [&] {
        const QRectF below = list->convertRect(list->bounds(), nullptr).adjusted(0, 300, 0, 0);
        bvtest::pullDown(window.get(), below, [&](int ms) { run(ms); });
    };
    requests->answers.insert_or_assign(BVCase::question, sys::JSON(threeCategories("D")));
    pull();
    run();
    EXPECT_EQ(requests->count(BVCase::question), 2);
    EXPECT_FALSE(screen->refreshHeader()->isRefreshing());
    ASSERT_TRUE(cardAt(2) && cardAt(0));
    EXPECT_EQ(cardAt(2)->titleLabel()->text(), "D");
    EXPECT_NEAR(cardAt(2)->frame().height(), scaledToWidth(48), 0.5) << "the reloaded list opens only its first card";
    EXPECT_NEAR(cardAt(0)->frame().height(), scaledToWidth(48 + 38 + 5), 0.5);
    EXPECT_NEAR(dynamic_cast<BVFAQCell*>(list->cellForItem({0, 1}))->frame().height(), scaledToWidth(48), 0.5);
    EXPECT_TRUE(screen->errorView()->isHidden());

    requests->fail(BVCase::question);
    pull();
    run();
    EXPECT_EQ(requests->count(BVCase::question), 3);
    EXPECT_FALSE(screen->refreshHeader()->isRefreshing()) << "a failed pull stops the header";
    EXPECT_FALSE(screen->errorView()->isHidden());
    EXPECT_EQ(screen->list().size(), 3);
    EXPECT_EQ(screen->list().at(2).name, "D");
}

TEST_F(SupportScreensTest, HelpCentreQuestionPreviewsItsArticleOnALongPressAndATapOnThePreviewOpensIt) {
    requests->answers.insert_or_assign(BVCase::question, sys::JSON(faqCategories()));
    auto* screen = new BVFAQViewController;
    screen->setViewModel(std::make_shared<BVFAQViewModel>(BVFAQViewModel::Services{requests}));
    push(screen);
    auto* card = dynamic_cast<BVFAQCell*>(screen->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(card);
    kit::CollectionViewCell* row = card->collectionView()->cellForItem({0, 1});
    ASSERT_TRUE(row);
    const QPointF at = row->convertRect(row->bounds(), nullptr).center();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, at);
    run(700);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, at);
    run();
    EXPECT_TRUE(opened.isEmpty()) << "a long press opens nothing by itself";
    kit::ContextMenuOverlay* menu = nullptr;
    for (auto* open : window->findChildren<kit::ContextMenuOverlay*>())
        if (!open->isHidden()) menu = open;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->configuration().actions.empty());
    auto* preview = qobject_cast<BVFAQDetailViewController*>(menu->previewController());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->id, "9");
    kit::View* shown = menu->previewView();
    ASSERT_NE(shown, nullptr);
    tapView(shown);
    run();
    EXPECT_EQ(opened, QStringList{"bv://account/faq/detail?a=9"});
}

TEST_F(SupportScreensTest, HelpCentreCardsFollowTheListsWidthWhenTheDeviceTurns) {
    requests->answers.insert_or_assign(BVCase::question, sys::JSON(faqCategories()));
    auto* screen = new BVFAQViewController;
    screen->setViewModel(std::make_shared<BVFAQViewModel>(BVFAQViewModel::Services{requests}));
    push(screen);
    kit::CollectionView* list = screen->collectionView();
    for (const kit::Orientation turn : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
        window->setOrientation(turn);
        run();
        auto* card = dynamic_cast<BVFAQCell*>(list->cellForItem({0, 1}));
        ASSERT_TRUE(card);
        EXPECT_NEAR(card->frame().width(), list->bounds().width() - scaledToWidth(28), 0.5);
        EXPECT_NEAR(card->frame().x(), scaledToWidth(14), 0.5);
    }
}

TEST_F(SupportScreensTest, CustomerServiceOpensWebChatInTheAppAndOtherChannelsOutside) {
    requests->answers.insert_or_assign(BVCase::servicesList, sys::JSON(QJsonArray{
        QJsonObject{{"name", "Chat"}, {"url", "https://chat.example/room?a=1&b=2#top"}},
        QJsonObject{{"name", "Local"}, {"url", "http://127.0.0.1:9/pages/support/chat/"}},
        QJsonObject{{"name", "Plain"}, {"url", "http://chat.example/"}},
        QJsonObject{{"name", "WhatsApp"}, {"url", "whatsapp://send?phone=1"}, {"appurl", "https://wa.me/1"}},
        QJsonObject{{"name", "LINE"}, {"url", "line://ti/p/@b"}, {"appurl", ""}},
    }));
    auto* screen = new BVCustomerServiceViewController;
    screen->setViewModel(std::make_shared<BVCustomerServiceViewModel>(BVCustomerServiceViewModel::Services{requests}));
    push(screen);
    ASSERT_EQ(screen->list().size(), 5);
    tapView(screen->collectionView()->cellForItem({0, 0}));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QUrlQuery(QUrl(opened.last())).queryItemValue("a", QUrl::FullyDecoded), "https://chat.example/room?a=1&b=2#top");
    screen->openService(screen->list().at(1));
    EXPECT_EQ(QUrlQuery(QUrl(opened.last())).queryItemValue("a", QUrl::FullyDecoded), "http://127.0.0.1:9/pages/support/chat/");
    const qsizetype outsideBefore = kit::Application::shared().recordedExternalURLs().size();
    screen->openService(screen->list().at(2));
    screen->openService(screen->list().at(3));
    screen->openService(screen->list().at(4));
    EXPECT_EQ(opened.size(), 2);
    const QList<QUrl> outside = kit::Application::shared().recordedExternalURLs().mid(outsideBefore);
    EXPECT_EQ(outside, (QList<QUrl>{QUrl("http://chat.example/"), QUrl("https://wa.me/1")}));
    kit::OutsideApps::setInstalled("whatsapp", true);
    screen->openService(screen->list().at(3));
    EXPECT_EQ(kit::OutsideApps::openedURLs(), QList<QUrl>{QUrl("whatsapp://send?phone=1")});
}

TEST_F(SupportScreensTest, CustomerServiceFailureShowsTheErrorViewAndEndsThePull) {
    requests->fail(BVCase::servicesList);
    auto* screen = new BVCustomerServiceViewController;
    screen->setViewModel(std::make_shared<BVCustomerServiceViewModel>(BVCustomerServiceViewModel::Services{requests}));
    push(screen);
    EXPECT_FALSE(screen->errorView()->isHidden());
    EXPECT_TRUE(screen->list().isEmpty());
}

struct AboutData {
    AboutData() {
        const BVAppInfoStore& store = BVAppInfoStore::shared();
        store.versionInfo().accept(BVVersionInfoModel(sys::JSON(QJsonObject{{"newversion", ""}})));
        store.webUrlConfigs().accept(BVWebViewUrlConfig(sys::JSON(QJsonObject{
            {"about_us", QJsonObject{{"title", "About us"}, {"url", "https://pages.example/about/"}}},
            {"support_email", QJsonObject{{"url", "support@brisvale.example"}}}})));
        store.statement().accept(BVStatementModel(sys::JSON(QJsonObject{{"statements", QJsonArray{
            QJsonObject{{"type", "RISK_STATEMENT"}, {"name", "Risk & rules"}, {"url", "https://pages.example/legal/risk?v=2"}}}}})));
    }
};

TEST_F(SupportScreensTest, AboutUsRowsOpenTheDocumentTheCompanyPageAndTheReview) {
    AboutData data;
    auto* screen = push(new BVAboutUsViewController);
    auto* version = dynamic_cast<BVAccountSetCell*>(screen->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->cacheSizeLabel()->text(), QStringLiteral("v ") + appVersionString());
    tapView(screen->tableView()->cellForRow({0, 5}));
    ASSERT_EQ(opened.size(), 1);
    const QUrlQuery query(QUrl(opened.last()));
    EXPECT_EQ(query.queryItemValue("a", QUrl::FullyDecoded), "https://pages.example/legal/risk?v=2");
    EXPECT_EQ(query.queryItemValue("b", QUrl::FullyDecoded), "Risk & rules");
    screen->selectRow(0, 2);  // no client agreement among the documents
    EXPECT_EQ(opened.size(), 1);
    const qsizetype reviews = sys::StoreReview::recordedURLs().size();
    tapView(screen->tableView()->cellForRow({1, 1}));
    ASSERT_EQ(sys::StoreReview::recordedURLs().size(), reviews + 1);
    EXPECT_EQ(sys::StoreReview::recordedURLs().last().query(), "action=write-review");
    tapView(screen->tableView()->cellForRow({0, 1}));
    run();
    auto* page = dynamic_cast<BVAboutWebViewController*>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->titleStr, "About us");
    ASSERT_TRUE(lastBackend());
    ASSERT_EQ(lastBackend()->loads.size(), 1);
    const QUrlQuery themed(lastBackend()->loads.last());
    EXPECT_EQ(themed.queryItemValue("theme"), "dark");
    EXPECT_EQ(themed.queryItemValue("lang"), BVLanguageManager::shared().currentLanguage());
}

// The header: as wide as the screen and 160 high at any width, the logo of the theme 100 by 84.5
// at 44 from its top, the slogan 2 under it in the theme's text colour; each card rounds its outer
// corners and draws no line under its last row.
TEST_F(SupportScreensTest, AboutUsHeaderAndCardsFollowTheWidthAndTheTheme) {
    AboutData data;
    const int before = kit::Theme::index();
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        auto* screen = push(new BVAboutUsViewController);
        for (bool tablet : {false, true}) {
            SCOPED_TRACE(testing::Message() << theme << (tablet ? " tablet" : " phone"));
            window->setProfile(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
            run(1000);
            const double s = scaledToWidth(1);
            BVAboutUsHeaderView* header = screen->headerView();
            EXPECT_NEAR(header->frame().width(), screenWidth(), 0.5);
            EXPECT_NEAR(header->frame().height(), 160 * s, 0.5);
            const QRectF logo = header->iconImageView()->frame();
            EXPECT_NEAR(logo.width(), 100 * s, 0.5);
            EXPECT_NEAR(logo.height(), 84.5 * s, 0.5);
            EXPECT_NEAR(logo.top(), 44 * s, 0.5);
            EXPECT_NEAR(logo.center().x(), header->bounds().center().x(), 0.5);
            EXPECT_EQ(header->iconImageView()->image().name(), theme == 0 ? "about_logo_lt" : "about_logo");
            kit::Label* slogan = header->valueLabel();
            EXPECT_EQ(slogan->text(), sys::localized("是你最好的选择"));
            EXPECT_EQ(slogan->textColor(), GlobalPicker::themeTextPrimary().at(theme));
            EXPECT_NEAR(slogan->frame().top(), logo.bottom() + 2 * s, 0.5);
            EXPECT_NEAR(slogan->frame().center().x(), logo.center().x(), 0.5);
        }
        const struct {
            kit::IndexPath path;
            unsigned corners;
            bool line;
        } rows[] = {{{0, 0}, kit::TopCorners, true}, {{0, 3}, 0, true}, {{0, 5}, kit::BottomCorners, false},
                    {{1, 0}, kit::TopCorners, true}, {{1, 1}, kit::BottomCorners, false}};
        for (const auto& r : rows) {
            auto* cell = dynamic_cast<BVAccountSetCell*>(screen->tableView()->cellForRow(r.path));
            ASSERT_TRUE(cell) << r.path.section << "," << r.path.row;
            EXPECT_DOUBLE_EQ(cell->bgView()->cornerRadius(), r.corners ? 14 : 0) << r.path.section << "," << r.path.row;
            if (r.corners) {
                EXPECT_EQ(cell->bgView()->maskedCorners(), r.corners) << r.path.section << "," << r.path.row;
            }
            EXPECT_EQ(!cell->lineView()->isHidden(), r.line) << r.path.section << "," << r.path.row;
        }
    }
    window->setProfile(kit::DeviceProfile::phone());
    kit::Theme::setIndex(before);
    run();
}

TEST_F(SupportScreensTest, ContactSheetClosesFirstThenOpensCustomerServiceOrMail) {
    AboutData data;
    auto* screen = push(new BVAboutUsViewController);
    screen->selectRow(1, 0);
    run();
    auto* sheet = dynamic_cast<BVContactUsViewController*>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->emailButton()->titleLabel()->text().endsWith("support@brisvale.example"));
    bvtest::tapOn(window.get(), sheet->onlineButton());
    EXPECT_TRUE(opened.isEmpty()) << "only once the sheet has gone";
    EXPECT_EQ(screen->presentedViewController(), sheet);
    run(1000);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(opened, QStringList{"bv://account/customer/service"});

    kit::OutsideApps::setInstalled("mailto", true);
    screen->selectRow(1, 0);
    run();
    sheet = dynamic_cast<BVContactUsViewController*>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    tapView(sheet->emailButton());
    run(1000);
    EXPECT_EQ(kit::OutsideApps::openedURLs(), QList<QUrl>{QUrl("mailto:support@brisvale.example")});
}

// Three stacked buttons 30 from each side, 44 high, 16 apart, at any width; the address set on an
// open sheet re-titles its button.
TEST_F(SupportScreensTest, ContactSheetStacksItsButtonsAtEveryWidthAndTakesANewAddress) {
    AboutData data;
    auto* screen = push(new BVAboutUsViewController);
    tapView(screen->tableView()->cellForRow({1, 0}));
    run(1000);
    auto* sheet = dynamic_cast<BVContactUsViewController*>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet);
        window->setProfile(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        run(1000);
        const double s = scaledToWidth(1), width = sheet->view()->bounds().width();
        double top = 20 * s;
        for (kit::Button* button : {sheet->onlineButton(), sheet->emailButton(), sheet->cancelButton()}) {
            EXPECT_NEAR(button->frame().left(), 30 * s, 0.5);
            EXPECT_NEAR(width - button->frame().right(), 30 * s, 0.5);
            EXPECT_NEAR(button->frame().top(), top, 0.5);
            EXPECT_NEAR(button->frame().height(), 44 * s, 0.5);
            EXPECT_NEAR(button->titleLabel()->font().pixelSize(), std::round(16 * s), 1);
            EXPECT_EQ(button->titleColor(), GlobalPicker::themeBlueColor());
            top += 60 * s;
        }
    }
    window->setProfile(kit::DeviceProfile::phone());
    run(1000);
    sheet->setSupportEmail("desk@brisvale.example");
    EXPECT_EQ(sheet->emailButton()->title(), sys::localized("客服邮箱: %@").replace("%@", "desk@brisvale.example"));
}

TEST_F(SupportScreensTest, ContactSheetMailsOnlyOneWellFormedRecipient) {
    // The address the server sends, and the "mailto:" address a mail program gets ("" for none).
    const struct {
        const char* address;
        const char* mailto;
    } cases[] = {
        {"support@brisvale.example", "mailto:support@brisvale.example"},
        {" first.last+desk@brisvale.example ", "mailto:first.last+desk@brisvale.example"},
        {"help#1@brisvale.example", "mailto:help%231@brisvale.example"},
        {"desk@brisvale.example?cc=all@other.example", ""},
        {"desk@brisvale.example,all@other.example", ""},
        {"desk@brisvale.example&body=x", ""},
        {"support desk@brisvale.example", ""},
        {"javascript:alert(1)", ""},
        {"mailto:desk@brisvale.example", ""},
        {"desk@localhost", ""},
        {"", ""},
    };
    kit::OutsideApps::setInstalled("mailto", true);
    auto* screen = push(new BVAboutUsViewController);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        BVAppInfoStore::shared().webUrlConfigs().accept(BVWebViewUrlConfig(sys::JSON(QJsonObject{{"support_email", QJsonObject{{"url", c.address}}}})));
        const qsizetype before = kit::OutsideApps::openedURLs().size();
        tapView(screen->tableView()->cellForRow({1, 0}));
        run(1000);
        auto* sheet = dynamic_cast<BVContactUsViewController*>(screen->presentedViewController());
        ASSERT_TRUE(sheet);
        tapView(sheet->emailButton());
        run(1000);
        ASSERT_FALSE(screen->presentedViewController());
        const QList<QUrl> mails = kit::OutsideApps::openedURLs().mid(before);
        if (!*c.mailto) {
            EXPECT_TRUE(mails.isEmpty());
            continue;
        }
        ASSERT_EQ(mails.size(), 1);
        EXPECT_EQ(mails.first().toEncoded(), QByteArray(c.mailto));
        // Read back as a mail program reads it: one recipient, no header fields.
        const QUrl read = QUrl::fromEncoded(mails.first().toEncoded(), QUrl::StrictMode);
        EXPECT_EQ(read.scheme(), "mailto");
        EXPECT_EQ(read.path(QUrl::FullyDecoded), QString::fromUtf8(c.address).trimmed());
        EXPECT_FALSE(read.hasQuery());
        EXPECT_FALSE(read.hasFragment());
    }
}

TEST_F(SupportScreensTest, CompanyPageBridgeClosesOpensOutsideRoutesAndWritesMail) {
    auto* page = new BVAboutWebViewController;
    page->webUrl = "https://pages.example/about/";
    push(page);
    TitledWebBackend* web = lastBackend();
    ASSERT_TRUE(web);
    web->postMessage("openRoute", QJsonObject{{"route", "bv://account/faq"}});
    web->postMessage("openRoute", QJsonObject{{"route", "bv://dev/screen?a=BVAboutUsViewController"}});
    web->postMessage("openRoute", QJsonObject{{"route", 5}});
    EXPECT_EQ(opened, QStringList{"bv://account/faq"});
    web->postMessage("openEmail", QJsonObject{{"email", "help@b.example"}});
    EXPECT_TRUE(kit::OutsideApps::openedURLs().isEmpty()) << "no mail app";
    kit::OutsideApps::setInstalled("mailto", true);
    web->postMessage("openEmail", QJsonObject{{"email", "help@b.example"}});
    web->postMessage("openEmail", QJsonObject{{"email", "mailto:other@b.example"}});
    web->postMessage("openEmail", QJsonObject{{"email", "javascript:alert(1)"}});
    web->postMessage("openEmail", QJsonObject{{"email", "help@b.example?cc=all@b.example&body=hi"}});
    web->postMessage("openEmail", QJsonObject{{"email", "mailto:help@b.example,other@b.example"}});
    EXPECT_EQ(kit::OutsideApps::openedURLs(), (QList<QUrl>{QUrl("mailto:help@b.example"), QUrl("mailto:other@b.example")}));
    web->postMessage("nativeBridge", QJsonObject{{"action", "openTradeNow"}});
    run();
    EXPECT_EQ(nav->topViewController(), page);
    web->postMessage("nativeBridge", QJsonValue("openTrade"));
    run();
    EXPECT_NE(nav->topViewController(), page);
}

TEST(AboutWebBar, FillsOverOneBarHeightOfScrolling) {
    const double bar = 88;
    const std::pair<double, double> cases[] = {{0, 0}, {44, 0.5}, {-30, 0}, {88, 1}, {400, 1}};
    for (const auto& [offset, alpha] : cases) EXPECT_DOUBLE_EQ(BVAboutWebViewController::barAlpha(offset, 0, bar), alpha) << offset;
    EXPECT_DOUBLE_EQ(BVAboutWebViewController::barAlpha(-20, 20, bar), 0) << "the top under an inset";
}

TEST(WebScreenAddress, ThemeAndLanguageJoinTheBasesOwnQuery) {
    const QUrl plain(BVWebScreen::pageAddress("https://p.example/doc", "dark", "en"));
    EXPECT_EQ(plain.toString(QUrl::RemoveQuery), "https://p.example/doc");
    EXPECT_EQ(QUrlQuery(plain).queryItemValue("theme"), "dark");
    EXPECT_EQ(QUrlQuery(plain).queryItemValue("lang"), "en");
    const QString queried = BVWebScreen::pageAddress("https://p.example/doc?v=2", "light", "ar");
    EXPECT_EQ(queried.count('?'), 1) << queried.toStdString();
    EXPECT_EQ(QUrlQuery(QUrl(queried)).queryItemValue("v"), "2");
    EXPECT_EQ(QUrlQuery(QUrl(queried)).queryItemValue("theme"), "light");
    const std::pair<const char*, bool> addresses[] = {{"https://p.example/", true}, {"http://127.0.0.1:8/x", true}, {"http://localhost/x", true},
                                                      {"http://p.example/", false}, {"file:///etc/passwd", false}, {"javascript:1", false},
                                                      {"bv://account/faq", false}, {"", false}};
    for (const auto& [address, allowed] : addresses) EXPECT_EQ(BVWebScreen::isAllowedPageAddress(QUrl(address)), allowed) << address;
}

TEST_F(SupportScreensTest, InformationPageLoadsThemedAndFollowsThemeSwitchesByScript) {
    auto* page = new BVInfoWebViewController;
    page->webUrl = "https://pages.example/legal/privacy";
    page->titleStr = "Privacy";
    push(page);
    EXPECT_EQ(page->xNavBar()->titleLabel()->text(), "Privacy");
    TitledWebBackend* web = lastBackend();
    ASSERT_TRUE(web && web->loads.size() == 1);
    EXPECT_EQ(web->timeouts.last(), 15000);
    kit::Theme::setIndex(1);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::ThemeUpdateNotification);
    EXPECT_EQ(web->scripts.last(), "window.setTheme('light')");
    EXPECT_EQ(web->loads.size(), 1);
    web->reportProgress(0.5);
    EXPECT_FALSE(page->progressView()->isHidden());
    web->reportProgress(1.0);
    EXPECT_TRUE(page->progressView()->isHidden());
    kit::Theme::setIndex(0);

    auto* refused = new BVInfoWebViewController;
    refused->webUrl = "http://pages.example/legal/privacy";
    nav->pushViewController(refused, false);
    run();
    EXPECT_TRUE(lastBackend()->loads.isEmpty());
}

TEST_F(SupportScreensTest, ThemedWebScreensKeepTheirPageOnNewWindowLinksAndTheirBarFollowsTheLoad) {
    const std::function<BVThemedWebScreen*()> makers[] = {[] { return new BVInfoWebViewController; }, [] { return new BVAboutWebViewController; }};
    for (const auto& make : makers) {
        BVThemedWebScreen* page = make();
        page->webUrl = "https://pages.example/legal/privacy";
        push(page);
        TitledWebBackend* web = lastBackend();
        ASSERT_TRUE(web && web->loads.size() == 1);
        kit::ProgressView* bar = page->progressView();
        EXPECT_FALSE(bar->isHidden()) << "shown as the navigation starts";
        EXPECT_LT(bar->progress(), 0.5);
        web->openNewWindow(QUrl("https://pages.example/legal/other"));
        run();
        EXPECT_EQ(web->loads.size(), 1) << "a link asking for a new window does nothing";
        web->reportProgress(0.6);
        EXPECT_FALSE(bar->isHidden());
        web->finish();
        EXPECT_TRUE(bar->isHidden());
        run(249);
        EXPECT_DOUBLE_EQ(bar->progress(), 1.0);
        run(1);
        EXPECT_DOUBLE_EQ(bar->progress(), 0.0) << "reset a quarter of a second after the finish";
        EXPECT_TRUE(bar->isHidden());
        web->load(QUrl("https://pages.example/next"), 15000);
        web->reportProgress(0.4);
        EXPECT_FALSE(bar->isHidden());
        web->fail();
        EXPECT_TRUE(bar->isHidden());
        EXPECT_DOUBLE_EQ(bar->progress(), 0.0) << "a failure resets the bar at once";
    }
}

TEST_F(SupportScreensTest, InformationPageBackArrowPopsWhenPushedAndDismissesWhenPresented) {
    auto* pushed = new BVInfoWebViewController;
    pushed->webUrl = "https://pages.example/legal/privacy";
    push(pushed);
    ASSERT_EQ(nav->topViewController(), pushed);
    tapView(pushed->xNavBar()->leftButton());
    EXPECT_NE(nav->topViewController(), pushed);

    auto* presented = new BVInfoWebViewController;
    presented->webUrl = "https://pages.example/legal/risk";
    presented->titleStr = "Risk";
    presented->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
    nav->present(presented, true);
    run();
    ASSERT_EQ(nav->presentedViewController(), presented);
    tapView(presented->xNavBar()->leftButton());
    EXPECT_EQ(nav->presentedViewController(), nullptr);
}

TEST_F(SupportScreensTest, MainWebScreenTakesThePagesTitleAndHidesItsHeader) {
    auto* page = new BVMainWebViewViewController;
    page->url = "https://chat.example/room";
    push(page);
    TitledWebBackend* web = lastBackend();
    ASSERT_TRUE(web && web->loads.size() == 1);
    EXPECT_EQ(web->timeouts.last(), 60000);
    EXPECT_FALSE(web->loads.last().hasQuery());
    web->title = "Live chat";
    web->finish();
    run();
    EXPECT_EQ(page->title(), "Live chat");
    EXPECT_EQ(web->scripts.last(), "document.getElementsByClassName('header')[0].style.display='none'");
    auto* empty = new BVMainWebViewViewController;
    nav->pushViewController(empty, false);
    run();
    EXPECT_TRUE(lastBackend()->loads.isEmpty());
    EXPECT_EQ(empty->title(), "");
}

TEST_F(SupportScreensTest, MainWebScreenGivesTheOutsidePageNothingOfTheApp) {
    QList<QUrl> routed;
    kit::Application::shared().setRouteHandler([&routed](const QUrl& url) {
        routed.append(url);
        return true;
    });
    auto* page = new BVMainWebViewViewController;
    page->url = "https://chat.example/room";
    push(page);
    TitledWebBackend* web = lastBackend();
    ASSERT_TRUE(web && web->loads.size() == 1);
    web->finish();
    run();
    // Its links load in the page; a new window, an alert or an app route does nothing.
    EXPECT_TRUE(web->navigate(QUrl("https://chat.example/agent")));
    web->openNewWindow(QUrl("https://chat.example/popup"));
    web->openNewWindow(QUrl("bv://account/feedback"));
    run();
    EXPECT_EQ(web->loads.size(), 1) << "no window, and nothing loaded in its place";
    EXPECT_FALSE(web->events.scriptDialogsShown());
    EXPECT_FALSE(web->navigate(QUrl("bv://account/feedback")));
    EXPECT_FALSE(web->navigate(QUrl("BV://account/feedback/history"), false));
    EXPECT_FALSE(web->navigate(QUrl("http://chat.example/plain")));
    run();
    EXPECT_TRUE(routed.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(nav->topViewController(), page);
    kit::Application::shared().setRouteHandler({});
}

TEST_F(SupportScreensTest, TermsPreviewShowsThePageAndItsFailure) {
    requests->answers.insert_or_assign(BVCase::termsPreview, sys::JSON(QJsonObject{{"title", "Terms"}, {"content", "<p>T</p>"}}));
    auto* screen = new BVTermsPreviewViewController;
    screen->id = "38";
    screen->setViewModel(std::make_shared<BVTermsPreviewViewModel>(BVTermsPreviewViewModel::Services{requests, &sys::NotificationCenter::defaultCenter()}));
    push(screen);
    EXPECT_EQ(requests->lastBody(BVCase::termsPreview).value("id").toString(), "38");
    EXPECT_EQ(screen->title(), "Terms");
    ASSERT_TRUE(lastBackend());
    EXPECT_TRUE(lastBackend()->htmls.last().contains("<p>T</p>"));
    EXPECT_TRUE(lastBackend()->htmlBases.last().isEmpty());
    EXPECT_TRUE(screen->errorView()->isHidden());
    requests->fail(BVCase::termsPreview);
    screen->viewModel().reloadTrigger.onNext(rx::Unit{});
    run();
    EXPECT_FALSE(screen->errorView()->isHidden());
    EXPECT_EQ(screen->title(), "Terms");
}

TEST_F(SupportScreensTest, FeedbackFormEnablesOnTextSendsItAndOpensTheHistory) {
    requests->answers.insert_or_assign(BVCase::submitFeedback, sys::JSON(QJsonValue()));
    auto* screen = new BVFeedbackViewController;
    auto toast = std::make_shared<bvtest::FakeToast>();
    screen->setViewModel(std::make_shared<BVFeedbackViewModel>(BVSupportServices{requests, {}, toast}));
    push(screen);
    EXPECT_FALSE(screen->submitButton()->isEnabled());
    EXPECT_FALSE(screen->hintLabel()->isHidden());
    EXPECT_FALSE(screen->showView()->addButton()->isHidden());
    tapView(screen->submitButton());
    EXPECT_EQ(requests->count(BVCase::submitFeedback), 0);
    auto* edit = screen->editView()->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(edit);
    edit->setFocus();
    QTest::keyClicks(edit, "The chart is slow");
    run();
    EXPECT_TRUE(screen->submitButton()->isEnabled());
    EXPECT_TRUE(screen->hintLabel()->isHidden());
    tapView(screen->submitButton());
    EXPECT_EQ(requests->lastBody(BVCase::submitFeedback).value("content").toString(), "The chart is slow");
    EXPECT_EQ(screen->editView()->text(), "");
    EXPECT_FALSE(screen->submitButton()->isEnabled());
    EXPECT_FALSE(screen->hintLabel()->isHidden());
    tapView(screen->historyButton());
    EXPECT_EQ(opened, QStringList{"bv://account/feedback/history"});
}

TEST_F(SupportScreensTest, FeedbackPictureAreaCountsDeletesAndReorders) {
    auto* screen = push(new BVFeedbackViewController);
    BVFeedbackSelectView* area = screen->showView();
    const auto shade = [](int value) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(qRgb(value, value, value));
        return image;
    };
    EXPECT_EQ(area->selectCount(), 1);
    for (int i = 1; i <= 5; ++i) area->addPhoto(shade(i * 10), QStringLiteral("/album/%1.png").arg(i));
    run();
    EXPECT_EQ(area->selectedPhotos.value().size(), 4);
    EXPECT_EQ(area->selectCount(), 4) << "no add cell once full";
    EXPECT_TRUE(area->addButton()->isHidden());
    EXPECT_TRUE(area->bottomLabel()->text().contains("4"));
    area->movePhoto(0, 2);
    EXPECT_EQ(area->selectedAssets(), (QStringList{"/album/2.png", "/album/3.png", "/album/1.png", "/album/4.png"}));
    EXPECT_EQ(qRed(area->selectedPhotos.value().at(2).pixel(0, 0)), 10);
    area->deletePhoto(3);
    run();
    EXPECT_EQ(area->selectCount(), 4) << "three pictures and the add cell";
    area->reset();
    run();
    EXPECT_EQ(area->selectCount(), 1);
    EXPECT_FALSE(area->addButton()->isHidden());
}

QJsonObject historyPage() {
    return QJsonObject{{"total", "2"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"content", "Add indicators"}, {"huifu", ""}, {"addtime", "1760000000"}},
                                           QJsonObject{{"id", "2"}, {"content", "Slow alert"}, {"huifu", "Fixed"}, {"addtime", "x"},
                                                       {"images", "https://img.example/a.png,https://img.example/b.png"}}}}};
}

TEST_F(SupportScreensTest, FeedbackHistoryFlipsACardByItsStripAndOpensThumbnails) {
    requests->answers.insert_or_assign(BVCase::feedbackList, sys::JSON(historyPage()));
    auto* screen = new BVFeedbackHistoryViewController;
    screen->setViewModel(std::make_shared<BVFeedbackHistoryViewModel>(BVFeedbackHistoryViewModel::Services{requests}));
    push(screen);
    kit::CollectionView* list = screen->collectionView();
    auto* plain = dynamic_cast<BVFeedbackHistoryCell*>(list->cellForItem({0, 0}));
    auto* pictures = dynamic_cast<BVFeedbackHistoryInImageCell*>(list->cellForItem({0, 1}));
    ASSERT_TRUE(plain && pictures);
    EXPECT_FALSE(dynamic_cast<BVFeedbackHistoryInImageCell*>(plain));
    EXPECT_TRUE(plain->revertLabel()->isHidden());
    EXPECT_TRUE(pictures->showCollectionView()->isHidden());
    EXPECT_EQ(pictures->timeLabel()->text(), "");
    {
        // A card in the card colour with rounded corners.
        const QImage card = kit::renderView(plain, 1).convertToFormat(QImage::Format_ARGB32);
        const QColor fill = GlobalPicker::themeBackgroundElevated().current();
        const auto cardColour = [&](int x, int y) { return QColor(card.pixel(x, y)) == fill && qAlpha(card.pixel(x, y)) == 255; };
        EXPECT_TRUE(cardColour(card.width() / 2, 2));
        for (const QPoint p : {QPoint(1, 1), QPoint(card.width() - 2, 1), QPoint(1, card.height() - 2), QPoint(card.width() - 2, card.height() - 2)})
            EXPECT_FALSE(cardColour(p.x(), p.y())) << p.x() << "," << p.y();
    }
    const double closed = plain->frame().height();
    tapView(plain->timeLabel());
    plain = dynamic_cast<BVFeedbackHistoryCell*>(list->cellForItem({0, 0}));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(screen->list().at(0).isOn);
    EXPECT_FALSE(screen->list().at(1).isOn);
    EXPECT_FALSE(plain->revertLabel()->isHidden());
    EXPECT_EQ(plain->revertLabel()->text(), sys::localized(QStringLiteral("待处理")));
    EXPECT_GT(plain->frame().height(), closed);
    tapView(plain->contentLabel());
    EXPECT_TRUE(screen->list().at(0).isOn) << "only the strip flips";
    tapView(pictures->tapView());
    pictures = dynamic_cast<BVFeedbackHistoryInImageCell*>(list->cellForItem({0, 1}));
    ASSERT_TRUE(pictures);
    EXPECT_FALSE(pictures->showCollectionView()->isHidden());
    EXPECT_EQ(pictures->urls().size(), 2);
    pictures->openPicture(1);
    run();
    auto* browser = dynamic_cast<BVPhotoBrowser*>(screen->presentedViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->photos().size(), 2);
    EXPECT_EQ(browser->currentIndex(), 1);
}

// The server's picture addresses load only from the web: a file or resource address of the device
// shows the placeholder and is never read; a tapped thumbnail opens the browser at it.
TEST_F(SupportScreensTest, FeedbackThumbnailsLoadOnlyWebAddresses) {
    const QString pictures = QStringLiteral("file:///etc/hosts,https://img.example/b.png,qrc:/images/fb_add.svg,http://img.example/c.png");
    requests->answers.insert_or_assign(BVCase::feedbackList,
                                       sys::JSON(QJsonObject{{"total", "1"}, {"data", QJsonArray{QJsonObject{{"id", "7"}, {"content", "Four"}, {"images", pictures}}}}}));
    auto* screen = new BVFeedbackHistoryViewController;
    screen->setViewModel(std::make_shared<BVFeedbackHistoryViewModel>(BVFeedbackHistoryViewModel::Services{requests}));
    push(screen);
    auto* card = dynamic_cast<BVFeedbackHistoryInImageCell*>(screen->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(card);
    tapView(card->tapView());
    card = dynamic_cast<BVFeedbackHistoryInImageCell*>(screen->collectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(card);
    window->layoutIfNeeded();
    const QStringList loaded{QString(), "https://img.example/b.png", QString(), "http://img.example/c.png"};
    for (int i = 0; i < 4; ++i) {
        kit::CollectionViewCell* thumb = card->showCollectionView()->cellForItem({0, i});
        ASSERT_TRUE(thumb) << i;
        auto* image = thumb->findChild<kit::ImageView*>();
        ASSERT_TRUE(image) << i;
        EXPECT_EQ(image->imageUrl().toString(), loaded.at(i)) << i;
    }
    tapView(card->showCollectionView()->cellForItem({0, 1}));
    auto* browser = dynamic_cast<BVPhotoBrowser*>(screen->presentedViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->currentIndex(), 1);
    QList<QUrl> shown;
    for (const QString& url : loaded) shown << QUrl(url);
    EXPECT_EQ(browser->photos(), shown);
}

TEST_F(SupportScreensTest, FeedbackHistoryFailureShowsTheRetryText) {
    requests->fail(BVCase::feedbackList);
    auto* screen = new BVFeedbackHistoryViewController;
    screen->setViewModel(std::make_shared<BVFeedbackHistoryViewModel>(BVFeedbackHistoryViewModel::Services{requests}));
    push(screen);
    EXPECT_TRUE(screen->list().isEmpty());
    EXPECT_EQ(screen->listState(), BVListState::Failed) << "the empty area offers the retry";
}

// The sheet as laid out in the window: a short text gets a sheet just tall enough for the title,
// the whole text, the button and their spacing above the home indicator; a very long one stops at
// the screen's height less 200 and scrolls its text while the button stays in view.
TEST_F(SupportScreensTest, GlossarySheetFitsItsTextUpToTheCapAndScrollsBeyond) {
    auto* host = push(new kit::ViewController);
    const auto open = [&](const QString& title, const QString& text) {
        auto* sheet = new BVKeywordsViewController;
        sheet->keyTitle = title;
        sheet->content = text;
        presentPanModal(host, sheet);
        run();
        return sheet;
    };
    const auto inSheet = [](BVKeywordsViewController* sheet, kit::View* v) { return v->convertRect(v->bounds(), sheet->view()); };

    BVKeywordsViewController* sheet = open("Equity", "Balance plus open profit and loss, the money the account would hold if every position closed now.");
    const QRectF frame = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
    EXPECT_NEAR(frame.bottom(), window->height(), 0.5) << "the sheet stands on the window's bottom";
    const QRectF title = inSheet(sheet, sheet->titleLabel());
    const QRectF text = inSheet(sheet, sheet->scrollView());
    const QRectF button = inSheet(sheet, sheet->dismissButton());
    EXPECT_NEAR(title.top(), scaledToWidth(28), 0.5);
    EXPECT_NEAR(text.top(), title.bottom() + scaledToWidth(14), 0.5);
    EXPECT_NEAR(button.top(), text.bottom() + scaledToWidth(26), 0.5);
    EXPECT_NEAR(button.bottom(), frame.height() - bottomSafeAreaInset() - scaledToWidth(24), 0.5);
    // The whole text shows without scrolling, in a view no taller than it.
    const double textHeight = sheet->contentLabel()->frame().height();
    EXPECT_GT(textHeight, sheet->contentLabel()->font().pixelSize() * 1.5) << "two lines at least";
    EXPECT_NEAR(sheet->scrollView()->bounds().height(), textHeight, 1.0);
    EXPECT_FALSE(sheet->contentLabel()->isTruncated());
    bvtest::tapOn(window.get(), sheet->dismissButton());
    run();
    flushDeletes();
    EXPECT_EQ(host->presentedViewController(), nullptr);

    sheet = open("Margin", QString("Margin is the money held while a position is open. ").repeated(200));
    const QRectF capped = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
    EXPECT_NEAR(capped.height(), screenHeight() - scaledToWidth(200) + bottomSafeAreaInset(), 0.5);
    EXPECT_GT(sheet->scrollView()->contentSize().height(), sheet->scrollView()->bounds().height() + 100) << "the text scrolls";
    const QRectF shownButton = sheet->dismissButton()->convertRect(sheet->dismissButton()->bounds(), nullptr);
    EXPECT_LE(shownButton.bottom(), window->height() - bottomSafeAreaInset());
    EXPECT_GE(inSheet(sheet, sheet->scrollView()).top(), inSheet(sheet, sheet->titleLabel()).bottom());

    // Without texts the sheet keeps its spacing.
    bvtest::tapOn(window.get(), sheet->dismissButton());
    run();
    flushDeletes();
    sheet = open(QString(), QString());
    EXPECT_GT(sheet->view()->bounds().height(), scaledToWidth(136) - 1);
}

// Texts from a link can be of any size: a title of 5,000 characters ends in an ellipsis above the
// text and the button, and a text that is one word of 100,000 characters shows whole, wrapped, in
// the capped sheet whose button still closes it.
TEST_F(SupportScreensTest, GlossarySheetBoundsAnyTitleAndWrapsAnUnbrokenWord) {
    auto* host = push(new kit::ViewController);
    struct Case {
        QString title, text;
    } cases[] = {
        {QString("Margin ").repeated(5000 / 7), QStringLiteral("Money held while a position is open.")},
        {QStringLiteral("Margin"), QString(100000, QLatin1Char('m'))},
        {QString(5000, QLatin1Char('M')), QString(100000, QLatin1Char('m'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.size());
        auto* sheet = new BVKeywordsViewController;
        sheet->keyTitle = c.title;
        sheet->content = c.text;
        presentPanModal(host, sheet);
        run();
        const auto inWindow = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr); };
        const QRectF title = inWindow(sheet->titleLabel()), text = inWindow(sheet->scrollView()), button = inWindow(sheet->dismissButton());
        EXPECT_LE(title.bottom(), text.top() + 0.5) << "the title stays above the text";
        EXPECT_LT(text.top(), text.bottom()) << "the text keeps room";
        EXPECT_LE(text.bottom(), button.top());
        EXPECT_LE(button.bottom(), window->height() - bottomSafeAreaInset() + 0.5) << "the button is on screen";
        EXPECT_LE(inWindow(sheet->view()).height(), screenHeight() - scaledToWidth(200) + bottomSafeAreaInset() + 0.5);
        EXPECT_EQ(sheet->titleLabel()->isTruncated(), c.title.size() > 1000);
        QString shownText = sheet->contentLabel()->text();
        shownText.remove(QChar(0x200B));
        EXPECT_EQ(shownText, c.text) << "the whole text, with invisible breaks only";
        EXPECT_LE(sheet->contentLabel()->frame().width(), sheet->scrollView()->bounds().width() + 0.5);
        bvtest::tap(window.get(), button.center());
        run();
        flushDeletes();
        EXPECT_EQ(host->presentedViewController(), nullptr);
    }
}

} // namespace
