// The invite page in a window with the broker in memory: what it shows, where its own taps lead (the
// poster sheet, the rules), its bar and its pictures; the transfer dialog's own rules; the ranking
// rows' places.

#include "InviteScreensFixture.h"
#include "account/rebates/BVRebateListViewModels.h"

#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/share/BVQRCodeView.h"
#include "base/popup/BVRewardDescriptionView.h"
#include "kit/web/RecordingWebBackend.h"
#include "support/Looks.h"
#include "support/QrReader.h"
#include "sys/JSON.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

TEST(InviteRank, PlacesMedalsAndBadges) {
    struct Case {
        const char* rankNo;
        const char* medal;
        int badge;  // index into the badge colours
    };
    for (const Case c : {Case{"1", "invite_rewards_gold_medal", 1}, Case{"2", "invite_rewards_silver_medal", 2},
                         Case{"3", "invite_rewards_bronze_medal", 3}, Case{"4", "", 4}, Case{"9", "", 9}, Case{"10", "", 3},
                         Case{"0", "invite_rewards_gold_medal", 1}, Case{"+5", "", 5}, Case{"", "invite_rewards_gold_medal", 1},
                         Case{"x", "invite_rewards_gold_medal", 1}}) {
        SCOPED_TRACE(c.rankNo);
        const auto place = BVInviteRewardsCell::place(QString::fromUtf8(c.rankNo));
        EXPECT_EQ(BVInviteRewardsCell::medalName(place), QString::fromUtf8(c.medal));
        EXPECT_EQ(BVInviteRewardsCell::badgeColor(place), GlobalPicker::inviteRankBadges().at(c.badge));
    }
    EXPECT_EQ(BVInviteRewardsRankView::designHeight(0), 319);
    EXPECT_EQ(BVInviteRewardsRankView::designHeight(10), 719);
}

TEST(CommissionDialog, CleansWhatIsTyped) {
    for (const auto& [typed, cleaned] : std::initializer_list<std::pair<const char*, const char*>>{
             {"", ""}, {".", "0."}, {"05", "5"}, {"007", "7"}, {"00.5", "0.5"}, {"0", "0"}, {"1.234", "1.23"},
             {"1.2.", "1.2"}, {"1.234.5", "1.234"}, {"-5", "5"}, {"1 2a", "12"}}) {
        EXPECT_EQ(BVCommissionMoneyView::cleanedAmount(QString::fromUtf8(typed)), QString::fromUtf8(cleaned)) << typed;
    }
    bvtest::LocaleScope german("de_DE");
    EXPECT_EQ(BVCommissionMoneyView::cleanedAmount("1.5"), "1,5");
    EXPECT_EQ(BVCommissionMoneyView::cleanedAmount(","), "0,");
    EXPECT_EQ(BVCommissionMoneyView::cleanedAmount("12,555"), "12,55");
}

TEST(CommissionDialog, ConfirmNeedsAnAmountAndABalance) {
    EXPECT_TRUE(BVCommissionWithdrawalView::canConfirm("5", "100"));
    EXPECT_TRUE(BVCommissionWithdrawalView::canConfirm("500", "100"));  // the transfer compares, not the dialog
    EXPECT_FALSE(BVCommissionWithdrawalView::canConfirm("0", "100"));
    EXPECT_FALSE(BVCommissionWithdrawalView::canConfirm("5", "0.00"));
    EXPECT_FALSE(BVCommissionWithdrawalView::canConfirm("5", ""));
}

TEST_F(InviteScreens, ShowsTheRecordAndSizesTheRankingToItsRows) {
    EXPECT_EQ(page->codeView()->codeValueLabel()->text(), "BV7Q2K");
    EXPECT_EQ(page->codeView()->button()->recomUrl.value_or(QString()), "https://www.brisvale.example/invite?code=BV7Q2K");
    EXPECT_EQ(page->rankView()->infoView()->valueLabel()->text(), "$100.00");
    EXPECT_EQ(page->rankView()->allView()->rightButton()->valueLabel()->text(), "$1,234.50");
    ASSERT_EQ(page->rankView()->cells().size(), 2);
    EXPECT_TRUE(page->rankView()->cells().at(0)->numberlLabel()->isHidden());
    EXPECT_FALSE(page->rankView()->cells().at(1)->numberlLabel()->isHidden());
    EXPECT_EQ(page->rankView()->cells().at(0)->moneyLabel()->text(), "$1,234.50");
    EXPECT_EQ(page->rankViewCount(), 2);
    EXPECT_DOUBLE_EQ(page->rankViewDesignHeight(), 399);
}

