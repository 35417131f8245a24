// The invite page in a window with the broker in memory: what it shows, where its taps lead (the
// poster sheet, the rules, the rebates page, the transfer dialog or the identity prompt), and the
// transfer dialog's own rules; the ranking rows' places.
#include "base/alert/BVErrorView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/progress/BVLoading.h"
#include "account/invite/BVInviteRewardsViewModel.h"
#include "base/navbar/BaseNavigationBar.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/invite/BVCommissionTransferService.h"
#include "account/invite/BVCommissionWithdrawalView.h"
#include "account/invite/BVInviteRewardsAllView.h"
#include "account/invite/BVInviteRewardsCodeView.h"
#include "account/invite/BVInviteRewardsRankView.h"
#include "account/invite/BVInviteRewardsShareViewControllerV2.h"
#include "base/share/BVQRCodeView.h"
#include "account/invite/BVInviteRewardsViewController.h"
#include "account/invite/BVInviteScreens.h"
#include "account/invite/BVMembersListViewController.h"
#include "base/popup/BVRewardDescriptionView.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/theme/Theme.h"
#include "account/invite/BVRewardsInfoView.h"
#include "account/rebates/BVEarningsExplainViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "account/rebates/BVEarningsDetailInfoCell.h"
#include "account/rebates/BVEarningsDetailViewController.h"
#include "account/rebates/BVEarningsMainViewController.h"
#include "account/rebates/BVRebateListViewModels.h"
#include "account/rebates/BVRebateScreens.h"
#include "base/alert/BVAlertView.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/display/ScreenMetrics.h"
#include "base/palette/BasePalette.h"
#include "base/screen/BVClassRegistry.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/BVLanguageManager.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/alert/ShareSheet.h"
#include "kit/text/TextMeasure.h"
#include "kit/image/ImageView.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/scroll/ScrollView.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/Looks.h"
#include "support/QrReader.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QPointer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QtTest/QTest>
#include <QRegularExpression>
#include <gtest/gtest.h>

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

class InviteScreens : public bvtest::WindowTest {
protected:
    kit::NavigationController* navigation = nullptr;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::shared_ptr<BVCommissionTransferService> transfer =
        std::make_shared<BVCommissionTransferService>(BVCommissionTransferService::Services{requests, toast, clock});
    rx::BehaviorRelay<QString> realName{QStringLiteral("1")};
    BVInviteRewardsViewController* page = nullptr;
    QStringList opened;

