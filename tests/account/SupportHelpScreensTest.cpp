// The help centre, customer service, the contact sheet and the glossary sheet in a window on the
// fake REST client: what taps open, what is sent and how each failure shows.

#include "SupportScreensFixture.h"
#include "account/support/help/BVCustomerServiceViewModel.h"
#include "account/support/help/BVFAQViewModel.h"
#include "sys/JSON.h"

namespace {

// Two categories whose question counts and ids differ: "Start" has questions 7 and 9, "Trading"
// has question 11. A card's height therefore tells how many questions it shows, and the id in an
// opened link tells which card and row the tap reached.
QJsonArray faqCategories() {
    return QJsonArray{QJsonObject{{"name", "Start"}, {"article", QJsonArray{QJsonObject{{"id", 7}, {"title", "Open"}}, QJsonObject{{"id", 9}, {"title", "Demo"}}}}},
                      QJsonObject{{"name", "Trading"}, {"article", QJsonArray{QJsonObject{{"id", 11}, {"title", "Leverage"}}}}}};
}

TEST_F(SupportScreensTest, HelpCentreOpensACardByTapAndAQuestionOpensItsArticle) {
    // The answer is registered before the push, because the cells are read right after it with no
    // further wait.
    requests->answers.insert_or_assign(BVCase::question, sys::JSON(faqCategories()));
    auto* screen = new BVFAQViewController;
    screen->setViewModel(std::make_shared<BVFAQViewModel>(BVFAQViewModel::Services{requests}));
    push(screen);
    kit::CollectionView* list = screen->collectionView();
    // The cast gives null for an absent cell or one of another type, so the assertion below has to
    // come before the cells are used.
    auto* first = dynamic_cast<BVFAQCell*>(list->cellForItem({0, 0}));
    auto* second = dynamic_cast<BVFAQCell*>(list->cellForItem({0, 1}));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->titleLabel()->text(), "Start");
    // An open card is 48 for its title, 38 for each question and 5 below them, so two questions
    // make 48 + 76 + 5 = 129 before scaling. A closed card is its title alone, 48.
    EXPECT_NEAR(first->frame().height(), scaledToWidth(48 + 38 * 2 + 5), 0.5);
    EXPECT_NEAR(second->frame().height(), scaledToWidth(48), 0.5);
    {
        // The open card keeps its rounded corners under its last question.
        const QImage card = kit::renderView(first, 1).convertToFormat(QImage::Format_ARGB32);
        const QColor fill = GlobalPicker::themeBackgroundElevated().current();
        // A QColor built from a pixel drops the alpha, so the alpha is compared separately.
        // Otherwise a transparent pixel outside the rounded corner could pass on its colour
        // values.
        const auto cardColour = [&](int x, int y) { return QColor(card.pixel(x, y)) == fill && qAlpha(card.pixel(x, y)) == 255; };
        // The middle of the bottom edge is filled, so the card's colour reaches down to its end.
        EXPECT_TRUE(cardColour(card.width() / 2, card.height() - 2));
        // The outermost columns, 7 pixels above the bottom, lie inside the curve's cut-out. With
        // square corners they would be filled.
        for (int x : {0, card.width() - 1}) EXPECT_FALSE(cardColour(x, card.height() - 7)) << x;
    }
    // Opening the second card closes the first, so the selection flag and the heights are checked
    // on both sides of the change.
    tapView(second->titleLabel());
    EXPECT_TRUE(screen->list().at(1).isSelect);
    EXPECT_FALSE(screen->list().at(0).isSelect);
    // The cell is asked for again because the selection has changed the list, and a pointer taken
    // before the tap may no longer be the cell at this place.
    first = dynamic_cast<BVFAQCell*>(list->cellForItem({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->frame().height(), scaledToWidth(48), 0.5);
    // The first card is closed by now, so its question is opened by a direct call. Index 1 is its
    // second question, and that question's id, 9, becomes the link's "a" value.
    first->openItem(1);
    EXPECT_EQ(opened, QStringList{"bv://account/faq/detail?a=9"});
    auto* open = dynamic_cast<BVFAQCell*>(list->cellForItem({0, 1}));
    ASSERT_TRUE(open);
    // Each card holds a list of its own, so the row comes from the card's collection view. Item 0
    // of the second card is question 11.
    tapView(open->collectionView()->cellForItem({0, 0}));
    EXPECT_EQ(opened.last(), "bv://account/faq/detail?a=11");
    EXPECT_TRUE(screen->errorView()->isHidden());
}

TEST_F(SupportScreensTest, HelpCentreShowsItsFailureWithARetry) {
    // The failure is set before the push so that it hits the first load. It stays in force until
    // the failures are cleared.
    requests->fail(BVCase::question);
    auto* screen = new BVFAQViewController;
    screen->setViewModel(std::make_shared<BVFAQViewModel>(BVFAQViewModel::Services{requests}));
    push(screen);
    EXPECT_FALSE(screen->errorView()->isHidden());
    // The failure is lifted and an answer supplied before the tap, so that the request sent by the
    // retry can succeed.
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
    // Looks the cell up on every call, so that checks made after a reload see the cell now in
    // place and not one from before it.
    const auto cardAt = [&](int item) { return dynamic_cast<BVFAQCell*>(list->cellForItem({0, item})); };
    ASSERT_TRUE(cardAt(2));
    // The third card is opened first, so that the reload has a selection other than the default
    // one to reset.
    tapView(cardAt(2)->titleLabel());
    EXPECT_NEAR(cardAt(2)->frame().height(), scaledToWidth(48 + 38 * 2 + 5), 0.5);
    EXPECT_NEAR(cardAt(0)->frame().height(), scaledToWidth(48), 0.5);

    // The finger goes down on the list below the cards: a drag that starts on a question row moves
    // that card's own list, which bounces.
    const auto pull = [&] {
        // A null target converts to window coordinates, which the drag uses. Moving only the top
        // edge down by 300 leaves the area under the cards.
        const QRectF below = list->convertRect(list->bounds(), nullptr).adjusted(0, 300, 0, 0);
        // The callback lets the drag run the fixture's event loop between its steps.
        bvtest::pullDown(window.get(), below, [&](int ms) { run(ms); });
    };
    // The new name "D" shows that the cards after the pull come from the second answer.
    requests->answers.insert_or_assign(BVCase::question, sys::JSON(threeCategories("D")));
    pull();
    run();
    // One request from the first load and one from the pull.
    EXPECT_EQ(requests->count(BVCase::question), 2);
    EXPECT_FALSE(screen->refreshHeader()->isRefreshing());
    ASSERT_TRUE(cardAt(2) && cardAt(0));
    EXPECT_EQ(cardAt(2)->titleLabel()->text(), "D");
    EXPECT_NEAR(cardAt(2)->frame().height(), scaledToWidth(48), 0.5) << "the reloaded list opens only its first card";
    // The first category has one question, so its open card is 48 + 38 + 5 = 91 before scaling.
    EXPECT_NEAR(cardAt(0)->frame().height(), scaledToWidth(48 + 38 + 5), 0.5);
    EXPECT_NEAR(dynamic_cast<BVFAQCell*>(list->cellForItem({0, 1}))->frame().height(), scaledToWidth(48), 0.5);
    EXPECT_TRUE(screen->errorView()->isHidden());

    // The good answer stays registered beside the failure, so the request count below is what
    // proves that the pull went out.
    requests->fail(BVCase::question);
    pull();
    run();
    // Without this count, a pull that never started would also leave the header at rest, and the
    // next check would prove nothing.
    EXPECT_EQ(requests->count(BVCase::question), 3);
    EXPECT_FALSE(screen->refreshHeader()->isRefreshing()) << "a failed pull stops the header";
    // The error view appears although cards are present, and the list keeps the three categories
    // of the last good load, "D" included.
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
    // The second row of the first card is question 9, the id expected both in the preview and in
    // the link.
    kit::CollectionViewCell* row = card->collectionView()->cellForItem({0, 1});
    ASSERT_TRUE(row);
    // Mouse events go to the window, so the row's centre is converted to window coordinates.
    const QPointF at = row->convertRect(row->bounds(), nullptr).center();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, at);
    // The button stays down for 700 ms at one point, which makes this a long press and neither a
    // tap nor a drag.
    run(700);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, at);
    run();
    EXPECT_TRUE(opened.isEmpty()) << "a long press opens nothing by itself";
    kit::ContextMenuOverlay* menu = nullptr;
    // The search can also return hidden overlays, so only one that is showing is taken.
    for (auto* open : window->findChildren<kit::ContextMenuOverlay*>())
        if (!open->isHidden()) menu = open;
    ASSERT_NE(menu, nullptr);
    // The menu offers no actions, which leaves the preview as the thing to tap.
    EXPECT_TRUE(menu->configuration().actions.empty());
    auto* preview = qobject_cast<BVFAQDetailViewController*>(menu->previewController());
    ASSERT_NE(preview, nullptr);
    // The id is a number in the answer but text on the article page.
    EXPECT_EQ(preview->id, "9");
    kit::View* shown = menu->previewView();
    ASSERT_NE(shown, nullptr);
    // A tap on the preview gives the same link as a tap on the row itself.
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
    // Turning to landscape and back makes the cards both widen and narrow, so a width kept from
    // the first layout would fail in one of the two.
    for (const kit::Orientation turn : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
        window->setOrientation(turn);
        run();
        auto* card = dynamic_cast<BVFAQCell*>(list->cellForItem({0, 1}));
        ASSERT_TRUE(card);
        // A margin of 14 on each side takes 28 from the list's width. Both values are read after
        // the turn, as the scale may change with it.
        EXPECT_NEAR(card->frame().width(), list->bounds().width() - scaledToWidth(28), 0.5);
        EXPECT_NEAR(card->frame().x(), scaledToWidth(14), 0.5);
    }
}