// A first load refused at once, before the page's outputs are subscribed, still shows the error view;
// its retry loads the record and hides it.
TEST_F(InviteScreens, AFirstLoadRefusedAtOnceShowsTheErrorViewWhoseRetryLoadsTheRecord) {
    requests->fail(BVCase::inviteReward);
    auto* failing = new BVInviteRewardsViewController;
    auto vm = std::make_shared<BVInviteRewardsViewModel>(requests, transfer);
    vm->setRealNameSource(realName.asObservable());
    failing->setViewModel(vm);
    navigation->pushViewController(failing, false);
    run();
    ASSERT_FALSE(failing->errorView()->isHidden());
    EXPECT_TRUE(failing->codeView()->codeValueLabel()->text() != "BV7Q2K");
    const int asked = requests->count(BVCase::inviteReward);
    requests->failures.clear();
    tap(failing->errorView()->reloadButton());
    EXPECT_EQ(requests->count(BVCase::inviteReward), asked + 1);
    EXPECT_EQ(failing->codeView()->codeValueLabel()->text(), "BV7Q2K");
    EXPECT_TRUE(failing->errorView()->isHidden());
}

TEST_F(InviteScreens, InviteNowOpensThePosterForTheLink) {
    auto* sheet = openPoster();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->links.value_or(QString()), "https://www.brisvale.example/invite?code=BV7Q2K");
    EXPECT_EQ(sheet->data().size(), 4);
}

// The code and the link copy from their boxes with the same toast, an empty box too; the values,
// captions and copy pictures follow the theme.
TEST_F(InviteScreens, TheCodeAndTheLinkCopyFromTheirBoxesInBothThemes) {
    BVInviteRewardsCodeView* view = page->codeView();
    showOnScreen(view->codeButton());
    const struct { kit::Button* button; QString pasted; } copies[] = {
        {view->codeButton(), QStringLiteral("BV7Q2K")},
        {view->linkButton(), QStringLiteral("https://www.brisvale.example/invite?code=BV7Q2K")},
    };
    for (const auto& c : copies) {
        BVProgressHUD::hide();
        tap(c.button);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.pasted);
        EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized(QStringLiteral("复制成功，快分享给好友吧")));
    }
    // An empty box (no record yet) clears the pasteboard's text and still says copied.
    view->setCode(QString());
    BVProgressHUD::hide();
    tap(view->codeButton());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized(QStringLiteral("复制成功，快分享给好友吧")));
    const int theme = kit::Theme::index();
    const struct { int index; const char* value; const char* caption; const char* copy; } themes[] = {
        {0, "#ffffff", "#ffffff", "spread_copy_lt"},
        {1, "#3d3d3d", "#333333", "spread_copy"},
    };
    for (const auto& t : themes) {
        kit::Theme::setIndex(t.index);
        run();
        for (kit::Label* value : {view->codeValueLabel(), view->linkValueLabel()}) EXPECT_EQ(value->textColor().name(), t.value) << "theme " << t.index;
        for (kit::Button* copy : {view->codeButton(), view->linkButton()}) {
            EXPECT_EQ(copy->backgroundImage().name(), t.copy) << "theme " << t.index;
            EXPECT_DOUBLE_EQ(copy->frame().width(), scaledToWidth(16));
        }
    }
    kit::Theme::setIndex(theme);
}