    void SetUp() override {
        BVInviteScreens::registerScreens();
        BVRebateScreens::registerScreens();
        requests->answers.insert_or_assign(
            BVCase::inviteReward,
            sys::JSON(QJsonObject{{"recom", "BV7Q2K"}, {"recom_url", "https://www.brisvale.example/invite?code=BV7Q2K"}, {"recom_money", "100.00"},
                                  {"child_nums", "14"}, {"reward_money", "1234.5"},
                                  {"rank_user", QJsonArray{QJsonObject{{"nickname", "Chen"}, {"rank_no", "1"}, {"child_nums", "12"}, {"reward_money", "1234.5"}},
                                                           QJsonObject{{"nickname", "Tom"}, {"rank_no", "4"}}}},
                                  {"user", QJsonArray{QJsonObject{{"nickname", "Chen"}}}}}));
        requests->answers.insert_or_assign(BVCase::termsPreview, sys::JSON(QJsonObject{{"title", "Rebate rules"}, {"content", "<p>Rules</p>"}}));
        requests->answers.insert_or_assign(BVCase::withdrawCommission, sys::JSON(QJsonObject{{"recom_money", "75.50"}, {"log_id", "880123"}}));
        requests->answers.insert_or_assign(BVCase::withdrawCommissionHistory, sys::JSON(QJsonObject{{"total", "0"}, {"list", QJsonArray{}}}));
        requests->answers.insert_or_assign(BVCase::inviteEarnings, sys::JSON(QJsonObject{{"total", "0"}, {"list", QJsonArray{}}}));
        for (const char* route : {"bv://account/commission/detail", "bv://account/user/real/name/verifi", "bv://account/verification/status"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject* context) {
                opened << url.toString() + (context == navigation ? QString() : QStringLiteral(" (elsewhere)"));
                return true;
            });
        page = new BVInviteRewardsViewController;
        auto vm = std::make_shared<BVInviteRewardsViewModel>(requests, transfer);
        vm->setRealNameSource(realName.asObservable());
        page->setViewModel(vm);
        navigation = new kit::NavigationController(page);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        run();
    }
    void TearDown() override {
        BVAlertView::hideAlert();
        BVURLNavigator::shared().reset();
        for (QLatin1StringView name : {BVScreenName::inviteRewards, BVScreenName::invitePoster, BVScreenName::inviteMembers,
                                       BVScreenName::earningsMain, BVScreenName::commissionDetail, BVScreenName::earningsDetail})
            BVRouteScreens::add(name, {});
        for (const char* model : {"BVMembersListViewModel", "BVEarningsDetailViewModel"}) BVClassRegistry::registerViewModel(model, {});
        bvtest::WindowTest::TearDown();
    }
    void tap(kit::View* v) {
        ASSERT_TRUE(v);
        bvtest::tapOn(window.get(), v);
        run();
    }
    void showOnScreen(kit::View* v) {
        page->bgScrollView()->scrollRectToVisible(v->convertRect(v->bounds(), page->bgScrollView()), false);
        run();
    }
    // The poster sheet opened by a tap on "invite now"; null when none opened.
    BVInviteRewardsShareViewControllerV2* openPoster() {
        showOnScreen(page->codeView()->button());
        tap(page->codeView()->button());
        return qobject_cast<BVInviteRewardsShareViewControllerV2*>(page->presentedViewController() ? page->presentedViewController()
                                                                                                   : navigation->presentedViewController());
    }
};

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
        // On the sheet (over nothing) the card's corners stay clear; in the saved picture its top
        // corners show the picture's ground instead of the poster's artwork.
        const QImage shown = kit::renderView(sheet->view(), 1);
        const QRectF card = sheet->contentView()->frame();
        for (const QPointF corner : {card.topLeft() + QPointF(1, 1), card.topRight() + QPointF(-2, 1), card.bottomLeft() + QPointF(1, -2),
                                     card.bottomRight() + QPointF(-2, -2)})
            EXPECT_EQ(shown.pixelColor(corner.toPoint()).alpha(), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(shown.pixelColor(card.center().toPoint()).alpha(), 255);
        const QImage poster = sheet->posterImage();
        ASSERT_FALSE(poster.isNull());
        for (const QPoint corner : {QPoint(1, 1), QPoint(poster.width() - 2, 1)})
            EXPECT_EQ(poster.pixelColor(corner), GlobalPicker::snapshotBackground()) << corner.x() << "," << corner.y();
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

TEST_F(InviteScreens, DetailsPushTheRebatesPageWithTheBalance) {
    showOnScreen(page->rankView()->allView()->rightButton());
    tap(page->rankView()->allView()->rightButton());
    auto* rebates = qobject_cast<BVEarningsMainViewController*>(navigation->topViewController());
    ASSERT_TRUE(rebates);
    EXPECT_EQ(rebates->money.value_or(QString()), "100.00");
    EXPECT_EQ(rebates->infoView()->valueLabel()->text(), "$100.00");
}

// The rebates page's tabs: 14 in from the side, 20 apart, the accent line under the selected
// one; the selected title white or black, the other the same at 0.8, after a theme switch too.
TEST_F(InviteScreens, TheRebatesTabsStandFourteenInUnderTheAccentLineInBothThemes) {
    const int theme = kit::Theme::index();
    showOnScreen(page->rankView()->allView()->rightButton());
    tap(page->rankView()->allView()->rightButton());
    auto* rebates = qobject_cast<BVEarningsMainViewController*>(navigation->topViewController());
    ASSERT_TRUE(rebates);
    BVPagingTitleBar* bar = rebates->pagingView()->titleBar();
    kit::Button* first = bar->titleButton(0);
    kit::Button* second = bar->titleButton(1);
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->convertRect(first->bounds(), bar).left(), scaledToWidth(14), 0.5);
    EXPECT_NEAR(second->frame().left() - first->frame().right(), scaledToWidth(20), 0.5);
    BVSegmentedIndicatorLineView* line = bar->lineIndicator();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->indicatorColor, GlobalPicker::themeBlueColor());
    EXPECT_FALSE(line->isHidden());
    EXPECT_NEAR(line->frame().center().x(), first->frame().center().x(), 1) << "under the selected title";
    for (int index : {0, 1}) {
        kit::Theme::setIndex(index);
        run();
        const QColor strong = GlobalPicker::themeTextStrong().at(index);
        EXPECT_EQ(first->titleColor(), strong) << "theme " << index;
        QColor faded = strong;
        faded.setAlphaF(0.8);
        EXPECT_EQ(second->titleColor().rgba(), faded.rgba()) << "theme " << index;
    }
    kit::Theme::setIndex(theme);
    run();
}