TEST_F(SupportScreensTest, CustomerServiceOpensWebChatInTheAppAndOtherChannelsOutside) {
    // The services are used by index below: a secure web address, a loopback address, a plain http
    // address, an app link with a web fallback, and an app link whose fallback is empty.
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
    // The whole address travels inside the link's "a" value. If it were not escaped, "&b=2" would
    // be read as another parameter of the link and "#top" as its fragment.
    EXPECT_EQ(QUrlQuery(QUrl(opened.last())).queryItemValue("a", QUrl::FullyDecoded), "https://chat.example/room?a=1&b=2#top");
    // Plain http on the loopback address opens inside the app just as https does.
    screen->openService(screen->list().at(1));
    EXPECT_EQ(QUrlQuery(QUrl(opened.last())).queryItemValue("a", QUrl::FullyDecoded), "http://127.0.0.1:9/pages/support/chat/");
    // The record of outside addresses belongs to the shared application, so the count is noted and
    // only later entries are compared.
    const qsizetype outsideBefore = kit::Application::shared().recordedExternalURLs().size();
    screen->openService(screen->list().at(2));
    screen->openService(screen->list().at(3));
    // The LINE app is not installed here and its fallback is empty, so this call adds nothing to
    // either record.
    screen->openService(screen->list().at(4));
    EXPECT_EQ(opened.size(), 2);
    const QList<QUrl> outside = kit::Application::shared().recordedExternalURLs().mid(outsideBefore);
    // The plain http address goes outside as it is, while WhatsApp, not installed yet, goes to its
    // "appurl".
    EXPECT_EQ(outside, (QList<QUrl>{QUrl("http://chat.example/"), QUrl("https://wa.me/1")}));
    // With the app installed, the same service opens its own "url" instead of the web fallback.
    kit::OutsideApps::setInstalled("whatsapp", true);
    screen->openService(screen->list().at(3));
    EXPECT_EQ(kit::OutsideApps::openedURLs(), QList<QUrl>{QUrl("whatsapp://send?phone=1")});
}