// Copy link puts the link on the pasteboard and says so; before a link is known it leaves the
// pasteboard without text and still says so.
TEST_F(InviteScreens, CopyLinkFillsOrEmptiesThePasteboardAndSaysCopied) {
    const struct { std::optional<QString> link; QString pasted; } cases[] = {
        {QStringLiteral("https://www.brisvale.example/invite?code=BV7Q2K"), QStringLiteral("https://www.brisvale.example/invite?code=BV7Q2K")},
        {std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        BVProgressHUD::hide();
        page->codeView()->button()->recomUrl = c.link;
        auto* sheet = openPoster();
        ASSERT_TRUE(sheet);
        run(1000);
        ASSERT_EQ(sheet->actionCells().size(), 4);
        tap(sheet->actionCells().at(0));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.pasted);
        EXPECT_TRUE(BVProgressHUD::isShowNow());
        EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized(QStringLiteral("复制成功")));
        EXPECT_NE(sheet->presentingViewController(), nullptr) << "the sheet stays open";
        sheet->dismiss(false);
        run();
    }
}

// The poster's QR code reads with a reader the app does not use, in both themes, as drawn on the
// screen (at least two pixels a module) and in the poster picture that is saved and shared: it is the
// link of the invite code the page shows; the slogan over it takes the theme's tip colour.
TEST_F(InviteScreens, ThePostersCodeReadsAsTheInviteLinkInBothThemes) {
    const int theme = kit::Theme::index();
    for (int index : {0, 1}) {
        kit::Theme::setIndex(index);
        auto* sheet = openPoster();
        ASSERT_TRUE(sheet);
        run(1000);
        BVQRCodeView* code = sheet->bottomView()->codeImageView();
        const QString link = QStringLiteral("https://www.brisvale.example/invite?code=") + page->codeView()->codeValueLabel()->text();
        EXPECT_GE(code->bounds().width() * window->devicePixelRatioF(), 2.0 * code->code().modules());
        EXPECT_EQ(bvtest::readQrCodes(bvtest::windowPictureAround(window.get(), code->convertRect(code->bounds(), nullptr))), QStringList{link})
            << "theme " << index;
        EXPECT_EQ(bvtest::readQrCodes(sheet->posterImage()), QStringList{link}) << "theme " << index;
        EXPECT_EQ(sheet->bottomView()->tipLabel()->textColor().name().toStdString(), index == 0 ? "#005eb2" : "#ff6609") << "theme " << index;
        sheet->dismiss(false);
        run();
    }
    kit::Theme::setIndex(theme);
}

// The poster card is rounded, also in its saved picture; the two slogans beside the code shrink into their two lines rather than lose their ends.
TEST_F(InviteScreens, ThePosterIsRoundedAndItsSlogansKeepWhole) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        bvtest::LooksRestored restored;
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        window->setLanguage(QString::fromLatin1(language));
        auto* sheet = openPoster();
        ASSERT_TRUE(sheet);
        run(1000);
        for (kit::Label* slogan : {sheet->bottomView()->tipLabel3(), sheet->bottomView()->tipLabel2()}) {
            EXPECT_FALSE(slogan->isTruncated()) << slogan->text().toStdString();
            EXPECT_GE(slogan->font().pixelSize(), std::lround(scaledToWidth(12) / 2));
        }
        // On the sheet (over nothing) the card's corners stay clear, and so they do in the saved
        // picture, which is the card as shown.
        const QImage shown = kit::renderView(sheet->view(), 1);
        const QRectF card = sheet->contentView()->frame();
        for (const QPointF corner : {card.topLeft() + QPointF(1, 1), card.topRight() + QPointF(-2, 1), card.bottomLeft() + QPointF(1, -2),
                                     card.bottomRight() + QPointF(-2, -2)})
            EXPECT_EQ(shown.pixelColor(corner.toPoint()).alpha(), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(shown.pixelColor(card.center().toPoint()).alpha(), 255);
        const QImage poster = sheet->posterImage();
        ASSERT_FALSE(poster.isNull());
        const int w = poster.width(), h = poster.height();
        for (const QPoint corner : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2)})
            EXPECT_EQ(poster.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
        for (const QPoint inside : {QPoint(w / 2, 2), QPoint(w / 2, h - 3), QPoint(w / 2, h / 2)})
            EXPECT_EQ(poster.pixelColor(inside).alpha(), 255) << inside.x() << "," << inside.y();
        sheet->dismiss(false);
        run();
        window->setLanguage(QStringLiteral("en"));
    }
}