TEST_F(InviteScreens, AVerifiedTransferSendsTheAmountOpensItsDetailAndShowsTheNewBalance) {
    showOnScreen(page->rankView()->infoView()->drawButton());
    tap(page->rankView()->infoView()->drawButton());
    auto* dialog = qobject_cast<BVCommissionWithdrawalView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->sureButton()->isEnabled());
    QTest::keyClicks(dialog->amountInputView()->textField()->lineEdit(), "24.5");
    run();
    EXPECT_TRUE(dialog->sureButton()->isEnabled());
    tap(dialog->sureButton());
    EXPECT_EQ(requests->count(BVCase::withdrawCommission), 1);
    EXPECT_EQ(requests->lastBody(BVCase::withdrawCommission).value("transfer_amount").toString(), "24.5");
    EXPECT_EQ(opened, QStringList{"bv://account/commission/detail?a=880123"});
    EXPECT_EQ(page->rankView()->infoView()->valueLabel()->text(), "$75.50");
    EXPECT_TRUE(toast->texts().contains(sys::localized(QStringLiteral("划转成功"))));
}

TEST_F(InviteScreens, AboveTheBalanceIsRefusedWithoutARequest) {
    showOnScreen(page->rankView()->infoView()->drawButton());
    tap(page->rankView()->infoView()->drawButton());
    auto* dialog = qobject_cast<BVCommissionWithdrawalView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(dialog);
    QTest::keyClicks(dialog->amountInputView()->textField()->lineEdit(), "100.01");
    run();
    tap(dialog->sureButton());
    EXPECT_EQ(requests->count(BVCase::withdrawCommission), 0);
    EXPECT_EQ(toast->texts(), QStringList{sys::localized(QStringLiteral("提现金额不能大于佣金余额"))});
}

TEST_F(InviteScreens, WithoutVerificationTheIdentityPromptLeadsOn) {
    for (const auto& [state, route] : std::initializer_list<std::pair<const char*, const char*>>{
             {"3", "bv://account/user/real/name/verifi"}, {"2", "bv://account/verification/status"}}) {
        opened.clear();
        realName.accept(QString::fromUtf8(state));
        showOnScreen(page->rankView()->infoView()->drawButton());
        tap(page->rankView()->infoView()->drawButton());
        EXPECT_FALSE(qobject_cast<BVCommissionWithdrawalView*>(BVAlertView::shared().showView()));
        auto* prompt = qobject_cast<BVAlertsNotPassedViewController*>(page->presentedViewController() ? page->presentedViewController()
                                                                                                     : navigation->presentedViewController());
        ASSERT_TRUE(prompt) << state;
        tap(prompt->checkButton());
        run();
        EXPECT_EQ(opened, QStringList{QString::fromUtf8(route)}) << state;
    }
}

TEST_F(InviteScreens, MembersOpenByLevelWithMaskedNamesAndCounts) {
    requests->respond = [](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
        if (api.kind() != BVCase::inviteMembers) return std::nullopt;
        const int level = api.body().value_or(QJsonObject()).value("level").toInt();
        QJsonArray rows;
        if (level == 1) rows = {QJsonObject{{"nickname", "friend.one@mail.example"}}, QJsonObject{{"nickname", "44-7700900123"}}};
        if (level == 2) rows = {QJsonObject{{"id", "3"}}};
        return rx::Single<sys::JSON>::just(sys::JSON(rows));
    };
    const std::shared_ptr<bvtest::FakeRequests> fake = requests;
    const std::shared_ptr<BVCommissionTransferService> service = transfer;
    BVClassRegistry::registerViewModel("BVMembersListViewModel", [fake, service] {
        auto vm = std::make_shared<BVMembersListViewModel>(fake, service);
        vm->setRealNameSource(rx::just(QStringLiteral("1")));
        return vm;
    });
    showOnScreen(page->rankView()->allView()->leftButton());
    tap(page->rankView()->allView()->leftButton());
    BVClassRegistry::registerViewModel("BVMembersListViewModel", {});
    auto* members = qobject_cast<BVMembersListViewController*>(navigation->topViewController());
    ASSERT_TRUE(members);
    EXPECT_EQ(members->money.value_or(QString()), "100.00");
    EXPECT_EQ(requests->count(BVCase::inviteMembers), 3);
    const QStringList first = members->shownNames(1);
    ASSERT_EQ(first.size(), 2);
    EXPECT_FALSE(first.at(0).contains("friend.one"));
    EXPECT_NE(first.at(0), first.at(1));
    EXPECT_EQ(members->shownNames(2).size(), 1);
    EXPECT_TRUE(members->shownNames(3).isEmpty());
    // Rows 48 high in one card, a hairline under each row but the last.
    run();
    const QList<kit::Label*> rows = members->shownRows(1);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_NEAR(rows.at(0)->frame().height(), scaledToWidth(48), 0.5);
    const QList<kit::View*> lines = members->shownSeparators(1);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_FALSE(lines.at(0)->isHidden());
    EXPECT_NEAR(lines.at(0)->frame().bottom(), rows.at(0)->frame().bottom(), 0.5);
    EXPECT_NEAR(lines.at(0)->frame().height(), hairlineWidth(), 0.01);
    EXPECT_TRUE(members->shownSeparators(2).isEmpty()) << "one member: no line";
    EXPECT_EQ(BVMembersListViewModel::levelTitle(3, 0), sys::localized("三级会员") + "\n\n0" + sys::localized("人"));
    // Three equal tabs across the bar, each title whole: the level over its count, nothing cut.
    run();
    BVPagingTitleBar* tabs = members->pagingView()->titleBar();
    for (int level = 0; level < 3; ++level) {
        kit::Button* tab = tabs->titleButton(level);
        ASSERT_NE(tab, nullptr);
        EXPECT_NEAR(tab->frame().width(), tabs->bounds().width() / 3, 0.5) << level;
        EXPECT_TRUE(tab->title().startsWith(sys::localized(level == 0 ? "一级会员" : level == 1 ? "二级会员" : "三级会员")));
        EXPECT_FALSE(tab->titleLabel()->isTruncated()) << level << ": " << tab->title().toStdString() << " in " << tab->titleLabel()->frame().width() << "x"
                                                        << tab->titleLabel()->frame().height() << " of " << tab->frame().width() << "x" << tab->frame().height()
                                                        << " needs " << tab->titleLabel()->sizeThatFits({tab->titleLabel()->frame().width(), 1e6}).height();
        EXPECT_GT(tab->titleLabel()->frame().height(), 2 * tab->titleLabel()->font().pixelSize()) << "the count stands under the level";
    }
    // A transfer from the members list moves the balance the invite page shows.
    tap(members->infoView()->drawButton());
    auto* dialog = qobject_cast<BVCommissionWithdrawalView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(dialog);
    QTest::keyClicks(dialog->amountInputView()->textField()->lineEdit(), "10");
    run();
    tap(dialog->sureButton());
    EXPECT_EQ(opened, QStringList{"bv://account/commission/detail?a=880123"});
    EXPECT_EQ(members->infoView()->valueLabel()->text(), "$75.50");
    EXPECT_EQ(page->rankView()->infoView()->valueLabel()->text(), "$75.50");
}

