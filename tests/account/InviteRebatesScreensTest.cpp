// The invite page's ways on in a window on the fake REST client: the rebates page and its rows, the
// commission transfer dialog and the identity prompt before it, and the members list.

#include "InviteScreensFixture.h"

#include "account/invite/BVMembersListViewController.h"
#include "account/rebates/BVEarningsExplainViewController.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "account/rebates/BVEarningsDetailInfoCell.h"
#include "account/rebates/BVEarningsDetailViewController.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "support/Looks.h"
#include "sys/JSON.h"

#include <QFontMetricsF>
#include <QtTest/QTest>

namespace {

// Starts from an invite page that the fixture has open with a balance of 100.00 and goes on to the
// rebates page, the transfer dialog, the identity prompt, the members list and a rebate's detail.
// Requests are answered by the fixture's fake, set up through answers, respond, hold or fail.
// Tests that need their own view model register a factory that uses this fake, before the
// controller is made. Theme and language are process-wide, so tests that change them put them
// back. Here the balance is passed on as "100.00" and shown as "$100.00".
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
    // Kept for the end, since the loop below leaves the shared theme at 1.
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
    // Both themes are set on the same open screen. The titles have to recolour on the switch
    // itself, not by being built again.
    for (int index : {0, 1}) {
        kit::Theme::setIndex(index);
        run();
        const QColor strong = GlobalPicker::themeTextStrong().at(index);
        EXPECT_EQ(first->titleColor(), strong) << "theme " << index;
        QColor faded = strong;
        faded.setAlphaF(0.8);
        // Compared as 8-bit rgba, where 0.8 becomes 204 of 255. Comparing the QColor objects would
        // also compare how finely the two alphas were rounded.
        EXPECT_EQ(second->titleColor().rgba(), faded.rgba()) << "theme " << index;
    }
    kit::Theme::setIndex(theme);
    run();
}

// Types 24.5 and expects the amount in the request exactly as typed, the detail route opened with
// the new transfer's id, a toast, and 75.50 on the invite page's card. The button has to be off
// before the typing and on after it, so an empty amount can't be sent.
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

// 100.01 is the smallest amount above a balance of 100.00 with two decimals. The dialog refuses it
// with a toast before a request goes out; the whole toast list is compared, so nothing else may be
// shown.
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