// On a tablet the system share sheets of the link and of the picture point at the middle of the
// poster sheet, which stays open under them.
TEST_F(InviteScreens, OnATabletTheShareSheetsPointAtThePostersMiddle) {
    window->setProfile(bvtest::Look{true, 0, "en"}.profile());
    run();
    for (int action : {1, 3}) {
        SCOPED_TRACE(action);
        auto* sheet = openPoster();
        ASSERT_TRUE(sheet);
        run(1000);
        tap(sheet->actionCells().at(action));
        run(1000);
        auto* share = qobject_cast<kit::ShareSheet*>(sheet->presentedViewController());
        ASSERT_TRUE(share);
        EXPECT_EQ(share->popoverSourceView(), sheet->view());
        EXPECT_EQ(share->popoverSourcePoint(), sheet->view()->bounds().center());
        share->dismiss(false);
        run();
        EXPECT_NE(sheet->presentingViewController(), nullptr) << "the poster stays open";
        sheet->dismiss(false);
        run();
    }
    window->setProfile(bvtest::Look{false, 0, "en"}.profile());
}

TEST_F(InviteScreens, RulesOpenTheirPopupWithTheFurtherRulesBehindAButton) {
    kit::RecordingWebBackend* web = nullptr;
    const kit::WebView::BackendMaker before = kit::WebView::setBackendMaker([&web] {
        auto backend = std::make_unique<kit::RecordingWebBackend>();
        web = backend.get();
        return backend;
    });
    tap(page->rightButton());
    kit::WebView::setBackendMaker(before);
    auto* rules = qobject_cast<BVRewardDescriptionView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(rules);
    ASSERT_TRUE(web);
    EXPECT_EQ(rules->titleLabel()->text(), "Rebate rules");
    // The page, without a base address: the rules, the further rules hidden behind the button, and
    // one script, allowed by the load's nonce in the page's policy (no inline handler).
    ASSERT_EQ(web->htmls.size(), 1);
    const QString loaded = web->htmls.last();
    EXPECT_TRUE(web->htmlBases.last().isEmpty());
    EXPECT_TRUE(loaded.contains("<p class=\"title\"><p>Rules</p><br>") && loaded.contains("class=\"hidden\"><p>Rules</p></span>")) << loaded.toStdString();
    const QRegularExpression nonce("script-src &#39;nonce-([^&]+)&#39;");
    const QRegularExpressionMatch match = nonce.match(loaded);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_TRUE(loaded.contains(QString("<script nonce=\"%1\">").arg(match.captured(1))));
    EXPECT_FALSE(loaded.contains("onclick"));
    EXPECT_FALSE(loaded.contains("script-src &#39;unsafe-inline"));
    rules->showMore();
    EXPECT_EQ(web->scripts.last(), "showMore()");
    // A theme switch builds the page again, with a new nonce.
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(theme == 0 ? 1 : 0);
    kit::Theme::setIndex(theme);
    ASSERT_EQ(web->htmls.size(), 3);
    EXPECT_FALSE(web->htmls.last().contains(match.captured(1)));
    // The page: no button without further rules, whatever its title; the size with a fraction part.
    EXPECT_FALSE(BVRewardDescriptionView::htmlDocument("<p>a</p>", "More", "", 0, 13, "n").contains("id=\"more-button\""));
    const QString light = BVRewardDescriptionView::htmlDocument("<p>a</p>", "More", "<p>b</p>", 1, 13, "n");
    EXPECT_TRUE(light.contains("id=\"more-button\"") && light.contains("font-size: 13.0px") && light.contains("color: #333333"));
}