// The balance and the three tabs share one card under the navigation bar, the pages start under
// it; the tabs' titles and the card's look follow the theme the screen was made in.
TEST_F(InviteScreens, MembersCardHoldsTheBalanceOverTheTabsInEitherTheme) {
    const std::shared_ptr<bvtest::FakeRequests> fake = requests;
    const std::shared_ptr<BVCommissionTransferService> service = transfer;
    BVClassRegistry::registerViewModel("BVMembersListViewModel", [fake, service] { return std::make_shared<BVMembersListViewModel>(fake, service); });
    requests->respond = [](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
        if (api.kind() != BVCase::inviteMembers) return std::nullopt;
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{}));
    };
    const int before = kit::Theme::index();
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        auto* members = new BVMembersListViewController;
        navigation->pushViewController(members, false);
        run();
        kit::View* card = members->bgView();
        ASSERT_TRUE(card);
        const double s = scaledToWidth(1);
        const QRectF frame = card->frame();
        EXPECT_NEAR(frame.left(), 14 * s, 0.5);
        EXPECT_NEAR(members->view()->bounds().width() - frame.right(), 14 * s, 0.5);
        EXPECT_NEAR(frame.top(), navigationBarTotalHeight() + 12 * s, 0.5);
        EXPECT_NEAR(frame.height(), 150 * s, 0.5);
        EXPECT_EQ(card->backgroundColor(), GlobalPicker::themeBackgroundElevated().at(theme));
        EXPECT_DOUBLE_EQ(card->cornerRadius(), 14);
        // Shadowed in the light theme, clipped in the dark one.
        EXPECT_EQ(card->clipsToBounds(), theme == 0);
        EXPECT_EQ(card->shadow().opacity, theme == 0 ? 0.0 : 1.0);
        EXPECT_EQ(members->infoView()->parentWidget(), card);
        EXPECT_NEAR(members->infoView()->frame().top(), 0, 0.5);
        EXPECT_NEAR(members->infoView()->frame().height(), 72 * s, 0.5);
        BVPagingTitleBar* tabs = members->pagingView()->titleBar();
        EXPECT_EQ(tabs->parentWidget(), card);
        EXPECT_NEAR(tabs->frame().height(), 72 * s, 0.5);
        EXPECT_NEAR(frame.height() - tabs->frame().bottom(), 6 * s, 0.5);
        EXPECT_NEAR(members->pagingView()->frame().top(), frame.bottom() + 10 * s, 0.5);
        // The titles: the selected one white or black, the others the text colour at 70 %.
        ASSERT_TRUE(tabs->titleButton(1));
        EXPECT_EQ(tabs->titleButton(0)->titleColor(), GlobalPicker::themeTextStrong().at(theme));
        EXPECT_EQ(tabs->titleButton(1)->titleColor(), GlobalPicker::themeTextPrimary().withAlpha(0.7).at(theme));
        EXPECT_NEAR(tabs->titleButton(1)->frame().width(), (members->view()->bounds().width() - 28 * s) / 3, 0.5);
        // The mark under the selected tab: 32 by 4, rounded by 2, in the accent blue.
        BVSegmentedIndicatorLineView* mark = tabs->lineIndicator();
        ASSERT_TRUE(mark);
        EXPECT_FALSE(mark->isHidden());
        EXPECT_NEAR(mark->frame().width(), 32 * s, 0.5);
        EXPECT_NEAR(mark->frame().height(), 4 * s, 0.5);
        EXPECT_NEAR(mark->cornerRadius(), 2 * s, 0.1);
        EXPECT_EQ(mark->backgroundColor(), GlobalPicker::themeBlueColor());
        navigation->popViewController(false);
        run();
    }
    kit::Theme::setIndex(before);
}

