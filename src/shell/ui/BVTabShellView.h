#pragma once

#include "kit/View.h"
#include "rx/Observable.h"
#include "rx/DisposeBag.h"
#include "rx/PublishRelay.h"
#include "rx/Unit.h"

#include <QList>
#include <memory>

class BVCustomTabBar;
class BVTabBarViewModel;

// The root of the window once start-up is over: the four tabs (Home, Trade, Positions, Me) with
// the tab bar, the tab marks, the launch tab, the launch quick action and the pending route, the
// face-down masking flip and the sign-out of a declined statement.
class BVTabShellView : public kit::View {
    Q_OBJECT
public:
    explicit BVTabShellView(QWidget* parent = nullptr);
    ~BVTabShellView() override;

    int selectedIndex() const { return m_selectedIndex; }
    // Programmatic selection: the bar follows, nothing is reported, `lastSelectIndex` stays.
    void setSelectedIndex(int index);
    // The page (standing in for the tab's navigation controller) at `index`; null out of range.
    QObject* page(int index) const;
    BVCustomTabBar* tabBar() const { return m_tabBar; }
    int lastSelectIndex() const { return m_lastSelectIndex; }

    // A tab chosen by the user: re-tap, haptic, statement check.
    void userSelected(int index);
    // Signs the user out (the decline of a statement); the local session always ends.
    void logout();

protected:
    void layoutSubviews() override;

private:
    void buildTabs();
    void bindStore();
    void openLaunchRoutes();
    void showStatementPopupIfNeeded();
    void handleLogoutSuccess();
    void faceDownFlip();

    QList<kit::View*> m_pages;
    BVCustomTabBar* m_tabBar = nullptr;
    int m_selectedIndex = 0;
    int m_lastSelectIndex = 0;
    bool m_isShowingStatementPopup = false;
    std::unique_ptr<BVTabBarViewModel> m_viewModel;
    rx::PublishRelay<rx::Unit> m_logoutTrigger;
    rx::DisposeBag m_bag;
};
