// Pictures of one open order of the simulated broker and of what leads from it, for looking at: the
// detail with its tip, the profit explanation, the change screen and the detail again after it, the
// close sheet short and tall with the enable sheet and the guide between, the closed notice, the
// group sheet, the close-all alert, the close banners, the celebration with its animation and a
// closed order's history detail; tablet dark and light, and a phone in Arabic. Written to
// $BV_SCREENSHOT_DIR (else the test's data folder) as positions-<screen>-<look>.png.
#include "PositionsOnSimulator.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "positions/closing/BVCloseAllOpenAlertViewController.h"
#include "positions/closing/BVCloseGroupAlertViewController.h"
#include "positions/closing/BVCloseGuideViewController.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/closing/BVClosePositionProfitViewController.h"
#include "positions/closing/BVPositionDeliveredViewController.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPSPositionsEditViewController.h"
#include "positions/detail/BVPositionDetailBottomView.h"
#include "positions/detail/BVPositionDetailHeaderView.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/history/BVPSHistoryDetailViewController.h"
#include "positions/keys/BVPositionsUserDefaultsKeys.h"
#include "positions/results/BVTradCloseSuccessView.h"
#include "rx/BehaviorRelay.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QImage>
#include <QSet>

namespace {

struct Look {
    kit::DeviceProfile profile;
    int theme;
    QString language;
    QString name;
};

struct DetailPictures {
    bvtest::TabOnSimulator& sim;
    QString look;

    kit::NavigationController* navigation() const { return sim.tab->navigationController(); }
    kit::ViewController* top() const { return navigation()->topViewController(); }
    void settle(int ms = 400) {
        sim.time.settle(ms);
        sim.window->layoutIfNeeded();
    }
    QImage picture(const QString& screen) {
        settle();
        const QString dir = bvtest::shotsFolder();
        const QImage image = kit::renderView(sim.window.get(), 2);
        EXPECT_TRUE(kit::saveScreenshot(image, dir + QStringLiteral("/positions-%1-%2.png").arg(screen, look)));
        return image;
    }
    template <class T>
    T* presented(kit::ViewController* from) {
        T* found = nullptr;
        EXPECT_TRUE(bvtest::waitUntil([&] {
            found = qobject_cast<T*>(from->presentedViewController());
            return found != nullptr;
        })) << "a " << T::staticMetaObject.className() << " was presented";
        return found;
    }
};

struct PositionDetailPictures : testing::Test {
    int oldTheme = kit::Theme::index();
    QString oldLanguage = sys::Localization::language();
    void TearDown() override {
        kit::Theme::setIndex(oldTheme);
        BVLanguageManager::shared().setLanguage(oldLanguage);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::positionIntroViewShow);
    }
};

} // namespace