// The levels load under the inline cover; when they fail the screen keeps its first state: no
// titles and no mark under them, one page saying "没有数据".
TEST_F(InviteScreens, MembersLoadUnderTheCoverAndAFailureLeavesOneEmptyPage) {
    const std::shared_ptr<bvtest::FakeRequests> fake = requests;
    const std::shared_ptr<BVCommissionTransferService> service = transfer;
    BVClassRegistry::registerViewModel("BVMembersListViewModel", [fake, service] { return std::make_shared<BVMembersListViewModel>(fake, service); });
    const auto noData = [](BVMembersListViewController* members) {
        int shown = 0;
        for (kit::Label* label : members->pagingView()->findChildren<kit::Label*>())
            if (label->text() == sys::localized(QStringLiteral("没有数据")) && label->isVisibleTo(members->view())) ++shown;
        return shown;
    };
    requests->hold(BVCase::inviteMembers);
    auto* members = new BVMembersListViewController;
    navigation->pushViewController(members, false);
    run();
    EXPECT_NE(members->view()->viewWithTag(BVLoading::coverTag), nullptr) << "covered while the levels load";
    requests->release(BVCase::inviteMembers, sys::JSON(QJsonArray{}));
    run();
    EXPECT_EQ(members->view()->viewWithTag(BVLoading::coverTag), nullptr);
    ASSERT_TRUE(members->pagingView()->titleBar()->titleButton(2));
    EXPECT_FALSE(members->pagingView()->titleBar()->lineIndicator()->isHidden());
    navigation->popViewController(false);
    run();

    requests->fail(BVCase::inviteMembers);
    members = new BVMembersListViewController;
    navigation->pushViewController(members, false);
    run();
    EXPECT_EQ(members->view()->viewWithTag(BVLoading::coverTag), nullptr);
    BVPagingTitleBar* tabs = members->pagingView()->titleBar();
    EXPECT_EQ(tabs->titleButton(1), nullptr);
    EXPECT_TRUE(!tabs->titleButton(0) || tabs->titleButton(0)->title().isEmpty());
    EXPECT_TRUE(tabs->lineIndicator()->isHidden()) << "no mark under no title";
    EXPECT_EQ(noData(members), 1);
    EXPECT_TRUE(members->shownRows(1).isEmpty());
}

// The three level tabs share the bar in equal parts on a phone, and neighbouring titles keep a
// clear gap between their letters in every language, one size for all three whichever is selected.
TEST_F(InviteScreens, TheLevelTabsTitlesKeepClearOfEachOther) {
    const std::shared_ptr<bvtest::FakeRequests> fake = requests;
    const std::shared_ptr<BVCommissionTransferService> service = transfer;
    BVClassRegistry::registerViewModel("BVMembersListViewModel", [fake, service] { return std::make_shared<BVMembersListViewModel>(fake, service); });
    requests->respond = [](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
        if (api.kind() != BVCase::inviteMembers) return std::nullopt;
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{QJsonObject{{"nickname", "friend@mail.example"}}}));
    };
    for (const char* language : {"en", "de", "ar"}) {
        SCOPED_TRACE(language);
        bvtest::LooksRestored restored;
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        window->setLanguage(QString::fromLatin1(language));
        auto* members = new BVMembersListViewController;
        navigation->pushViewController(members, false);
        run();
        BVPagingTitleBar* tabs = members->pagingView()->titleBar();
        for (int selected : {0, 1}) {
            SCOPED_TRACE(selected);
            tap(tabs->titleButton(selected));
            ASSERT_EQ(tabs->selectedIndex(), selected);
            // Where each title's letters lie across the bar: its widest line, centred in its label.
            QList<std::pair<double, double>> inked;
            for (int i = 0; i < 3; ++i) {
                kit::Button* tab = tabs->titleButton(i);
                ASSERT_TRUE(tab);
                kit::Label* label = tab->titleLabel();
                EXPECT_FALSE(label->isTruncated()) << i;
                EXPECT_EQ(label->font().pixelSize(), tabs->titleButton(0)->titleLabel()->font().pixelSize()) << i;
                double widest = 0;
                for (const QString& line : tab->title().split(QLatin1Char('\n')))
                    widest = std::max(widest, kit::measureText(line, label->font(), label->frame().width(), 0).width());
                const double middle = label->convertRect(label->bounds(), tabs).center().x();
                inked.append({middle - widest / 2, middle + widest / 2});
            }
            std::sort(inked.begin(), inked.end());
            for (int i = 0; i + 1 < 3; ++i) EXPECT_GE(inked.at(i + 1).first - inked.at(i).second, scaledToWidth(12) - 0.5) << "between tabs " << i << " and " << i + 1;
        }
        navigation->popViewController(false);
        run();
        window->setLanguage(QStringLiteral("en"));
    }
}