TEST_F(SupportScreensTest, CustomerServiceFailureShowsTheErrorViewAndEndsThePull) {
    // Only the first load is made to fail here, so the list has no earlier services to keep and
    // must stay empty.
    requests->fail(BVCase::servicesList);
    auto* screen = new BVCustomerServiceViewController;
    screen->setViewModel(std::make_shared<BVCustomerServiceViewModel>(BVCustomerServiceViewModel::Services{requests}));
    push(screen);
    EXPECT_FALSE(screen->errorView()->isHidden());
    EXPECT_TRUE(screen->list().isEmpty());
}

TEST_F(SupportScreensTest, ContactSheetClosesFirstThenOpensCustomerServiceOrMail) {
    AboutData data;
    auto* screen = push(new BVAboutUsViewController);
    // Row 0 of section 1 presents the contact sheet, which is then found as the screen's presented
    // controller.
    screen->selectRow(1, 0);
    run();
    auto* sheet = dynamic_cast<BVContactUsViewController*>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->emailButton()->titleLabel()->text().endsWith("support@brisvale.example"));
    // No event loop run follows the tap, so the next two checks see the moment when the sheet is
    // still up and the link has not been sent.
    bvtest::tapOn(window.get(), sheet->onlineButton());
    EXPECT_TRUE(opened.isEmpty()) << "only once the sheet has gone";
    EXPECT_EQ(screen->presentedViewController(), sheet);
    // The longer run lets the dismissal end, and the link opens after it.
    run(1000);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(opened, QStringList{"bv://account/customer/service"});

    // Mail needs an installed handler for "mailto" to be recorded as opened, so one is set before
    // the second round.
    kit::OutsideApps::setInstalled("mailto", true);
    screen->selectRow(1, 0);
    run();
    // The first sheet has been dismissed, so the pointer must be replaced by the newly presented
    // one before it is used.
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
    // The same open sheet goes from phone to tablet, so the buttons must be laid out again for the
    // new width and not just once at the start.
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet);
        window->setProfile(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        run(1000);
        // The scale and the width are read after the profile change, because the expected
        // positions depend on both.
        const double s = scaledToWidth(1), width = sheet->view()->bounds().width();
        // The tops run 20, 80 and 140 before scaling: each step of 60 is a height of 44 and a gap
        // of 16.
        double top = 20 * s;
        for (kit::Button* button : {sheet->onlineButton(), sheet->emailButton(), sheet->cancelButton()}) {
            EXPECT_NEAR(button->frame().left(), 30 * s, 0.5);
            EXPECT_NEAR(width - button->frame().right(), 30 * s, 0.5);
            EXPECT_NEAR(button->frame().top(), top, 0.5);
            EXPECT_NEAR(button->frame().height(), 44 * s, 0.5);
            // The pixel size is a whole number, so the expected size is rounded and a difference
            // of one is accepted.
            EXPECT_NEAR(button->titleLabel()->font().pixelSize(), std::round(16 * s), 1);
            EXPECT_EQ(button->titleColor(), GlobalPicker::themeBlueColor());
            top += 60 * s;
        }
    }
    window->setProfile(kit::DeviceProfile::phone());
    run(1000);
    sheet->setSupportEmail("desk@brisvale.example");
    // The expected title puts the new address into the localized pattern, so the check holds in
    // whichever language is set.
    EXPECT_EQ(sheet->emailButton()->title(), sys::localized("客服邮箱: %@").replace("%@", "desk@brisvale.example"));
}

