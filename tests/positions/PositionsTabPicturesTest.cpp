// Pictures of the positions tab for looking at: the funds card with adverts over open positions
// (one group unfolded), the empty list, the signed-out and unverified covers, the account switch,
// and the margin-level and rating sheets; phone and tablet, dark and light, and Arabic.
#include "PositionsPicturesFixture.h"
#include "base/sheet/BVPanModal.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "base/text/AppFont.h"
#include "kit/text/Label.h"
#include "foundation/BVLanguageManager.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "positions/results/BVProfitEvaluationPanelViewController.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "positions/switching/BVPositionUserChangeView.h"
#include "positions/tab/BVPSHeaderView.h"
#include "positions/list/BVPositionStateViews.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

namespace {

using bvtest::PositionsPictures;
using bvtest::TabOnWindow;
using bvtest::signIn;

// Renders the positions tab to pictures state by state and checks a few views on the way, so a
// broken layout fails as well as looking wrong. The first test goes through two devices and two
// themes, and in each round signs in, unverified and signed out in turn, building a fresh
// TabOnWindow for each state. Theme, session and language are set globally, so they must be in
// place before the window that should show them is built. Within the first window the order
// matters too: the panel and the sheets are taken down before the next picture is written. The
// second test repeats the tab picture in Arabic and checks the mirrored place of the close-all
// button.
TEST_F(PositionsPictures, TabStatesSheetsAndSwitch) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        for (int theme : {0, 1}) {
            kit::Theme::setIndex(theme);
            signIn("1", "1");
            {
                TabOnWindow shown(profile, true, true);
                BVPSPositionsViewController* list = shown.tab->positionsPage();
                ASSERT_NE(list, nullptr);
                // The check stops the test here if the groups are missing, because at(0) below
                // needs a filled list.
                ASSERT_EQ(list->dataList().size(), 3);
                list->selectCard(0);
                EXPECT_TRUE(list->isUnfolded(list->dataList().at(0)));
                EXPECT_NE(shown.tab->headerView()->advertView(), nullptr);
                // The badges count orders, not groups: the list has 3 groups but the first title
                // shows 5. The third title has -1 in place of a count.
                EXPECT_EQ(shown.tab->pagingView()->titleBar()->numbers(), (std::vector<int>{5, 2, -1}));
                // The selected title in the accent blue and semibold, the others in the theme's
                // text colour at 0.8; an 18 by 2 line 6 above the bar's bottom under the selected one.
                BVPagingTitleBar* titles = shown.tab->pagingView()->titleBar();
                QColor others = theme == 0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
                // QColor's equality takes in the alpha, so plain white or black would not match
                // the titles that are not selected.
                others.setAlphaF(0.8f);
                EXPECT_EQ(titles->titleButton(0)->titleColor(), GlobalPicker::themeBlueColor());
                // Just the weight is compared, so the size 10 given to appFont has no bearing on
                // the result.
                EXPECT_EQ(titles->titleButton(0)->titleLabel()->font().weight(), appFont(10, kit::FontWeight::Semibold).weight());
                EXPECT_EQ(titles->titleButton(1)->titleColor(), others);
                ASSERT_NE(titles->lineIndicator(), nullptr);
                const QRectF mark = titles->lineIndicator()->frame();
                EXPECT_NEAR(mark.width(), scaledToWidth(18), 0.01);
                EXPECT_NEAR(mark.height(), scaledToWidth(2), 0.01);
                // The expected sizes go through scaledToWidth like the design values they stand
                // for, so the same check serves phone and tablet.
                EXPECT_NEAR(mark.bottom(), titles->bounds().height() - scaledToWidth(6), 0.01);
                EXPECT_NEAR(mark.center().x(), titles->titleButton(0)->frame().center().x(), 0.01);
                EXPECT_EQ(titles->lineIndicator()->backgroundColor(), GlobalPicker::themeBlueColor());
                shown.write(QStringLiteral("tab"), profile, theme);

                sys::NotificationCenter::defaultCenter().post(BVNotificationName::positionUser, {}, {{QStringLiteral("state"), true}});
                ASSERT_NE(shown.tab->selectView(), nullptr);
                EXPECT_TRUE(shown.tab->selectView()->isOpen());
                shown.write(QStringLiteral("switch"), profile, theme);
                // Closes the panel without animation, so that it does not lie over the sheet
                // pictures that follow.
                sys::NotificationCenter::defaultCenter().post(BVNotificationName::positionUser, {},
                                                              {{QStringLiteral("state"), false}, {QStringLiteral("animation"), false}});

                auto* margin = new BVMarginLevelViewController;
                presentPanModal(shown.tab, margin);
                shown.write(QStringLiteral("margin-sheet"), profile, theme);
                dismissPanModal(margin, false);
                // The tab settles after the margin sheet is dismissed and before the rating sheet
                // is presented, which keeps the two out of each other's pictures.
                shown.settle();

                auto* rating = new BVProfitEvaluationPanelViewController;
                presentPanModal(shown.tab, rating);
                shown.write(QStringLiteral("rating-sheet"), profile, theme);
                dismissPanModal(rating, false);
                shown.settle();

                // Comes last on this window, since nothing afterwards takes down what the action
                // puts up.
                shown.tab->oneClickCloseButtonAction();
                shown.write(QStringLiteral("close-all"), profile, theme);
            }
            {
                TabOnWindow empty(profile, false, false);
                // Without positions the button is faded out by its alpha, so a check of isHidden
                // would not tell this state.
                EXPECT_EQ(empty.tab->oneClickCloseButton()->alpha(), 0);
                empty.write(QStringLiteral("empty"), profile, theme);
            }
            // The earlier windows have gone with their blocks, so the change of user meets no tab
            // still on show.
            signIn("0", "3");
            {
                TabOnWindow unverified(profile, false, false);
                EXPECT_FALSE(unverified.tab->unverifiedView()->isHidden());
                unverified.write(QStringLiteral("unverified"), profile, theme);
            }
            clearLoginSession();
            {
                TabOnWindow signedOut(profile, false, false);
                EXPECT_FALSE(signedOut.tab->unloggedView()->isHidden());
                signedOut.write(QStringLiteral("signed-out"), profile, theme);
            }
        }
    }
}

TEST_F(PositionsPictures, ArabicTab) {
    // Kept so that the language can be put back at the end. The checks below are EXPECTs, which do
    // not leave the test on a failure, so the last line is still reached; an ASSERT that failed
    // would skip it and leave Arabic on for later tests.
    const QString oldLanguage = sys::Localization::language();
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    signIn("1", "1");
    {
        TabOnWindow shown(kit::DeviceProfile::phone(), true, false, QStringLiteral("ar"));
        // The extra "-ar" tells this picture from the "tab" pictures of the other test.
        shown.write(QStringLiteral("tab"), kit::DeviceProfile::phone(), kit::Theme::index(), QStringLiteral("-ar"));
        // "一键平仓" ends the title bar on its left, clear of the titles that start on the right, and
        // is centred in the bar.
        const kit::View* bar = shown.tab->pagingView()->titleBar();
        // The frame is compared directly with the bar's bounds, which is right as long as the
        // button is placed in the bar's own coordinates.
        const QRectF button = shown.tab->oneClickCloseButton()->frame();
        EXPECT_LT(button.right(), bar->bounds().width() / 2);
        EXPECT_NEAR(button.center().y(), bar->bounds().height() / 2, 0.5);
    }
    BVLanguageManager::shared().setLanguage(oldLanguage);
}

} // namespace