// The rules card: 58 narrower than a phone's screen, 258 than a tablet's, 500 high in the middle,
// the close button just above its trailing corner; a tap beside the card leaves it open.
TEST_F(InviteScreens, RulesCardSitsInTheMiddleAndOnlyItsCloseButtonClosesIt) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet);
        window->setProfile(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        run();
        tap(page->rightButton());
        auto* rules = qobject_cast<BVRewardDescriptionView*>(BVAlertView::shared().showView());
        ASSERT_TRUE(rules);
        run(1000);
        const double s = scaledToWidth(1);
        const QRectF screen = rules->bounds();
        const QRectF card = rules->bgCoverView()->frame();
        EXPECT_NEAR(screen.width() - card.width(), (tablet ? 258 : 58) * s, 0.5);
        EXPECT_NEAR(card.height(), 500 * s, 0.5);
        EXPECT_NEAR(card.center().x(), screen.center().x(), 0.5);
        EXPECT_NEAR(card.center().y(), screen.center().y(), 0.5);
        const QRectF close = rules->closeButton()->frame();
        EXPECT_NEAR(close.width(), 24 * s, 0.5);
        EXPECT_NEAR(card.right() - close.right(), 5 * s, 0.5);
        EXPECT_NEAR(card.top() - close.bottom(), 5 * s, 0.5);
        bvtest::tap(window.get(), rules->convertRect(QRectF(screen.left() + 2, screen.bottom() - 20, 1, 1), nullptr).center());
        run(1000);
        EXPECT_EQ(BVAlertView::shared().showView(), rules) << "the dimmed screen does not close it";
        const QPointer<BVRewardDescriptionView> shown(rules);
        tap(rules->closeButton());
        run(1000);
        EXPECT_TRUE(!shown || !shown->parentWidget()) << "the close button takes it off the window";
    }
    window->setProfile(kit::DeviceProfile::phone());
    run();
}

// Pictures of the invite page, its poster sheet and the rebates page's two tabs in both themes, to be
// looked at (not compared), in BV_SCREENSHOT_DIR or the test data folder.
// The bar fades in over the first bar height of scrolling, in the theme's colour (also after the
// theme changes while the page is scrolled), and the page never moves below its top.
TEST_F(InviteScreens, TheBarFadesInAsThePageScrollsAndTheTopHolds) {
    kit::ScrollView* scroll = page->bgScrollView();
    BaseNavigationBar* bar = page->xNavBar();
    const double barHeight = navigationBarTotalHeight();
    const QPointF start = scroll->convertRect(scroll->bounds(), nullptr).center();
    QPointF finger = start;
    const auto drag = [&](double dy) {
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, start);
        for (int step = 1; step <= 10; ++step) {
            finger = start + QPointF(0, dy * step / 10);
            bvtest::mouse(window.get(), QEvent::MouseMove, finger);
            run(16);
        }
    };
    const auto release = [&] {
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, finger);
        run(3000);
    };
    const auto expectFade = [&](const char* when) {
        const double y = scroll->contentOffset().y();
        const double alpha = std::clamp(y / barHeight, 0.0, 1.0);
        const QColor shown = bar->backgroundColor();
        EXPECT_EQ(shown.rgb(), GlobalPicker::themeInviteBar().at(kit::Theme::index()).rgb()) << when;
        EXPECT_NEAR(shown.alphaF(), alpha, 0.01) << when;
        EXPECT_NEAR(bar->titleLabel()->alpha(), alpha, 0.01) << when;
    };
    // Up by about half the bar's height: half faded in.
    drag(-(barHeight / 2 + 10));
    ASSERT_GT(scroll->contentOffset().y(), 0);
    ASSERT_LT(scroll->contentOffset().y(), barHeight);
    expectFade("half way");
    release();
    expectFade("let go");
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(theme == 0 ? 1 : 0);
    run();
    expectFade("after a theme switch");
    kit::Theme::setIndex(theme);
    run();
    // Far up: fully shown.
    drag(-3 * barHeight);
    expectFade("far up");
    EXPECT_NEAR(bar->titleLabel()->alpha(), 1, 0.01);
    release();
    // Pulled down at the top: the content stays at the top and the bar stays clear.
    scroll->setContentOffset({0, 0});
    run();
    drag(150);
    EXPECT_EQ(scroll->contentOffset().y(), 0);
    EXPECT_EQ(bar->backgroundColor().alpha(), 0);
    release();
    EXPECT_EQ(scroll->contentOffset().y(), 0);
}