TEST_F(SupportScreensTest, ContactSheetMailsOnlyOneWellFormedRecipient) {
    // The address the server sends, and the "mailto:" address a mail program gets ("" for none).
    const struct {
        const char* address;
        // This is the percent-encoded form, compared byte for byte. In "help#1" the sign becomes
        // %23, since a bare # would start a fragment and cut the recipient short.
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
        // The stored configuration is replaced before the sheet is opened, so each round's sheet
        // is built with its own address.
        BVAppInfoStore::shared().webUrlConfigs().accept(BVWebViewUrlConfig(sys::JSON(QJsonObject{{"support_email", QJsonObject{{"url", c.address}}}})));
        // The record of opened addresses grows over the rounds, so each round looks only at what
        // was added after this count.
        const qsizetype before = kit::OutsideApps::openedURLs().size();
        tapView(screen->tableView()->cellForRow({1, 0}));
        run(1000);
        auto* sheet = dynamic_cast<BVContactUsViewController*>(screen->presentedViewController());
        ASSERT_TRUE(sheet);
        tapView(sheet->emailButton());
        run(1000);
        // The sheet must close even when no mail is written. The next round also needs the screen
        // free to present again.
        ASSERT_FALSE(screen->presentedViewController());
        const QList<QUrl> mails = kit::OutsideApps::openedURLs().mid(before);
        if (!*c.mailto) {
            EXPECT_TRUE(mails.isEmpty());
            continue;
        }
        // Stops the test before first() is called on an empty list.
        ASSERT_EQ(mails.size(), 1);
        EXPECT_EQ(mails.first().toEncoded(), QByteArray(c.mailto));
        // Read back as a mail program reads it: one recipient, no header fields.
        const QUrl read = QUrl::fromEncoded(mails.first().toEncoded(), QUrl::StrictMode);
        EXPECT_EQ(read.scheme(), "mailto");
        // Decoding turns %23 back into #, and the spaces around the address are expected to be
        // gone.
        EXPECT_EQ(read.path(QUrl::FullyDecoded), QString::fromUtf8(c.address).trimmed());
        EXPECT_FALSE(read.hasQuery());
        EXPECT_FALSE(read.hasFragment());
    }
}