// Takes two unverified states in turn: "3" leads to the real/name/verifi route and "2" to
// verification/status. Both passes use the same open page, so it has to follow the state as it
// changes and not as it was when the page was made.
TEST_F(InviteScreens, WithoutVerificationTheIdentityPromptLeadsOn) {
    for (const auto& [state, route] : std::initializer_list<std::pair<const char*, const char*>>{
             {"3", "bv://account/user/real/name/verifi"}, {"2", "bv://account/verification/status"}}) {
        // The list is compared whole below, so the route from the pass before has to go.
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

// Three levels with two, one and no members cover the list's shapes: names masked but still
// distinct, hairlines between rows, and an empty page. A transfer made from here then has to show
// on this screen and on the invite page underneath.
TEST_F(InviteScreens, MembersOpenByLevelWithMaskedNamesAndCounts) {
    // Answers the members requests by the level in their body. nullopt leaves other requests, such
    // as the transfer further down, to the fake's usual answers.
    requests->respond = [](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
        if (api.kind() != BVCase::inviteMembers) return std::nullopt;
        const int level = api.body().value_or(QJsonObject()).value("level").toInt();
        QJsonArray rows;
        if (level == 1) rows = {QJsonObject{{"nickname", "friend.one@mail.example"}}, QJsonObject{{"nickname", "44-7700900123"}}};
        // A member with an id but no nickname still takes a row.
        if (level == 2) rows = {QJsonObject{{"id", "3"}}};
        return rx::Single<sys::JSON>::just(sys::JSON(rows));
    };
    // Local copies, so that the factory keeps the two objects themselves and not a pointer to the
    // fixture.
    const std::shared_ptr<bvtest::FakeRequests> fake = requests;
    const std::shared_ptr<BVCommissionTransferService> service = transfer;
    BVClassRegistry::registerViewModel("BVMembersListViewModel", [fake, service] {
        auto vm = std::make_shared<BVMembersListViewModel>(fake, service);
        // "1" is the verified state, without which the draw button would bring up the identity
        // prompt and not the dialog used at the end.
        vm->setRealNameSource(rx::just(QStringLiteral("1")));
        return vm;
    });
    showOnScreen(page->rankView()->allView()->leftButton());
    tap(page->rankView()->allView()->leftButton());
    // The controller exists by now with its view model, so the factory can be emptied before it
    // reaches another test.
    BVClassRegistry::registerViewModel("BVMembersListViewModel", {});
    auto* members = qobject_cast<BVMembersListViewController*>(navigation->topViewController());
    ASSERT_TRUE(members);
    EXPECT_EQ(members->money.value_or(QString()), "100.00");
    // One request per level, sent at once and not when a tab is first selected.
    EXPECT_EQ(requests->count(BVCase::inviteMembers), 3);
    const QStringList first = members->shownNames(1);
    ASSERT_EQ(first.size(), 2);
    EXPECT_FALSE(first.at(0).contains("friend.one"));
    // Masking must not go so far that two members look the same.
    EXPECT_NE(first.at(0), first.at(1));
    EXPECT_EQ(members->shownNames(2).size(), 1);
    EXPECT_TRUE(members->shownNames(3).isEmpty());
    // Rows 48 high in one card, a hairline under each row but the last.
    run();
    const QList<kit::Label*> rows = members->shownRows(1);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_NEAR(rows.at(0)->frame().height(), scaledToWidth(48), 0.5);
    const QList<kit::View*> lines = members->shownSeparators(1);
    // A level has one line fewer than it has rows: one for the two here, none for the single
    // member of level 2.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_FALSE(lines.at(0)->isHidden());
    EXPECT_NEAR(lines.at(0)->frame().bottom(), rows.at(0)->frame().bottom(), 0.5);
    EXPECT_NEAR(lines.at(0)->frame().height(), hairlineWidth(), 0.01);
    EXPECT_TRUE(members->shownSeparators(2).isEmpty()) << "one member: no line";
    // The title is the level, an empty line and the count with its unit, so level 3 with nobody
    // reads as the level over a 0.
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
        // A font of 14 pixels needs a label over 28 high here, which one line of text would not
        // reach.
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
    // 10 was typed, yet the card shows 75.50 and not 90.00: the new balance comes from the faked
    // answer, not from subtracting on the client.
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
    // A new controller is built in each theme, because what is checked is the look it is made
    // with. It is popped at the end of the pass so that the next starts from the same stack.
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        auto* members = new BVMembersListViewController;
        navigation->pushViewController(members, false);
        run();
        kit::View* card = members->bgView();
        ASSERT_TRUE(card);
        // One design unit at this window's width. Distances below are multiples of it, while the
        // card's corner radius is a plain 14.
        const double s = scaledToWidth(1);
        const QRectF frame = card->frame();
        EXPECT_NEAR(frame.left(), 14 * s, 0.5);
        EXPECT_NEAR(members->view()->bounds().width() - frame.right(), 14 * s, 0.5);
        EXPECT_NEAR(frame.top(), navigationBarTotalHeight() + 12 * s, 0.5);
        // The height adds up from the parts checked below: 72 for the balance, 72 for the tabs and
        // 6 left under them make 150.
        EXPECT_NEAR(frame.height(), 150 * s, 0.5);
        EXPECT_EQ(card->backgroundColor(), GlobalPicker::themeBackgroundElevated().at(theme));
        EXPECT_DOUBLE_EQ(card->cornerRadius(), 14);
        // Shadowed in the light theme, clipped in the dark one.
        EXPECT_EQ(card->clipsToBounds(), theme == 0);
        // Theme 0 is the dark one. A view that clips to its bounds would cut off its own shadow,
        // so the card has either the clipping or the shadow.
        EXPECT_EQ(card->shadow().opacity, theme == 0 ? 0.0 : 1.0);
        EXPECT_EQ(members->infoView()->parentWidget(), card);
        EXPECT_NEAR(members->infoView()->frame().top(), 0, 0.5);
        EXPECT_NEAR(members->infoView()->frame().height(), 72 * s, 0.5);
        BVPagingTitleBar* tabs = members->pagingView()->titleBar();
        // The tab bar is reached through the paging view but sits inside the card, so its frame is
        // measured from the card's top: it ends at 144 of 150.
        EXPECT_EQ(tabs->parentWidget(), card);
        EXPECT_NEAR(tabs->frame().height(), 72 * s, 0.5);
        EXPECT_NEAR(frame.height() - tabs->frame().bottom(), 6 * s, 0.5);
        EXPECT_NEAR(members->pagingView()->frame().top(), frame.bottom() + 10 * s, 0.5);
        // The titles: the selected one white or black, the others the text colour at 70 %.
        ASSERT_TRUE(tabs->titleButton(1));
        EXPECT_EQ(tabs->titleButton(0)->titleColor(), GlobalPicker::themeTextStrong().at(theme));
        EXPECT_EQ(tabs->titleButton(1)->titleColor(), GlobalPicker::themeTextPrimary().withAlpha(0.7).at(theme));
        // 28 is the card's margin of 14 on both sides; what remains is split into three.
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
    // Counts the empty messages that would be visible, where a plain search would not tell one
    // page from three. isVisibleTo leaves out labels hidden by a parent below the members' view.
    const auto noData = [](BVMembersListViewController* members) {
        int shown = 0;
        for (kit::Label* label : members->pagingView()->findChildren<kit::Label*>())
            if (label->text() == sys::localized(QStringLiteral("没有数据")) && label->isVisibleTo(members->view())) ++shown;
        return shown;
    };
    // Held back, the members requests stay open, so the cover can be seen before release answers
    // them.
    requests->hold(BVCase::inviteMembers);
    auto* members = new BVMembersListViewController;
    navigation->pushViewController(members, false);
    run();
    EXPECT_NE(members->view()->viewWithTag(BVLoading::coverTag), nullptr) << "covered while the levels load";
    requests->release(BVCase::inviteMembers, sys::JSON(QJsonArray{}));
    run();
    EXPECT_EQ(members->view()->viewWithTag(BVLoading::coverTag), nullptr);
    // An empty answer is still an answer: the third tab exists and the mark is shown. The failure
    // below has to end differently.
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
    // Either no first button or one with an empty title will do; what counts is that no title
    // shows.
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
                // The three titles are held against the first tab's size, in both selections, so
                // one can't shrink alone or grow when chosen.
                EXPECT_EQ(label->font().pixelSize(), tabs->titleButton(0)->titleLabel()->font().pixelSize()) << i;
                double widest = 0;
                // The title has several lines, so the widest decides. With a middle at 60 and a
                // widest line of 80 the letters lie from 20 to 100.
                for (const QString& line : tab->title().split(QLatin1Char('\n')))
                    widest = std::max(widest, kit::measureText(line, label->font(), label->frame().width(), 0).width());
                const double middle = label->convertRect(label->bounds(), tabs).center().x();
                inked.append({middle - widest / 2, middle + widest / 2});
            }
            // In Arabic the first tab stands at the right. Sorting by left edge puts titles that
            // are neighbours on screen next to each other in the list.
            std::sort(inked.begin(), inked.end());
            for (int i = 0; i + 1 < 3; ++i) EXPECT_GE(inked.at(i + 1).first - inked.at(i).second, scaledToWidth(12) - 0.5) << "between tabs " << i << " and " << i + 1;
        }
        navigation->popViewController(false);
        run();
        window->setLanguage(QStringLiteral("en"));
    }
}


