// The deposit page's fixture: the verified user signed in on the simulated broker, the page in a window
// on paced time, and taps on its views, cards and sheets as the user makes them.
#pragma once

#include "account/checkout/BVBankCheckoutContentView.h"
#include "account/checkout/BVBankCheckoutTopView.h"
#include "account/checkout/BVBankCheckoutViewController.h"
#include "account/checkout/BVBankCountDownView.h"
#include "account/checkout/BVCryptoCheckoutSaveViewController.h"
#include "account/checkout/BVCryptoCheckoutViewController.h"
#include "account/checkout/BVCryptoCheckoutViews.h"
#include "account/checkout/BVCheckoutSheets.h"
#include "account/checkout/BVCheckoutViewController.h"
#include "account/checkout/BVCryptoSchemesViewController.h"
#include "account/checkout/BVMainDepositViewController.h"
#include "base/share/BVQRCodeView.h"
#include "account/deposit/BVDepositCouponViewController.h"
#include "account/deposit/BVDepositItemCell.h"
#include "account/deposit/BVDepositPanelButton.h"
#include "account/deposit/BVDepositPanelView.h"
#include "base/money/BVDepositPanelValueView.h"
#include "account/deposit/BVDepositViewController.h"
#include "account/records/detail/BVDepositRecordDetailViewController.h"
#include "account/records/BVRecordScreens.h"
#include "foundation/routing/BVRouteScreens.h"
#include "base/alert/BVAlertView.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/progress/BVHeldNoticeView.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "account/palette/AccountPalette.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/text/Label.h"
#include "kit/text/AttributedText.h"
#include "kit/collection/CollectionView.h"
#include "kit/app/Application.h"
#include "kit/app/OutsideApps.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "account/kyc/BVVerificationStatusViewController.h"
#include "account/deposit/BVDepositRealView.h"
#include "base/refresh/BVRefreshHeader.h"
#include "kit/controller/NavigationController.h"
#include "kit/media/ImagePickerController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "support/Looks.h"
#include "support/PacedTime.h"
#include "support/QrReader.h"
#include "support/RunningSimulator.h"
#include "support/StoredToken.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/BVServiceLog.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/PhotoLibrary.h"
#include "foundation/palette/TextColors.h"
#include "account/keys/BVAccountNotificationNames.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace bvtest {

// Test fixture whose constructor and destructor bracket app-wide state: the base URLs, the API
// manager's scheduler, the stored token and the service log are shared, so two of these alive at
// once would overwrite each other's settings. The tap helpers wait on conditions with waitUntil
// and let animations pass with time.settle. Those returning bool report a failed step to the
// caller instead of asserting.
struct DepositOnSimulator {
    // Declared first and so destroyed last: the server and the window go while the clock still
    // exists.
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator({.seedBooks = false});
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    // A QPointer, so it reads null once the controller is deleted instead of dangling.
    QPointer<BVDepositViewController> page;
    QString userId;  // of the user signed in