TEST_F(PositionDetailPictures, DetailChangeCloseAndHistoryOnTabletAndInArabic) {
    for (const Look& look : {Look{kit::DeviceProfile::tablet(), 0, QStringLiteral("en"), QStringLiteral("tablet-dark")},
                             Look{kit::DeviceProfile::tablet(), 1, QStringLiteral("en"), QStringLiteral("tablet-light")},
                             Look{kit::DeviceProfile::phone(), 0, QStringLiteral("ar"), QStringLiteral("phone-dark-ar")}}) {
        SCOPED_TRACE(look.name.toStdString());
        kit::Theme::setIndex(look.theme);
        BVLanguageManager::shared().setLanguage(look.language);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::positionIntroViewShow);
        bvtest::TabOnSimulator sim(QStringLiteral("demo@brisvale.example"), look.profile);
        ASSERT_TRUE(sim.tab);
        sim.window->setLanguage(look.language);
        ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
        sim.streamAppQuotes();
        DetailPictures shots{sim, look.name};

        const QString number = sim.positions.positionList().value().first().list.first().ordersn;
        auto* detail = new BVPositionDetailViewController;
        detail->setOrdersn(number);
        shots.navigation()->pushViewController(detail, false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rows().size() == 11; }));
        shots.picture(QStringLiteral("position-detail"));

        detail->positionDetailCellDidTapInfo();
        auto* explain = shots.presented<BVPLExplainViewController>(detail);
        ASSERT_NE(explain, nullptr);
        {
            // The title bar rounds its top corners only: its lower corners meet the list square.
            const QImage image = shots.picture(QStringLiteral("position-detail-explain"));
            const QRectF bar = explain->topView()->convertRect(explain->topView()->bounds(), nullptr);
            // The bar's own colour, taken clear of its centred title and of any corner's curve.
            const QColor barColour = image.pixelColor(((bar.bottomLeft() + QPointF(24, -2)) * 2).toPoint());
            for (const QPointF& corner : {bar.bottomLeft() + QPointF(1, -1), bar.bottomRight() + QPointF(-1, -1)})
                EXPECT_EQ(image.pixelColor((corner * 2).toPoint()), barColour) << look.name.toStdString();
            // The terms start right under the title bar, whatever the window's bars above the sheet.
            kit::View* first = explain->collectionView()->cellForItem(kit::IndexPath(0, 0));
            ASSERT_NE(first, nullptr);
            EXPECT_NEAR(first->convertRect(first->bounds(), nullptr).top(), bar.bottom(), 0.5);
        }
        dismissPanModal(explain, false);
        shots.settle();

        // The change screen, and the detail again after it. On a fresh install the stop-loss advice
        // stands over the change button; opening the change screen sets it aside for good.
        ASSERT_NE(detail->introView(), nullptr);
        EXPECT_FALSE(detail->introView()->isHidden());
        bvtest::tapOn(shots.sim.window.get(), detail->bottomView()->resumeButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVPSPositionsEditViewController*>(shots.top()); }));
        EXPECT_FALSE(BVPositionIntroView::shouldShow());
        EXPECT_TRUE(!detail->introView() || !detail->introView()->superview());
        shots.picture(QStringLiteral("position-edit"));
        {
            // The summary starts right under the screen's bar.
            auto* edit = qobject_cast<BVPSPositionsEditViewController*>(shots.top());
            kit::View* summary = edit->synopsisView();
            EXPECT_NEAR(summary->convertRect(summary->bounds(), nullptr).top(), navigationBarTotalHeight(), 0.5);
        }
        shots.navigation()->popViewController(false);
        shots.picture(QStringLiteral("position-detail-again"));

        // The close sheet short, the enable sheet over it, the tall form, the guide.
        bvtest::tapOn(shots.sim.window.get(), detail->bottomView()->closeButton());
        auto* sheet = shots.presented<BVClosePositionAlertViewController>(detail);
        ASSERT_NE(sheet, nullptr);
        shots.picture(QStringLiteral("position-close-sheet"));
        // The quick-close switch is drawn smaller, never cut: it keeps its own size.
        EXPECT_EQ(sheet->stateSwitch()->bounds().size(), sheet->stateSwitch()->intrinsicContentSize());
        sheet->stateSwitchChanged(true);
        auto* enable = shots.presented<BVCloseAllOpenAlertViewController>(sheet);
        ASSERT_NE(enable, nullptr);
        shots.picture(QStringLiteral("position-close-enable"));
        enable->save();
        ASSERT_TRUE(bvtest::waitUntil([&] { return sheet->isOpen() && !sheet->presentedViewController(); }));
        shots.picture(QStringLiteral("position-close-sheet-tall"));
        bvtest::tapOn(shots.sim.window.get(), sheet->infoButton());
        auto* guide = shots.presented<BVCloseGuideViewController>(sheet);
        ASSERT_NE(guide, nullptr);
        shots.picture(QStringLiteral("position-close-guide"));
        shots.settle(700);
        shots.picture(QStringLiteral("position-close-guide-later"));
        bvtest::tapOn(shots.sim.window.get(), guide->nextButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return !sheet->presentedViewController(); }));
        bvtest::tapOn(shots.sim.window.get(), sheet->closeButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->presentedViewController(); }));

        detail->showDelivered(number);
        auto* notice = shots.presented<BVPositionDeliveredViewController>(detail);
        ASSERT_NE(notice, nullptr);
        shots.picture(QStringLiteral("position-closed-notice"));
        dismissPanModal(notice, false);
        shots.settle();

        // The celebration, with its animation over the top of the window at two moments.
        auto* profit = new BVClosePositionProfitViewController;
        presentPanModal(detail, profit);
        shots.picture(QStringLiteral("position-profit"));
        shots.settle(900);
        shots.picture(QStringLiteral("position-profit-later"));
        profit->cancelButtonAction();
        ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->presentedViewController(); }));

        // Back on the tab: the group sheet, the close-all alert and the banners.
        shots.navigation()->popToRootViewController(false);
        shots.settle();
        auto* group = new BVCloseGroupAlertViewController;
        group->model = sim.positions.positionList().value().first();
        presentPanModal(sim.tab, group);
        shots.picture(QStringLiteral("group-close-sheet"));
        EXPECT_EQ(group->stateSwitch()->bounds().size(), group->stateSwitch()->intrinsicContentSize());
        dismissPanModal(group, false);
        shots.settle();
        sim.tab->oneClickCloseButtonAction();
        shots.picture(QStringLiteral("close-all-alert"));
        BVAlertView::hideAlert();
        BVShowTradeMessage::showCloseSuccess({QStringLiteral("0.50 Lots"), QStringLiteral("+1,234.56"), QStringLiteral("EUR/USD")});
        shots.picture(QStringLiteral("close-banner"));
        BVShowTradeMessage::showCloseAllSuccess({{QStringLiteral("0.5"), QStringLiteral("Lots"), QStringLiteral("+12.30"), QStringLiteral("Gold")},
                                                 {QStringLiteral("1"), QStringLiteral("Lots"), QStringLiteral("-3.00"), QStringLiteral("EUR/USD")},
                                                 {QStringLiteral("2.5"), QStringLiteral("Lots"), QStringLiteral("+0.75"), QStringLiteral("GBP/USD")}});
        shots.picture(QStringLiteral("close-all-banner"));

        // A closed order's history detail.
        const auto history = sim.server->book().history(sim.userId, QStringLiteral("1"));
        ASSERT_FALSE(history.isEmpty());
        auto* closed = new BVPSHistoryDetailViewController;
        closed->setOrdersn(history.first().ordersn);
        shots.navigation()->pushViewController(closed, false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return closed->rows().size() == 13; }));
        shots.picture(QStringLiteral("history-detail"));
        BVWebSocketManager::shared().socketManager()->disconnect();
    }
}