// A voided rebate at level 2 with a rate of 0.07: the test reads its rows with the trade folded,
// folds the trade out, and then opens the formula sheet. Values that the reply gives as bare
// numbers come out formatted, 1234.5 as $1,234.50 and 0.07 as 7%.
TEST_F(InviteScreens, ARebateShowsItsRowsAndFoldsOutTheFriendsTrade) {
    BVClassRegistry::registerViewModel("BVEarningsDetailViewModel", [fake = requests] { return std::make_shared<BVEarningsDetailViewModel>(fake); });
    // Status "3" makes the rebate void, which is what brings the strike-through, the state row and
    // the remark checked below. There is no "money_code", which matters for the formula at the
    // end.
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
    // The amount's label is as wide as the card, so its width gives the card's edge.
    EXPECT_NEAR(copy->frame().right(), detail->amountLabel()->frame().width() - scaledToWidth(16), 0.5) << "16 from the card's edge";
    kit::Label* orderId = nullptr;
    // Direct children only, so that the same ID inside the trade's own cell isn't taken for this
    // one.
    for (kit::Label* label : copy->parentWidget()->findChildren<kit::Label*>(Qt::FindDirectChildrenOnly))
        if (label->text() == "U9") orderId = label;
    ASSERT_NE(orderId, nullptr);
    // From the edge inwards: 16 of margin, 12 of picture and 4 of gap make the 32.
    EXPECT_NEAR(orderId->frame().right(), copy->frame().left() - scaledToWidth(4), 0.5) << "the ID ends 32 from the edge, 4 before its copy";
    tap(copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "U9");
    const QStringList rows = detail->rowTexts();
    EXPECT_TRUE(rows.at(1).endsWith(sys::localized("二级会员")));
    EXPECT_TRUE(rows.at(2).endsWith("7%"));
    EXPECT_TRUE(rows.at(7).endsWith("U9")) << qPrintable(rows.at(7));
    // The product is in the reply but belongs to the trade, so it must be missing from the rows
    // while that is folded.
    EXPECT_FALSE(rows.last().contains("Gold"));
    ASSERT_TRUE(detail->formulaButton());
    EXPECT_DOUBLE_EQ(static_cast<kit::View*>(detail->formulaButton()->parentWidget())->frame().height(), 0) << "folded: the trade's panel is shut";
    // A tap on the trade's line folds it out; its arrow turns up.
    const auto foldLine = [detail]() -> kit::Label* {
        for (kit::Label* label : detail->view()->findChildren<kit::Label*>())
            if (label->text().startsWith(sys::localized("好友交易明细")) && !label->isHidden()) return label;
        return nullptr;
    };
    // Looked up again at each call, so an arrow from before the fold isn't held on to if the cell
    // is replaced.
    const auto foldArrow = [detail]() -> kit::ImageView* {
        auto* card = detail->view()->findChild<BVEarningsDetailInfoCell*>();
        return card ? card->arrowImageView() : nullptr;
    };
    ASSERT_NE(foldArrow(), nullptr);
    EXPECT_EQ(foldArrow()->image().name(), "fq_arrow_down");
    EXPECT_NEAR(foldArrow()->frame().right(), detail->amountLabel()->frame().width() - scaledToWidth(16), 0.5);
    tap(foldLine());
    // Clears views waiting for deletion, so the searches below find the ones on screen now.
    flushDeletes();
    ASSERT_NE(foldArrow(), nullptr);
    EXPECT_EQ(foldArrow()->image().name(), "fq_arrow_up");
    // The trade's order number has its copy picture too.
    int copies = 0;
    // Hidden buttons don't count, so the two are the rebate's order ID and the trade's.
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
    // Long enough that the title and the ID can't share one line at their full widths, which
    // forces the choice the test looks at.
    const QString longId = QStringLiteral("U20241231000000000000000000000000004242");
    struct Case {
        const char* status;
        int hairlines;
        const char* language;
    };
    // A rebate with status "1" has 8 lines of its own; status "3" adds the state row and with it a
    // ninth. Arabic repeats the voided one, to measure the same gaps from the left.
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
        // A hairline is told by its height and its fill colour together.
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
        // 32 again covers the margin of 16, the copy picture of 12 and the gap of 4 that stand
        // outside the ID.
        EXPECT_NEAR(trailingGap(id->frame()), scaledToWidth(32), 0.5) << c.language;
        // More than one and a half line heights can't be a single line.
        EXPECT_GT(title->frame().height(), 1.5 * QFontMetricsF(title->font()).height()) << "the title wraps";
        // The state label can be missing, as for a rebate that isn't void, and its gaps are
        // checked where it exists.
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
    // Later tests share the language manager, so English is put back.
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
    // Returns nullptr when no visible direct child has exactly this text, so hidden or nested
    // labels aren't mistaken for the card's own.
    const auto labelOf = [card](const QString& text) -> kit::Label* {
        for (kit::Label* label : card->findChildren<kit::Label*>(Qt::FindDirectChildrenOnly))
            if (label->text() == text && !label->isHidden()) return label;
        return nullptr;
    };
    // The trade is a cell of its own in the card: its title line with the arrow over its panel.
    auto* trade = card->findChild<BVEarningsDetailInfoCell*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(trade);
    // The height of the folded card, which the taps above the trade must leave alone and the
    // second tap on the trade must bring back.
    const double folded = card->frame().height();
    for (kit::View* above : std::initializer_list<kit::View*>{detail->amountLabel(), labelOf("20301")}) {
        tap(above);
        EXPECT_FALSE(detail->isSelect());
        EXPECT_DOUBLE_EQ(card->frame().height(), folded);
    }
    kit::Label* line = trade->titleLabel();
    ASSERT_EQ(line->text(), sys::localized("好友交易明细") + ": ");
    // The tap is sent without the fixture's tap and followed by a short run, so that the card is
    // caught while it is still growing.
    bvtest::tapOn(window.get(), line);
    run(50);
    EXPECT_TRUE(detail->isSelect());
    // presentationFrame is what the animation shows at this moment. The frame read after the next
    // run is the height it ends at.
    const double growing = card->presentationFrame().height();
    run();
    const double open = card->frame().height();
    EXPECT_TRUE(growing > folded && growing < open) << "part way to its new height: " << growing;
    // Five rows of 30 set the least growth, so an unfolded cell with squeezed rows would not pass.
    EXPECT_GT(open, folded + 5 * scaledToWidth(30)) << "grown by the trade's rows";
    ASSERT_EQ(trade->productName()->text(), "Gold");
    // Folds back through a label inside the panel, to show that the tap is taken by the whole cell
    // and not by its title line alone.
    tap(trade->productName());
    EXPECT_FALSE(detail->isSelect()) << "a tap on the trade's rows folds it back";
    EXPECT_DOUBLE_EQ(card->frame().height(), folded);
    tap(trade->arrowImageView());
    EXPECT_TRUE(detail->isSelect()) << "the arrow folds it out as well";
    // The second unfolding ends at the same height as the first, so nothing is left over from the
    // fold between.
    EXPECT_DOUBLE_EQ(card->frame().height(), open);
}

} // namespace
