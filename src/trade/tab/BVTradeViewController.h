#pragma once

#include "base/screen/BaseViewController.h"
#include "foundation/screens/BVSharedScreenNames.h"
#include "foundation/screens/BVShellScreenNames.h"

#include <QPointer>
#include <memory>

namespace kit {
enum class Appearance;
}

class BVLazyPages;
class BVPagingListView;
class BVTradeNavigationBar;

// The trade tab: the titles "自选", "市场", "AI策略" over three pages (the watchlist, the market
// page and the strategies page). It opens on the watchlist for a logged-in user or the
// "favorite" quick action, else on the market page. On its first appearance it starts the trade
// tab's popup chain; when the trade tab is the launch tab it places the account switcher panel on
// the key window. Both belong to other areas and are made by name (BVScreenName::tradePopupChain,
// BVScreenName::tradeBalanceSelect); until they exist the chain is a console line and no panel shows.
class BVTradeViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVTradeViewController(QObject* parent = nullptr);
    ~BVTradeViewController() override;

    // The page to open on.
    static int defaultPage(bool loggedIn, const QString& shortcutType);
    BVPagingListView* pagingView() const { return m_pagingView; }
    BVTradeNavigationBar* navBar() const { return m_navBar; }
    kit::ViewController* page(int index);
    bool isShowAdPopup() const { return m_isShowAdPopup; }
    // The account switcher panel, when made.
    QObject* selectView() const { return m_selectView; }
    // The look the screen asks for since the last theme change (Unspecified before any).
    kit::Appearance overrideUserInterfaceStyle() const { return m_interfaceStyle; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void placeSelectView();
    bool m_isShowAdPopup = false;
    kit::Appearance m_interfaceStyle{};  // Unspecified
    QPointer<QObject> m_selectView;
    BVTradeNavigationBar* m_navBar = nullptr;
    BVPagingListView* m_pagingView = nullptr;
    std::unique_ptr<BVLazyPages> m_pages;
};
