// The support pages in a window on the fake REST client and a recording web backend: about us, the
// company page, the information, main web and terms pages, what each loads and how each failure shows.

#include "SupportScreensFixture.h"
#include "account/support/help/BVCustomerServiceViewModel.h"
#include "account/support/help/BVFAQDetailViewModel.h"
#include "account/support/pages/BVTermsPreviewViewModel.h"
#include "sys/JSON.h"

namespace {

TEST_F(SupportScreensTest, SupportPagesFailureCoversThePageAndItsRetryTakesTheTap) {
    struct Case {
        // Names the page in the messages, as all three run through the same checks.
        const char* what;
        BVAPI::Case endpoint;
        sys::JSON answer;
        // Builds the screen on the given fake client. The three functions create different screen
        // types, and each converts to the common base that owns the error view.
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
             // The article page starts from the live services and has only its REST client
             // replaced, while the other two pages are given their services in full.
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
        // A new client for each page starts its request counts at zero. It has to exist before the
        // screen is made, because the screen is built on this very client.
        requests = std::make_shared<FakeRequests>();
        requests->fail(c.endpoint);
        BVBaseViewControllerCore* screen = push(c.make(requests));
        // Exactly one request before the tap, so that the second one counted below can only come
        // from the retry.
        ASSERT_EQ(requests->count(c.endpoint), 1) << c.what;
        EXPECT_FALSE(screen->errorView()->isHidden()) << c.what;
        requests->failures.clear();
        // The answer is in place before the retry, which then loads successfully and hides the
        // error view.
        requests->answers.insert_or_assign(c.endpoint, c.answer);
        bvtest::tapOn(window.get(), screen->errorView()->reloadButton());
        run(600);
        EXPECT_EQ(requests->count(c.endpoint), 2) << c.what << ": the retry took the tap";
        EXPECT_TRUE(screen->errorView()->isHidden()) << c.what;
    }
}

TEST_F(SupportScreensTest, AboutUsRowsOpenTheDocumentTheCompanyPageAndTheReview) {
    AboutData data;
    auto* screen = push(new BVAboutUsViewController);
    auto* version = dynamic_cast<BVAccountSetCell*>(screen->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(version);
    // The version row shows its text in the label named for a cache size.
    EXPECT_EQ(version->cacheSizeLabel()->text(), QStringLiteral("v ") + appVersionString());
    tapView(screen->tableView()->cellForRow({0, 5}));
    ASSERT_EQ(opened.size(), 1);
    const QUrlQuery query(QUrl(opened.last()));
    // The document's address has a query of its own and its title contains "&", so both must be
    // escaped in the link and come back whole when decoded.
    EXPECT_EQ(query.queryItemValue("a", QUrl::FullyDecoded), "https://pages.example/legal/risk?v=2");
    EXPECT_EQ(query.queryItemValue("b", QUrl::FullyDecoded), "Risk & rules");
    screen->selectRow(0, 2);  // no client agreement among the documents
    EXPECT_EQ(opened.size(), 1);
    // The review record is shared, so the test compares its growth and not its total.
    const qsizetype reviews = sys::StoreReview::recordedURLs().size();
    tapView(screen->tableView()->cellForRow({1, 1}));
    ASSERT_EQ(sys::StoreReview::recordedURLs().size(), reviews + 1);
    EXPECT_EQ(sys::StoreReview::recordedURLs().last().query(), "action=write-review");
    // This row pushes a page onto the navigation stack, where the document row above sent out a
    // link. That is why the result is looked up as the top controller.
    tapView(screen->tableView()->cellForRow({0, 1}));
    run();
    auto* page = dynamic_cast<BVAboutWebViewController*>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->titleStr, "About us");
    ASSERT_TRUE(lastBackend());
    ASSERT_EQ(lastBackend()->loads.size(), 1);
    // The theme and the language are added to the address on the first load, so the page can be
    // drawn to match from the start.
    const QUrlQuery themed(lastBackend()->loads.last());
    EXPECT_EQ(themed.queryItemValue("theme"), "dark");
    EXPECT_EQ(themed.queryItemValue("lang"), BVLanguageManager::shared().currentLanguage());
}

// The header: as wide as the screen and 160 high at any width, the logo of the theme 100 by 84.5
// at 44 from its top, the slogan 2 under it in the theme's text colour; each card rounds its outer
// corners and draws no line under its last row.
TEST_F(SupportScreensTest, AboutUsHeaderAndCardsFollowTheWidthAndTheTheme) {
    AboutData data;
    // The theme index is shared by the whole process, so it is kept here and put back at the end.
    const int before = kit::Theme::index();
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        // Each theme gets a new screen, which then goes through both device profiles while it is
        // open.
        auto* screen = push(new BVAboutUsViewController);
        for (bool tablet : {false, true}) {
            SCOPED_TRACE(testing::Message() << theme << (tablet ? " tablet" : " phone"));
            window->setProfile(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
            run(1000);
            // Read after the profile change, since every expected measure below is multiplied by
            // it.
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
            // Reads the colour at this theme's index, so the expectation does not depend on what
            // the picker returns as current.
            EXPECT_EQ(slogan->textColor(), GlobalPicker::themeTextPrimary().at(theme));
            // Before scaling the slogan starts at 44 + 84.5 + 2 = 130.5, inside the header's 160.
            EXPECT_NEAR(slogan->frame().top(), logo.bottom() + 2 * s, 0.5);
            EXPECT_NEAR(slogan->frame().center().x(), logo.center().x(), 0.5);
        }
        const struct {
            // The first, a middle and the last row of section 0, then both ends of section 1,
            // which cover each position a row can have in a card.
            kit::IndexPath path;
            // A mask of the corners to round. Zero marks a row in the middle of a card, which is
            // expected to have no radius.
            unsigned corners;
            bool line;
        } rows[] = {{{0, 0}, kit::TopCorners, true}, {{0, 3}, 0, true}, {{0, 5}, kit::BottomCorners, false},
                    {{1, 0}, kit::TopCorners, true}, {{1, 1}, kit::BottomCorners, false}};
        // The rows are checked in the tablet profile, where the loop above ends.
        for (const auto& r : rows) {
            auto* cell = dynamic_cast<BVAccountSetCell*>(screen->tableView()->cellForRow(r.path));
            ASSERT_TRUE(cell) << r.path.section << "," << r.path.row;
            // The radius is a plain 14, not scaled with the width as the header's measures are.
            EXPECT_DOUBLE_EQ(cell->bgView()->cornerRadius(), r.corners ? 14 : 0) << r.path.section << "," << r.path.row;
            // With a radius of 0 the mask has no visible effect, so it is compared only for rows
            // with rounded corners.
            if (r.corners) {
                EXPECT_EQ(cell->bgView()->maskedCorners(), r.corners) << r.path.section << "," << r.path.row;
            }
            EXPECT_EQ(!cell->lineView()->isHidden(), r.line) << r.path.section << "," << r.path.row;
        }
    }
    // Puts back the phone profile and the saved theme, so that later tests do not start from this
    // one's settings.
    window->setProfile(kit::DeviceProfile::phone());
    kit::Theme::setIndex(before);
    run();
}

TEST_F(SupportScreensTest, CompanyPageBridgeClosesOpensOutsideRoutesAndWritesMail) {
    auto* page = new BVAboutWebViewController;
    // The address is set before the push, because the page loads when it is shown.
    page->webUrl = "https://pages.example/about/";
    push(page);
    TitledWebBackend* web = lastBackend();
    ASSERT_TRUE(web);
    // Of these three messages only the first opens anything: the "dev" route is not passed on, and
    // neither is a route that is a number instead of text.
    web->postMessage("openRoute", QJsonObject{{"route", "bv://account/faq"}});
    web->postMessage("openRoute", QJsonObject{{"route", "bv://dev/screen?a=BVAboutUsViewController"}});
    web->postMessage("openRoute", QJsonObject{{"route", 5}});
    EXPECT_EQ(opened, QStringList{"bv://account/faq"});
    // Sent while no mail app is installed, so it must open nothing. The same message is repeated
    // once the app is there.
    web->postMessage("openEmail", QJsonObject{{"email", "help@b.example"}});
    EXPECT_TRUE(kit::OutsideApps::openedURLs().isEmpty()) << "no mail app";
    kit::OutsideApps::setInstalled("mailto", true);
    web->postMessage("openEmail", QJsonObject{{"email", "help@b.example"}});
    // An address that already starts with "mailto:" is accepted and does not get a second prefix.
    web->postMessage("openEmail", QJsonObject{{"email", "mailto:other@b.example"}});
    web->postMessage("openEmail", QJsonObject{{"email", "javascript:alert(1)"}});
    // An address with extra header fields, or with two recipients as in the next message, opens no
    // mail at all. It is not cut down to its first recipient.
    web->postMessage("openEmail", QJsonObject{{"email", "help@b.example?cc=all@b.example&body=hi"}});
    web->postMessage("openEmail", QJsonObject{{"email", "mailto:help@b.example,other@b.example"}});
    EXPECT_EQ(kit::OutsideApps::openedURLs(), (QList<QUrl>{QUrl("mailto:help@b.example"), QUrl("mailto:other@b.example")}));
    // An object with the action "openTradeNow" leaves the page open. The plain text "openTrade"
    // below is what closes it.
    web->postMessage("nativeBridge", QJsonObject{{"action", "openTradeNow"}});
    run();
    EXPECT_EQ(nav->topViewController(), page);
    web->postMessage("nativeBridge", QJsonValue("openTrade"));
    run();
    // The closed page may already be deleted, so its pointer is only compared and not followed.
    EXPECT_NE(nav->topViewController(), page);
}

TEST(AboutWebBar, FillsOverOneBarHeightOfScrolling) {
    const double bar = 88;
    const std::pair<double, double> cases[] = {{0, 0}, {44, 0.5}, {-30, 0}, {88, 1}, {400, 1}};
    // The alpha is the share of the bar's height that has been scrolled: 44 of 88 gives 0.5. Below
    // the top it stays at 0 for -30, and past one bar's height it stays at 1 for 400.
    for (const auto& [offset, alpha] : cases) EXPECT_DOUBLE_EQ(BVAboutWebViewController::barAlpha(offset, 0, bar), alpha) << offset;
    // With an inset of 20 the resting offset is -20, so the distance scrolled is -20 + 20 = 0.
    EXPECT_DOUBLE_EQ(BVAboutWebViewController::barAlpha(-20, 20, bar), 0) << "the top under an inset";
}

TEST(WebScreenAddress, ThemeAndLanguageJoinTheBasesOwnQuery) {
    // The base has no query here, so the theme and language form the whole of it and the rest of
    // the address stays unchanged.
    const QUrl plain(BVWebScreen::pageAddress("https://p.example/doc", "dark", "en"));
    EXPECT_EQ(plain.toString(QUrl::RemoveQuery), "https://p.example/doc");
    EXPECT_EQ(QUrlQuery(plain).queryItemValue("theme"), "dark");
    EXPECT_EQ(QUrlQuery(plain).queryItemValue("lang"), "en");
    const QString queried = BVWebScreen::pageAddress("https://p.example/doc?v=2", "light", "ar");
    // A second "?" would make everything after the first one a single query, and "v" would no
    // longer read back as "2".
    EXPECT_EQ(queried.count('?'), 1) << queried.toStdString();
    EXPECT_EQ(QUrlQuery(QUrl(queried)).queryItemValue("v"), "2");
    EXPECT_EQ(QUrlQuery(QUrl(queried)).queryItemValue("theme"), "light");
    // Any of the listed https addresses is allowed, but plain http only for the loopback address
    // and localhost. File, script and app addresses and an empty one are refused.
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
    // Loading once at this point gives the base for the later check that a theme switch does not
    // load the page again.
    ASSERT_TRUE(web && web->loads.size() == 1);
    EXPECT_EQ(web->timeouts.last(), 15000);
    // The local cache is ignored here, while the main web screen keeps the protocol's own cache
    // policy and a longer timeout.
    EXPECT_EQ(web->cachePolicies.last(), kit::WebCachePolicy::reloadIgnoringLocalCacheData);
    kit::Theme::setIndex(1);
    // The page hears of the switch through this notification. It answers with a script in the open
    // page, so the reader's place is kept and the count of loads stays at 1.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::ThemeUpdateNotification);
    EXPECT_EQ(web->scripts.last(), "window.setTheme('light')");
    EXPECT_EQ(web->loads.size(), 1);
    web->reportProgress(0.5);
    EXPECT_FALSE(page->progressView()->isHidden());
    // Full progress hides the bar even though the backend has not reported a finish.
    web->reportProgress(1.0);
    EXPECT_TRUE(page->progressView()->isHidden());
    // The theme index is shared, so it is set back before the next page is made.
    kit::Theme::setIndex(0);

    auto* refused = new BVInfoWebViewController;
    // Plain http on an outside host is refused: the page opens with a web backend of its own, but
    // nothing is loaded into it.
    refused->webUrl = "http://pages.example/legal/privacy";
    nav->pushViewController(refused, false);
    run();
    EXPECT_TRUE(lastBackend()->loads.isEmpty());
}

TEST_F(SupportScreensTest, ThemedWebScreensKeepTheirPageOnNewWindowLinksAndTheirBarFollowsTheLoad) {
    // Both screens share one base class, so the same checks run on each through a pointer to the
    // base.
    const std::function<BVThemedWebScreen*()> makers[] = {[] { return new BVInfoWebViewController; }, [] { return new BVAboutWebViewController; }};
    for (const auto& make : makers) {
        BVThemedWebScreen* page = make();
        page->webUrl = "https://pages.example/legal/privacy";
        push(page);
        TitledWebBackend* web = lastBackend();
        ASSERT_TRUE(web && web->loads.size() == 1);
        kit::ProgressView* bar = page->progressView();
        EXPECT_FALSE(bar->isHidden()) << "shown as the navigation starts";
        // The bar is visible before any progress is reported, with a starting value below half.
        EXPECT_LT(bar->progress(), 0.5);
        // The page must neither open a window nor load the link in its own place, so the load
        // count is checked as well.
        web->openNewWindow(QUrl("https://pages.example/legal/other"));
        run();
        EXPECT_EQ(web->loads.size(), 1) << "a link asking for a new window does nothing";
        web->reportProgress(0.6);
        EXPECT_FALSE(bar->isHidden());
        // Finishing hides the bar at once but leaves its value at 1.0 until the later reset.
        web->finish();
        EXPECT_TRUE(bar->isHidden());
        // 249 ms stops just short of the reset and the single further millisecond reaches it,
        // which fixes the delay at 250 ms.
        run(249);
        EXPECT_DOUBLE_EQ(bar->progress(), 1.0);
        run(1);
        EXPECT_DOUBLE_EQ(bar->progress(), 0.0) << "reset a quarter of a second after the finish";
        EXPECT_TRUE(bar->isHidden());
        // A second load on the same page shows that the bar comes back after a finish, and gives
        // the failure below something to interrupt.
        web->load(QUrl("https://pages.example/next"), 15000, kit::WebCachePolicy::reloadIgnoringLocalCacheData);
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
    // The same arrow serves both ways of showing the page. Here the page is on the navigation
    // stack, so it is popped.
    tapView(pushed->xNavBar()->leftButton());
    EXPECT_NE(nav->topViewController(), pushed);

    auto* presented = new BVInfoWebViewController;
    presented->webUrl = "https://pages.example/legal/risk";
    presented->titleStr = "Risk";
    // A page shown over the full screen is not on the stack, so its arrow has to dismiss it
    // instead.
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
    EXPECT_EQ(web->cachePolicies.last(), kit::WebCachePolicy::useProtocolCachePolicy);
    // The address goes out as given, without the theme and language that the information and
    // company pages add.
    EXPECT_FALSE(web->loads.last().hasQuery());
    // The title is set before the finish is reported, so it is there when the screen takes it
    // over.
    web->title = "Live chat";
    web->finish();
    run();
    EXPECT_EQ(page->title(), "Live chat");
    // The script runs once the page has loaded, since the header must exist before it can be
    // hidden.
    EXPECT_EQ(web->scripts.last(), "document.getElementsByClassName('header')[0].style.display='none'");
    // Without an address the screen still opens, but it loads nothing and its title stays empty.
    auto* empty = new BVMainWebViewViewController;
    nav->pushViewController(empty, false);
    run();
    EXPECT_TRUE(lastBackend()->loads.isEmpty());
    EXPECT_EQ(empty->title(), "");
}

TEST_F(SupportScreensTest, MainWebScreenGivesTheOutsidePageNothingOfTheApp) {
    QList<QUrl> routed;
    // The handler records each route and reports it as handled, so a route that left the page
    // would show up here. It holds a reference to the local list and must be removed before that
    // list goes out of scope.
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
    // An app link asking for a new window must not reach the route handler either.
    web->openNewWindow(QUrl("bv://account/feedback"));
    run();
    EXPECT_EQ(web->loads.size(), 1) << "no window, and nothing loaded in its place";
    EXPECT_FALSE(web->events.scriptDialogsShown());
    EXPECT_FALSE(web->navigate(QUrl("bv://account/feedback")));
    // QUrl turns the scheme into lower case, so writing it in capitals does not get the link past
    // the check.
    EXPECT_FALSE(web->navigate(QUrl("BV://account/feedback/history"), false));
    // Plain http is refused even on the host whose https page is open.
    EXPECT_FALSE(web->navigate(QUrl("http://chat.example/plain")));
    run();
    // Checks both ways out of the page, the application's route handler and the links the fixture
    // records.
    EXPECT_TRUE(routed.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(nav->topViewController(), page);
    // Removes the handler while the list it refers to still exists.
    kit::Application::shared().setRouteHandler({});
}

TEST_F(SupportScreensTest, TermsPreviewShowsThePageAndItsFailure) {
    requests->answers.insert_or_assign(BVCase::termsPreview, sys::JSON(QJsonObject{{"title", "Terms"}, {"content", "<p>T</p>"}}));
    auto* screen = new BVTermsPreviewViewController;
    screen->id = "38";
    // The fake client is passed together with the default notification centre, the two services
    // this page's model takes here.
    screen->setViewModel(std::make_shared<BVTermsPreviewViewModel>(BVTermsPreviewViewModel::Services{requests, &sys::NotificationCenter::defaultCenter()}));
    push(screen);
    // The screen's id is sent in the body of the request.
    EXPECT_EQ(requests->lastBody(BVCase::termsPreview).value("id").toString(), "38");
    EXPECT_EQ(screen->title(), "Terms");
    ASSERT_TRUE(lastBackend());
    EXPECT_TRUE(lastBackend()->htmls.last().contains("<p>T</p>"));
    // The text is loaded with an empty base address, so relative links in it have nothing to
    // resolve against.
    EXPECT_TRUE(lastBackend()->htmlBases.last().isEmpty());
    EXPECT_TRUE(screen->errorView()->isHidden());
    requests->fail(BVCase::termsPreview);
    // Starts the reload through the model's trigger, with no gesture on the screen, after the
    // failure has been set.
    screen->viewModel().reloadTrigger.onNext(rx::Unit{});
    run();
    EXPECT_FALSE(screen->errorView()->isHidden());
    // A failed reload shows the error view but keeps the title of the last good load.
    EXPECT_EQ(screen->title(), "Terms");
}

} // namespace