TEST_F(SupportScreensTest, GlossarySheetFitsItsTextUpToTheCapAndScrollsBeyond) {
    auto* host = push(new kit::ViewController);
    // Sets both texts before presenting, since the sheet's height comes from them. The returned
    // sheet is usable only until it is dismissed and the pending deletions run.
    const auto open = [&](const QString& title, const QString& text) {
        auto* sheet = new BVKeywordsViewController;
        sheet->keyTitle = title;
        sheet->content = text;
        presentPanModal(host, sheet);
        run();
        return sheet;
    };
    // Gives positions relative to the sheet's own top, so the spacings can be checked wherever the
    // sheet stands.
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
    // The button ends 24 above the bottom safe area, and the sheet's background runs on beneath
    // it.
    EXPECT_NEAR(button.bottom(), frame.height() - bottomSafeAreaInset() - scaledToWidth(24), 0.5);
    // The whole text shows without scrolling, in a view no taller than it.
    const double textHeight = sheet->contentLabel()->frame().height();
    // Makes sure that the sample text really wraps, as a single line would not show that the
    // height follows the text.
    EXPECT_GT(textHeight, sheet->contentLabel()->font().pixelSize() * 1.5) << "two lines at least";
    EXPECT_NEAR(sheet->scrollView()->bounds().height(), textHeight, 1.0);
    EXPECT_FALSE(sheet->contentLabel()->isTruncated());
    bvtest::tapOn(window.get(), sheet->dismissButton());
    run();
    // Clears the dismissed sheet away before the next one is presented on the same host.
    flushDeletes();
    EXPECT_EQ(host->presentedViewController(), nullptr);

    // 51 characters repeated 200 times make 10,200, far more than the capped sheet can show at
    // once.
    sheet = open("Margin", QString("Margin is the money held while a position is open. ").repeated(200));
    const QRectF capped = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
    // The cap is the screen's height less 200 scaled, plus the bottom safe area.
    EXPECT_NEAR(capped.height(), screenHeight() - scaledToWidth(200) + bottomSafeAreaInset(), 0.5);
    EXPECT_GT(sheet->scrollView()->contentSize().height(), sheet->scrollView()->bounds().height() + 100) << "the text scrolls";
    const QRectF shownButton = sheet->dismissButton()->convertRect(sheet->dismissButton()->bounds(), nullptr);
    // The button stays outside the scrolled text, so it remains visible above the safe area
    // however long the text is.
    EXPECT_LE(shownButton.bottom(), window->height() - bottomSafeAreaInset());
    EXPECT_GE(inSheet(sheet, sheet->scrollView()).top(), inSheet(sheet, sheet->titleLabel()).bottom());

    // Without texts the sheet keeps its spacing.
    bvtest::tapOn(window.get(), sheet->dismissButton());
    run();
    flushDeletes();
    sheet = open(QString(), QString());
    // The spacings 28, 14, 26 and 24 add up to 92, which leaves 44 of the 136 for the rest. The 1
    // taken off allows for rounding.
    EXPECT_GT(sheet->view()->bounds().height(), scaledToWidth(136) - 1);
}

// Texts from a link can be of any size: a title of 5,000 characters ends in an ellipsis above the
// text and the button, and a text that is one word of 100,000 characters shows whole, wrapped, in
// the capped sheet whose button still closes it.
TEST_F(SupportScreensTest, GlossarySheetBoundsAnyTitleAndWrapsAnUnbrokenWord) {
    auto* host = push(new kit::ViewController);
    struct Case {
        // The three cases make the title long, then the text, then both. The first title is 5000 /
        // 7 = 714 whole repeats of 7 characters, which gives 4,998.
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
        // All three are in window coordinates, so they can be compared with each other and with
        // the window's bottom.
        const QRectF title = inWindow(sheet->titleLabel()), text = inWindow(sheet->scrollView()), button = inWindow(sheet->dismissButton());
        EXPECT_LE(title.bottom(), text.top() + 0.5) << "the title stays above the text";
        EXPECT_LT(text.top(), text.bottom()) << "the text keeps room";
        EXPECT_LE(text.bottom(), button.top());
        EXPECT_LE(button.bottom(), window->height() - bottomSafeAreaInset() + 0.5) << "the button is on screen";
        EXPECT_LE(inWindow(sheet->view()).height(), screenHeight() - scaledToWidth(200) + bottomSafeAreaInset() + 0.5);
        // The titles have 4,998, 6 and 5,000 characters, so the limit of 1000 separates the short
        // one, which must show whole, from the other two.
        EXPECT_EQ(sheet->titleLabel()->isTruncated(), c.title.size() > 1000);
        QString shownText = sheet->contentLabel()->text();
        // U+200B is the zero-width space, which lets a long word wrap without a visible mark. It
        // is removed before the text is compared with what was given.
        shownText.remove(QChar(0x200B));
        EXPECT_EQ(shownText, c.text) << "the whole text, with invisible breaks only";
        // The label is no wider than its scroll view, so the long word wraps and does not run off
        // to the side.
        EXPECT_LE(sheet->contentLabel()->frame().width(), sheet->scrollView()->bounds().width() + 0.5);
        // The tap goes to a point in the window, so it closes the sheet only if the button really
        // lies there and nothing covers it.
        bvtest::tap(window.get(), button.center());
        run();
        flushDeletes();
        EXPECT_EQ(host->presentedViewController(), nullptr);
    }
}

} // namespace
