#pragma once

#include "kit/controller/TabBarController.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "rx/PublishRelay.h"
#include "rx/Unit.h"

#include <QPointer>
#include <memory>

class BVCustomTabBar;
class BVTabBarViewModel;

// The root of the window once start-up is over: the four tabs (Home, Trade, Positions, Me), each a
// navigation stack around the tab's root screen, with the floating tab bar on phones with a home
// indicator and the flat bar elsewhere. It registers the stored defaults, resets the indicator
// order after an update, opens the launch quick action and a pending route, turns tab taps into
// haptics or a back-to-top event, flips the masking of amounts when the phone lies face down,
// keeps the tab marks and asks for consent to changed legal statements (declining signs out).
class BVDeviceStore;

class BVTabBarViewController : public kit::TabBarController, public kit::TabBarControllerDelegate {
    Q_OBJECT
public:
    // Screens the tabs show while their areas have not registered them: a themed page with the
    // tab's title. The sign-out requests go through `viewModel` (a default one when null).
    explicit BVTabBarViewController(std::shared_ptr<BVTabBarViewModel> viewModel = nullptr, QObject* parent = nullptr);
    ~BVTabBarViewController() override;

    // The tab bar controller at the key window's root, or null.
    static BVTabBarViewController* current();

    // Programmatic selection: the floating bar follows, nothing is reported, the last user choice
    // stays. Selection through the kit class's own setter behaves the same.
    void setSelectedIndex(int index);

    BVCustomTabBar* customTabBar() const { return m_customTabBar; }
    // The Positions tab's root screen (not its navigation controller).
    kit::ViewController* positionVC() const { return m_positionVC; }
    int lastSelectIndex() const { return m_lastSelectIndex; }
    bool isShowingStatementPopup() const { return m_isShowingStatementPopup; }

    // A tab chosen by the user, on either bar: re-tap, haptic, statement check.
    void tabSelected(int index);
    // Asks for the sign-out (declining the statements); the local session always ends.
    void requestLogout();

    // Turning the device screen down flips the balances' secret mode while secure mode is on and a
    // user is signed in. The shared device store drives it unless a test hands in its own store.
    void observeScreenDown(const BVDeviceStore& device);

    // kit::TabBarControllerDelegate: a tap on the flat bar.
    void didSelect(kit::TabBarController* controller, kit::ViewController* selected) override;

    // The theme the app shows: one given for the run, else the system's look while the theme
    // follows it (where the system says nothing, the stored choice), else the stored choice. The
    // app sets it before its first screen is made; the tab bar applies it again as it loads.
    static int themeIndexInForce();

protected:
    void viewDidLoad() override;

private:
    void buildTabs(bool floating);
    void observeHomeItemStyle();
    void setupCustomTabBar();
    void applyDisplaySettings();
    void applyTabBarAppearance();
    void bindViewModel();
    void bindMarks();
    void updatePositionsBadge(int total);
    void updateMeTabDot(bool visible);
    void faceDownFlip();
    bool openQuickAction();
    void openPendingRoute();
    void showStatementPopupIfNeeded();
    void handleLogoutSuccess();

    std::shared_ptr<BVTabBarViewModel> m_viewModel;
    rx::PublishRelay<rx::Unit> m_logoutTrigger;
    BVCustomTabBar* m_customTabBar = nullptr;
    QPointer<kit::ViewController> m_positionVC;
    int m_lastSelectIndex = 0;
    bool m_isShowingStatementPopup = false;
    rx::DisposeBag m_bag;
    rx::DisposeBag m_screenDownBag;
};