// The rules button in the bar keeps its title at the trailing edge and takes taps a little beyond
// its title.
TEST_F(InviteScreens, TheRulesButtonTakesTapsJustBesideIt) {
    const kit::WebView::BackendMaker before = kit::WebView::setBackendMaker([] { return std::make_unique<kit::RecordingWebBackend>(); });
    kit::Button* rules = page->rightButton();
    EXPECT_EQ(rules->titleLabel()->textAlignment(), kit::TextAlignment::Right);
    const QRectF frame = rules->convertRect(rules->bounds(), nullptr);
    EXPECT_NEAR(frame.right(), window->bounds().width() - 16, 0.5);
    const QRectF title = page->xNavBar()->titleLabel()->convertRect(page->xNavBar()->titleLabel()->bounds(), nullptr);
    EXPECT_NEAR(frame.left(), title.right() + 6, 0.5);
    kit::View* shown = nullptr;
    for (const QPointF p : {frame.center(), QPointF(frame.center().x(), frame.top() - 8), QPointF(frame.center().x(), frame.bottom() + 8),
                            QPointF(frame.right() + 12, frame.center().y())}) {
        BVAlertView::hideAlert();
        run();
        bvtest::tap(window.get(), p);
        run();
        auto* popup = qobject_cast<BVRewardDescriptionView*>(BVAlertView::shared().showView());
        EXPECT_TRUE(popup && popup != shown && popup->isVisible()) << p.x() << "," << p.y();
        shown = popup;
    }
    kit::WebView::setBackendMaker(before);
    EXPECT_EQ(page->preferredStatusBarStyle(), kit::StatusBarStyle::LightContent);
}

// The ranking rows: medals for the first three places (and for a row without a place), a number on
// its place's colour for the others, the count with "人" and the amount in dollars to the cent.
TEST_F(InviteScreens, RankingRowsShowMedalsOrNumbersWithTheirCountsAndAmounts) {
    struct Row {
        const char* rankNo;
        const char* medal;  // "" for a number
        QColor badge;
        const char* childNums;
        const char* money;
        const char* shown;
    };
    const QList<QColor>& colours = GlobalPicker::inviteRankBadges();
    const QList<Row> rows{
        {"1", "invite_rewards_gold_medal", colours.at(1), "12", "1234.5", "$1,234.50"},
        {"2", "invite_rewards_silver_medal", colours.at(2), "7", "0.126", "$0.13"},
        {"3", "invite_rewards_bronze_medal", colours.at(3), "0", "", "$"},
        {"4", "", QColor(255, 143, 31), "3", "9999999.99", "$9,999,999.99"},
        {"+5", "", QColor(0, 181, 120), "2", "10", "$10.00"},
        {"9", "", QColor(235, 47, 150), "1", "0.1", "$0.10"},
        {"", "invite_rewards_gold_medal", colours.at(1), "1", "1", "$1.00"},
        {"x", "invite_rewards_gold_medal", colours.at(1), "1", "1", "$1.00"},
        {"12", "", colours.at(3), "1", "1", "$1.00"},
    };
    QList<BVInviteRewardsUser> users;
    for (const Row& r : rows)
        users << BVInviteRewardsUser(sys::JSON(QJsonObject{{"nickname", QStringLiteral("n%1").arg(r.rankNo)}, {"rank_no", r.rankNo},
                                                           {"child_nums", r.childNums}, {"reward_money", r.money}}));
    page->rankView()->setList(users);
    run();
    ASSERT_EQ(page->rankView()->cells().size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows.at(i);
        SCOPED_TRACE(r.rankNo);
        BVInviteRewardsCell* cell = page->rankView()->cells().at(i);
        const bool medal = *r.medal != 0;
        EXPECT_EQ(cell->numberImageView()->isHidden(), !medal);
        EXPECT_EQ(cell->numberlLabel()->isHidden(), medal);
        if (medal) {
            EXPECT_EQ(cell->numberImageView()->image().name(), r.medal);
        }
        EXPECT_EQ(cell->numberlLabel()->text(), r.rankNo);
        EXPECT_EQ(cell->numberlLabel()->backgroundColor(), r.badge);
        EXPECT_EQ(cell->nickNameLabel()->text(), QStringLiteral("n%1").arg(r.rankNo));
        EXPECT_EQ(cell->countLabel()->text(), QString::fromUtf8(r.childNums) + sys::localized(QStringLiteral("人")));
        EXPECT_EQ(cell->moneyLabel()->text(), r.shown);
        EXPECT_FALSE(cell->moneyLabel()->isTruncated());
        EXPECT_EQ(cell->frame().height(), scaledToWidth(40));
    }
    // No rows: the header alone, 319 high.
    page->rankView()->setList({});
    run();
    EXPECT_TRUE(page->rankView()->cells().isEmpty());
}