    explicit DepositOnSimulator(const kit::DeviceProfile& device = kit::DeviceProfile::phone(), const QString& language = QStringLiteral("en")) {
        // The address and the scheduler are set before the page exists, so its first requests
        // already go to this server on the paced clock.
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        // Signs in on the server's state directly, without going through the app's login screen.
        const auto token = server->state().login(QStringLiteral("verified@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
        storeToken(token.value_or(QString()));
        userId = server->state().userIdForToken(token.value_or(QString())).value_or(QString());
        // Cleared before the page is created, so what a test reads from the log comes from this
        // page's run.
        BVServiceLog::clear();
        page = new BVDepositViewController;
        window = std::make_unique<kit::Window>(device);
        window->setLanguage(language);
        navigation = new kit::NavigationController(page);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    ~DepositOnSimulator() {
        // The window goes first, while the server, the address and the scheduler its views may use
        // are still in place. The shared settings are withdrawn only after that.
        window.reset();
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        storeToken(QVariant());
        // Delivers the pending deleteLater calls now; otherwise those objects would live on into
        // the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Taps the view's centre, scrolled into sight first when it lies in a scroll view.
    void tap(kit::View* view) {
        // Only the nearest enclosing scroll view is moved; the loop stops there. With none among
        // the ancestors, the tap lands where the view already is.
        for (QWidget* up = view->parentWidget(); up; up = up->parentWidget())
            if (auto* scroll = qobject_cast<kit::ScrollView*>(up)) {
                // Adding contentOffset turns a position in the visible area into one in the
                // content: a view seen at y 300 with the content scrolled by 200 lies at 500. The
                // scroll is not animated, so the view is in place before the tap.
                scroll->scrollRectToVisible(view->convertRect(view->bounds(), scroll).translated(scroll->contentOffset()), false);
                window->layoutIfNeeded();
                break;
            }
        bvtest::tapOn(window.get(), view);
    }
    BVDepositItemCell* presetTile(int item) const {
        // Item counts from 0: in these tests 0 is the 50 preset and 1 the 100 preset. The result
        // can be null when the collection view has no cell for the item.
        return static_cast<BVDepositItemCell*>(page->panelView()->collectionView()->cellForItem(kit::IndexPath::forItem(item, 0)));
    }
    // Saves a photo into the album and chooses it through the checkout's add tile and the picker.
    [[nodiscard]] bool choosePhoto(BVCheckoutContentView* body, const QImage& photo) {
        if (!sys::PhotoLibrary::save(photo)) return false;
        tap(body->addButton());
        kit::ImagePickerController* picker = nullptr;
        if (!bvtest::waitUntil([&] {
                picker = qobject_cast<kit::ImagePickerController*>(kit::topViewController(navigation));
                return picker && !picker->paths().isEmpty();
            }))
            return false;
        time.settle(600);
        // The last tile is taken for the photo just saved: with three paths, index 2.
        tap(picker->photoTile(int(picker->paths().size()) - 1));
        if (!bvtest::waitUntil([&] { return !picker->previewView()->isHidden(); })) return false;
        tap(picker->previewDoneButton());
        // Success means the checkout body holds an image, not merely that the picker was
        // dismissed.
        return bvtest::waitUntil([&] { return body->selectImage.value().has_value(); });
    }
    // The sheet on top of the page, over however many sheets below it.
    kit::ViewController* topSheet() const {
        // Null when no sheet is presented, which is how tests wait for the last one to close.
        kit::ViewController* top = navigation->presentedViewController();
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return top;
    }
    // Taps the card whose text starts with `title` in the sheet on top, as the user would, after
    // scrolling it into view.
    [[nodiscard]] bool tapCard(const QString& title, kit::ViewController** tappedIn = nullptr) {
        kit::CollectionView* list = nullptr;
        if (!bvtest::waitUntil([&] {
                kit::ViewController* top = topSheet();
                // Looked up afresh on each poll, since the sheet may still be arriving. The
                // isViewLoaded check keeps the poll from touching a view that is not loaded yet.
                list = top && top->isViewLoaded() ? top->view()->findChild<kit::CollectionView*>() : nullptr;
                return list && list->numberOfItems(0) > 0;
            }))
            return false;
        time.settle(500);  // the sheet has come up
        for (int item = 0; item < list->numberOfItems(0); ++item) {
            const kit::IndexPath path = kit::IndexPath::forItem(item, 0);
            kit::CollectionViewCell* cell = list->cellForItem(path);
            // A card out of sight may have no cell, so it is scrolled to the middle and asked for
            // again; if there is still none, it is skipped.
            if (!cell) {
                list->scrollToItem(path, kit::CollectionScrollPosition::CenteredVertically, false);
                time.settle(600);
                cell = list->cellForItem(path);
            }
            if (!cell) continue;
            for (kit::Label* label : cell->findChildren<kit::Label*>())
                if (label->text().startsWith(title)) {
                    // Noted before the tap, because the tap may close this sheet or put another
                    // over it.
                    if (tappedIn) *tappedIn = topSheet();
                    tap(cell);
                    time.settle(600);
                    return true;
                }
        }
        return false;
    }
    // Taps that card and expects the sheet on top to change (it closed, or another came over it).
    [[nodiscard]] bool choose(const QString& title) {
        kit::ViewController* shown = nullptr;
        // The wait runs only after a successful tap, so shown is set by then. It is compared and
        // never dereferenced, so a closed sheet does no harm. A card that leaves its sheet open,
        // such as a voucher being marked, needs tapCard instead, as this wait would fail.
        const bool ok = tapCard(title, &shown) && bvtest::waitUntil([&] { return topSheet() != shown; });
        return ok;
    }
};

} // namespace bvtest
