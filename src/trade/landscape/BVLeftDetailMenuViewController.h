#pragma once

#include "kit/Geometry.h"
#include "trade/instrument/menu/BVInstrumentMenu.h"

#include <memory>

class BVTradeDetailMenuViewModel;

// The search box of the landscape instrument menu: the typed text, settled for 300 ms.
using BVKLineLeftMenuSearchView = BVTradeMenuHeaderView;

// The panel of the landscape chart's instrument menu (BVInstrumentMenu): the content starts after
// the notch side, the close button sits beside the search box, and every pick posts
// "sideProductDetailSwitch".
class BVLeftDetailMenuViewController : public BVInstrumentMenu {
    Q_OBJECT
public:
    explicit BVLeftDetailMenuViewController(std::shared_ptr<BVTradeDetailMenuViewModel> viewModel = {}, QObject* parent = nullptr);

    kit::TableView* tableView() { return searchTableView(); }

    // The results' ground beside the notch, shown with the results.
    kit::View* searchUnderlay() const { return m_searchUnderlay; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    kit::View* m_searchUnderlay = nullptr;
    double m_leading = 0;
    kit::Insets m_notchInsets{-1, -1, -1, -1};
};

// The leading offset of the menu's content for the panel's safe-area insets: the left inset when
// the notch is on the left, 34 when it is on the right, else `plain`.
double leftMenuContentLeading(double leftInset, double rightInset, double plain);