TEST_F(InviteScreens, ARebateShowsItsRowsAndFoldsOutTheFriendsTrade) {
    BVClassRegistry::registerViewModel("BVEarningsDetailViewModel", [fake = requests] { return std::make_shared<BVEarningsDetailViewModel>(fake); });
    requests->answers.insert_or_assign(BVCase::inviteEarningsDetail,
                                       sys::JSON(QJsonObject{{"price", "1234.5"}, {"fromuid", "20301"}, {"level", "2"}, {"rate", "0.07"},
                                                             {"status", "3"}, {"remark", "Cancelled"}, {"qhname", "Gold"}, {"uniordersn", "U9"}}));
    auto* detail = new BVEarningsDetailViewController;
    detail->id = QStringLiteral("9101");
    navigation->pushViewController(detail, false);
    run();
    BVClassRegistry::registerViewModel("BVEarningsDetailViewModel", {});
    EXPECT_EQ(requests->lastBody(BVCase::inviteEarningsDetail).value("id").toString(), "9101");
    EXPECT_EQ(detail->list().size(), 11);
    EXPECT_EQ(detail->amountLabel()->text(), "$1,234.50");
    EXPECT_TRUE(detail->amountLabel()->font().strikeOut());
    // Voided: struck through in the text colour at half opacity, not in the commission's orange.
    EXPECT_EQ(detail->amountLabel()->textColor(), GlobalPicker::themeTextPrimary().withAlpha(0.5).current());
    // The state row: "无效" in red, and under it the reason after its label.
    ASSERT_NE(detail->stateValueLabel(), nullptr);
    EXPECT_EQ(detail->stateValueLabel()->text(), sys::localized("无效"));
    EXPECT_EQ(detail->stateValueLabel()->textColor(), GlobalPicker::rebateVoidRed());
    ASSERT_NE(detail->remarkLabel(), nullptr);
    EXPECT_EQ(detail->remarkLabel()->text(), sys::localized("无效原因") + ": Cancelled");
    EXPECT_EQ(detail->remarkLabel()->textAlignment(), kit::TextAlignment::Right);
    EXPECT_GE(detail->remarkLabel()->frame().top(), detail->stateValueLabel()->frame().bottom() - 0.5);
    EXPECT_GT(detail->remarkLabel()->frame().height(), 0);
    // The order ID's copy is the small picture after the ID, not a text button against it.
    kit::Button* copy = detail->copyButton();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->title().isEmpty());
    EXPECT_EQ(copy->backgroundImage().name(), "trade_copy");
    EXPECT_DOUBLE_EQ(copy->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(copy->frame().width(), scaledToWidth(12));
    EXPECT_DOUBLE_EQ(copy->frame().height(), scaledToWidth(12));
    EXPECT_NEAR(copy->frame().right(), detail->amountLabel()->frame().width() - scaledToWidth(16), 0.5) << "16 from the card's edge";
    kit::Label* orderId = nullptr;
    for (kit::Label* label : copy->parentWidget()->findChildren<kit::Label*>(Qt::FindDirectChildrenOnly))
        if (label->text() == "U9") orderId = label;
    ASSERT_NE(orderId, nullptr);
    EXPECT_NEAR(orderId->frame().right(), copy->frame().left() - scaledToWidth(4), 0.5) << "the ID ends 32 from the edge, 4 before its copy";
    tap(copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "U9");
    const QStringList rows = detail->rowTexts();
    EXPECT_TRUE(rows.at(1).endsWith(sys::localized("二级会员")));
    EXPECT_TRUE(rows.at(2).endsWith("7%"));
    EXPECT_TRUE(rows.at(7).endsWith("U9")) << qPrintable(rows.at(7));
    EXPECT_FALSE(rows.last().contains("Gold"));
    ASSERT_TRUE(detail->formulaButton());
    EXPECT_DOUBLE_EQ(static_cast<kit::View*>(detail->formulaButton()->parentWidget())->frame().height(), 0) << "folded: the trade's panel is shut";
    // A tap on the trade's line folds it out; its arrow turns up.
    const auto foldLine = [detail]() -> kit::Label* {
        for (kit::Label* label : detail->view()->findChildren<kit::Label*>())
            if (label->text().startsWith(sys::localized("好友交易明细")) && !label->isHidden()) return label;
        return nullptr;
    };
    const auto foldArrow = [detail]() -> kit::ImageView* {
        auto* card = detail->view()->findChild<BVEarningsDetailInfoCell*>();
        return card ? card->arrowImageView() : nullptr;
    };
    ASSERT_NE(foldArrow(), nullptr);
    EXPECT_EQ(foldArrow()->image().name(), "fq_arrow_down");
    EXPECT_NEAR(foldArrow()->frame().right(), detail->amountLabel()->frame().width() - scaledToWidth(16), 0.5);
    tap(foldLine());
    flushDeletes();
    ASSERT_NE(foldArrow(), nullptr);
    EXPECT_EQ(foldArrow()->image().name(), "fq_arrow_up");
    // The trade's order number has its copy picture too.
    int copies = 0;
    for (kit::Button* button : detail->view()->findChildren<kit::Button*>())
        if (button->backgroundImage().name() == "trade_copy" && !button->isHidden()) ++copies;
    EXPECT_EQ(copies, 2);
    // The product carries its sell badge; the commission's info button follows its caption, then the colon.
    auto* badge = detail->view()->findChild<BVPositionTypeStateView*>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->stateLabel()->text(), sys::localized("卖出"));
    kit::Label* caption = nullptr;
    for (kit::Label* label : detail->view()->findChildren<kit::Label*>())
        if (label->text() == sys::localized("佣金金额")) caption = label;
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(detail->formulaButton(), nullptr);
    EXPECT_NEAR(detail->formulaButton()->frame().left(), caption->frame().right() + scaledToWidth(2), 0.5);
    const QStringList trade = detail->rowTexts();
    EXPECT_TRUE(trade.filter("Gold").size() == 1) << qPrintable(trade.join(" | "));
    EXPECT_TRUE(trade.last().endsWith("U9") || trade.last().startsWith(sys::localized("订单ID"))) << qPrintable(trade.last());

    // The commission's info button opens its formula: nine terms for a trade in USD, the last the commission.
    tap(detail->formulaButton());
    auto* sheet = qobject_cast<BVEarningsExplainViewController*>(detail->presentedViewController() ? detail->presentedViewController()
                                                                                                     : navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->values().size(), 11);  // no "money_code": the exchange rate joins
    EXPECT_EQ(sheet->values().last().value, "$1,234.50");
    EXPECT_LT(sheet->currentPanModalHeight(), 556);
    tap(sheet->closeButton());
    EXPECT_FALSE(detail->presentedViewController() || navigation->presentedViewController());
}

