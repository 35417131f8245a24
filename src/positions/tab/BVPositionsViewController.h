#pragma once

#include "base/screen/BaseViewController.h"

#include <memory>

class BVPagingListView;
class BVPositionsNavigationBar;
class BVPositionsViewModel;
class BVPositionUnloggedView;
class BVPositionUnverifiedView;
class BVPositionUserChangeView;
class BVPSHeaderView;
class BVPSHistoryViewController;
class BVPSPositionsViewController;
class BVTradeBalanceSelectView;
class BVRefreshHeader;
struct BVPositionsServices;
namespace kit {
enum class Appearance;
class Button;
class ViewController;
} // namespace kit

// The positions tab: its bar with the account switch, the funds card, the segment titles ("持仓",
// "挂单", "历史") with their counts and the close-all button, and one list page per segment. Covers
// show while nobody is signed in (over everything) and for a real account whose identity is not
// verified (under the bar, so the user can switch to the demo account).
class BVPositionsViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVPositionsViewController(QObject* parent = nullptr);
    explicit BVPositionsViewController(const BVPositionsServices& services, QObject* parent = nullptr);
    ~BVPositionsViewController() override;

    BVPositionsNavigationBar* navBar() const;
    BVPSHeaderView* headerView() const;
    BVPagingListView* pagingView() const;
    kit::Button* oneClickCloseButton() const;
    BVPositionUnverifiedView* unverifiedView() const;
    BVPositionUnloggedView* unloggedView() const;
    BVPositionUserChangeView* selectView() const;
    // The funds drop-down, placed when the positions tab is the launch tab.
    BVTradeBalanceSelectView* billSelectView() const;
    // The look the screen asks for since the last theme change (Unspecified before any).
    kit::Appearance overrideUserInterfaceStyle() const;
    BVPSPositionsViewController* positionsPage() const;
    BVPositionsViewModel* viewModel() const;
    BVRefreshHeader* refreshHeader() const;

    // Selects a segment as a tap on its title does.
    void selectSegment(int index);
    // The user confirmed closing every open order.
    void confirmCloseAll();
    // Pull-to-refresh, as the list's header starts it.
    void beginRefresh();
    void oneClickCloseButtonAction();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    void setupUI();
    void attachHistory(BVPSHistoryViewController* history);
    void attachRefresh(kit::ViewController* page);
    void endRefreshing();
    void placeSelectView();
    void bindViewModel();
    std::unique_ptr<Private> d;
};