// The summary's halves and the earnings card show their values in dollars to the cent; the arrows
// point the reading direction of the language they were made in.
TEST_F(InviteScreens, SummaryAndCardShowTheirValues) {
    BVInviteRewardsAllView* all = page->rankView()->allView();
    const QString persons = sys::localized(QStringLiteral("人"));
    for (const auto& [people, shown] : std::initializer_list<std::pair<std::optional<QString>, QString>>{
             {QStringLiteral("12"), QStringLiteral("12") + persons}, {std::nullopt, QStringLiteral("0") + persons}}) {
        all->setPeople(people);
        EXPECT_EQ(all->leftButton()->valueLabel()->text(), shown);
    }
    for (const auto& [money, shown] : std::initializer_list<std::pair<std::optional<QString>, QString>>{
             {QStringLiteral("1234.5"), QStringLiteral("$1,234.50")}, {std::nullopt, QStringLiteral("$0.00")}, {QStringLiteral("abc"), QStringLiteral("$")}}) {
        all->setMoney(money);
        EXPECT_EQ(all->rightButton()->valueLabel()->text(), shown);
    }
    BVRewardsInfoView* card = page->rankView()->infoView();
    for (const auto& [amount, shown] : std::initializer_list<std::pair<QString, QString>>{
             {"1234.5", "$1,234.50"}, {"", "$0.00"}, {"abc", "$0.00"}, {"1234567.891", "$1,234,567.89"}}) {
        card->setAmount(amount);
        EXPECT_EQ(card->valueLabel()->text(), shown) << amount.toStdString();
    }
    EXPECT_EQ(all->leftButton()->iconImageView()->scale(), 1);
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    BVInviteRewardsAllButton made;
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    EXPECT_EQ(made.iconImageView()->scale(), -1);
}

// The earnings card's picture keeps to its rounded corners in both themes: what lies beyond them
// is the statistics card around it.
TEST_F(InviteScreens, TheEarningsCardKeepsItsRoundedCorners) {
    const int theme = kit::Theme::index();
    for (const int index : {0, 1}) {
        kit::Theme::setIndex(index);
        showOnScreen(page->rankView()->infoView());
        BVRewardsInfoView* card = page->rankView()->infoView();
        const QImage picture = kit::renderView(page->rankView(), 1);
        const QRectF frame = card->frame();
        const QColor around = GlobalPicker::themeInviteCard().at(index);
        for (const QPointF corner : {frame.topLeft() + QPointF(1, 1), frame.topRight() + QPointF(-2, 1)}) {
            const QColor seen = picture.pixelColor(corner.toPoint());
            EXPECT_LE(std::abs(seen.red() - around.red()) + std::abs(seen.green() - around.green()) + std::abs(seen.blue() - around.blue()), 12)
                << index << " at " << corner.x() << "," << corner.y() << " " << seen.name().toStdString();
        }
    }
    kit::Theme::setIndex(theme);
}