// The rebate's card is the screen's width less 32, centred; each of its own rows (the friend to the
// order ID, and the state of a voided one) ends in a hairline; the order ID's title reads "订单ID:"
// and gives way (wraps) before a long ID does.
TEST_F(InviteScreens, ARebatesRowsEndInHairlinesAndTheirTitlesGiveWay) {
    BVClassRegistry::registerViewModel("BVEarningsDetailViewModel", [fake = requests] { return std::make_shared<BVEarningsDetailViewModel>(fake); });
    const QString longId = QStringLiteral("U20241231000000000000000000000000004242");
    struct Case {
        const char* status;
        int hairlines;
        const char* language;
    };
    for (const Case& c : {Case{"1", 8, "en"}, Case{"3", 9, "en"}, Case{"3", 9, "ar"}}) {
        BVLanguageManager::shared().setLanguage(QString::fromUtf8(c.language));
        window->setLanguage(QString::fromUtf8(c.language));
        requests->answers.insert_or_assign(BVCase::inviteEarningsDetail,
                                           sys::JSON(QJsonObject{{"price", "12"}, {"status", c.status}, {"uniordersn", longId}}));
        auto* detail = new BVEarningsDetailViewController;
        detail->id = QStringLiteral("9101");
        navigation->pushViewController(detail, false);
        run();
        kit::View* card = qobject_cast<kit::View*>(detail->amountLabel()->parentWidget());
        ASSERT_TRUE(card);
        EXPECT_NEAR(card->frame().width(), detail->view()->width() - scaledToWidth(32), 0.5) << c.status;
        EXPECT_NEAR(card->frame().left(), scaledToWidth(16), 0.5) << c.status;
        int hairlines = 0;
        for (kit::View* v : card->findChildren<kit::View*>(Qt::FindDirectChildrenOnly))
            if (!v->isHidden() && std::abs(v->frame().height() - hairlineWidth()) < 0.01 && v->backgroundColor() == GlobalPicker::themeFillSoft().current())
                ++hairlines;
        EXPECT_EQ(hairlines, c.hairlines) << c.status;
        kit::Label* title = nullptr;
        kit::Label* id = nullptr;
        for (kit::Label* label : card->findChildren<kit::Label*>(Qt::FindDirectChildrenOnly)) {
            if (label->text() == sys::localized("订单ID") + ":") title = label;
            if (label->text() == longId) id = label;
        }
        ASSERT_TRUE(title && id) << c.status;
        EXPECT_NEAR(id->frame().width(), id->intrinsicContentSize().width(), 0.5) << "the ID keeps its whole line";
        const bool rtl = QString::fromUtf8(c.language) == "ar";
        // How far a frame ends from the card's trailing side.
        const auto trailingGap = [&](const QRectF& frame) { return rtl ? frame.left() : card->width() - frame.right(); };
        EXPECT_NEAR(trailingGap(id->frame()), scaledToWidth(32), 0.5) << c.language;
        EXPECT_GT(title->frame().height(), 1.5 * QFontMetricsF(title->font()).height()) << "the title wraps";
        if (kit::Label* state = detail->stateValueLabel()) {
            // "无效" and its reason end 16 from the card's edge, at its trailing side.
            EXPECT_NEAR(trailingGap(state->frame()), scaledToWidth(16), 0.5) << c.language;
            EXPECT_NEAR(trailingGap(detail->remarkLabel()->frame()), scaledToWidth(16), 0.5) << c.language;
            const kit::TextAlignment trailing = rtl ? kit::TextAlignment::Left : kit::TextAlignment::Right;
            EXPECT_EQ(state->textAlignment(), trailing) << c.language;
            EXPECT_EQ(detail->remarkLabel()->textAlignment(), trailing) << c.language;
        }
        navigation->popViewController(false);
        run();
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    window->setLanguage(QStringLiteral("en"));
    BVClassRegistry::registerViewModel("BVEarningsDetailViewModel", {});
}

// The friend's trade folds out and back on a tap anywhere on it (its line, its arrow, its rows),
// the card growing to its new height; a tap on the rows above it, the amount's too, does nothing.
TEST_F(InviteScreens, TheFriendsTradeFoldsOnATapAnywhereOnItAndTheCardGrowsToIt) {
    BVClassRegistry::registerViewModel("BVEarningsDetailViewModel", [fake = requests] { return std::make_shared<BVEarningsDetailViewModel>(fake); });
    requests->answers.insert_or_assign(BVCase::inviteEarningsDetail,
                                       sys::JSON(QJsonObject{{"price", "12"}, {"fromuid", "20301"}, {"nums", "2"}, {"qhname", "Gold"}}));
    auto* detail = new BVEarningsDetailViewController;
    detail->id = QStringLiteral("9101");
    navigation->pushViewController(detail, false);
    run();
    BVClassRegistry::registerViewModel("BVEarningsDetailViewModel", {});
    auto* card = qobject_cast<kit::View*>(detail->amountLabel()->parentWidget());
    ASSERT_TRUE(card);
    const auto labelOf = [card](const QString& text) -> kit::Label* {
        for (kit::Label* label : card->findChildren<kit::Label*>(Qt::FindDirectChildrenOnly))
            if (label->text() == text && !label->isHidden()) return label;
        return nullptr;
    };
    // The trade is a cell of its own in the card: its title line with the arrow over its panel.
    auto* trade = card->findChild<BVEarningsDetailInfoCell*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(trade);
    const double folded = card->frame().height();
    for (kit::View* above : std::initializer_list<kit::View*>{detail->amountLabel(), labelOf("20301")}) {
        tap(above);
        EXPECT_FALSE(detail->isSelect());
        EXPECT_DOUBLE_EQ(card->frame().height(), folded);
    }
    kit::Label* line = trade->titleLabel();
    ASSERT_EQ(line->text(), sys::localized("好友交易明细") + ": ");
    bvtest::tapOn(window.get(), line);
    run(50);
    EXPECT_TRUE(detail->isSelect());
    const double growing = card->presentationFrame().height();
    run();
    const double open = card->frame().height();
    EXPECT_TRUE(growing > folded && growing < open) << "part way to its new height: " << growing;
    EXPECT_GT(open, folded + 5 * scaledToWidth(30)) << "grown by the trade's rows";
    ASSERT_EQ(trade->productName()->text(), "Gold");
    tap(trade->productName());
    EXPECT_FALSE(detail->isSelect()) << "a tap on the trade's rows folds it back";
    EXPECT_DOUBLE_EQ(card->frame().height(), folded);
    tap(trade->arrowImageView());
    EXPECT_TRUE(detail->isSelect()) << "the arrow folds it out as well";
    EXPECT_DOUBLE_EQ(card->frame().height(), open);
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