// "Invite now" takes the gradient of the theme at once when the theme changes: flat blue in the
// dark theme, orange at the left edge to pink at the right edge in the light one.
TEST_F(InviteScreens, InviteNowFollowsTheThemesGradient) {
    BVInviteRewardButton* button = page->codeView()->button();
    const int theme = kit::Theme::index();
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 24;
    };
    for (const int index : {0, 1, 0}) {
        kit::Theme::setIndex(index);
        run();
        const QImage picture = kit::renderView(button, 1);
        const int y = picture.height() / 2;
        const QColor left = picture.pixelColor(3, y);
        const QColor right = picture.pixelColor(picture.width() - 4, y);
        EXPECT_TRUE(near(left, GlobalPicker::themeInviteButtonEnd().at(index))) << index << " " << left.name().toStdString();
        EXPECT_TRUE(near(right, GlobalPicker::themeInviteButtonStart().at(index))) << index << " " << right.name().toStdString();
    }
    kit::Theme::setIndex(theme);
}

// "Invite now" answers a tap, not a drag that starts on it and ends elsewhere.
TEST_F(InviteScreens, InviteNowOpensOnATapNotOnADrag) {
    BVInviteRewardButton* button = page->codeView()->button();
    showOnScreen(button);
    const QPointF centre = button->convertRect(button->bounds(), nullptr).center();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, centre);
    for (int step = 1; step <= 5; ++step) {
        bvtest::mouse(window.get(), QEvent::MouseMove, centre + QPointF(8 * step, 0));
        run(16);
    }
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, centre + QPointF(40, 0));
    run();
    EXPECT_EQ(page->presentedViewController() ? page->presentedViewController() : navigation->presentedViewController(), nullptr);
    ASSERT_TRUE(openPoster());
}

TEST_F(InviteScreens, Pictures) {
    const QString dir = bvtest::shotsFolder();
    const int theme = kit::Theme::index();
    // The two lists of the rebates page ask the fake too.
    BVClassRegistry::registerViewModel("BVEarningsViewModel", [fake = requests] { return std::make_shared<BVEarningsViewModel>(fake); });
    BVClassRegistry::registerViewModel("BVCommissionDetailViewModel", [fake = requests] { return std::make_shared<BVCommissionDetailViewModel>(fake); });
    using bvtest::Look;
    for (const Look look : {Look{false, 0, "en"}, Look{false, 1, "en"}, Look{true, 0, "en"}, Look{true, 1, "en"}, Look{false, 0, "ar"}}) {
        const QString suffix = look.suffix();
        const auto save = [&](const char* name) {
            run();
            window->layoutIfNeeded();
            EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get()), QStringLiteral("%1/%2-%3.png").arg(dir, QString::fromLatin1(name), suffix)));
        };
        kit::Theme::setIndex(look.theme);
        window->setProfile(look.profile());
        window->setLanguage(look.languageCode());
        run();
        page->bgScrollView()->setContentOffset({0, 0});
        save("invite");
        showOnScreen(page->codeView()->button());
        tap(page->codeView()->button());
        save("invite-poster");
        dismissPanModal(qobject_cast<kit::ViewController*>(page->presentedViewController() ? page->presentedViewController()
                                                                                          : navigation->presentedViewController()),
                        false);
        run();
        showOnScreen(page->rankView()->allView()->rightButton());
        tap(page->rankView()->allView()->rightButton());
        auto* rebates = qobject_cast<BVEarningsMainViewController*>(navigation->topViewController());
        ASSERT_TRUE(rebates);
        save("rebates-rebates");
        rebates->pagingView()->selectIndex(1, false);
        save("rebates-transfers");
        // The selected title has room for its heavier weight.
        for (auto* v : rebates->pagingView()->titleBar()->subviews())
            if (auto* button = qobject_cast<kit::Button*>(v)) {
                EXPECT_GE(button->titleLabel()->frame().width(), button->titleLabel()->intrinsicContentSize().width()) << qPrintable(button->title());
            }
        navigation->popViewController(false);
        run();
    }
    for (const char* model : {"BVEarningsViewModel", "BVCommissionDetailViewModel"}) BVClassRegistry::registerViewModel(model, {});
    window->setProfile(kit::DeviceProfile::phone());
    window->setLanguage(QStringLiteral("en"));
    kit::Theme::setIndex(theme);
}

} // namespace
