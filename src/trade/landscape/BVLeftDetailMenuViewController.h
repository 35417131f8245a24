#pragma once

#include "foundation/BVProductModel.h"
#include "kit/controller/ViewController.h"
#include "trade/instrument/BVTradeDetailMenuViewModel.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace kit {
class Button;
class ScrollView;
class TableView;
class View;
} // namespace kit
class BVTradeMenuHeaderView;
class BVTradeDetailTabStrip;

// The search box of the landscape instrument menu: the typed text, settled for 300 ms.
using BVKLineLeftMenuSearchView = BVTradeMenuHeaderView;

// The panel of the landscape chart's instrument menu: a search box with the close button beside
// it, a tab per list (the watchlist first when signed in, then the categories after the first),
// a page per tab, and the search results over tabs and pages while the box holds text. Every pick
// posts "sideProductDetailSwitch".
class BVLeftDetailMenuViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVLeftDetailMenuViewController(std::shared_ptr<BVTradeDetailMenuViewModel> viewModel = {}, QObject* parent = nullptr);
    ~BVLeftDetailMenuViewController() override;

    QString prono;

    BVKLineLeftMenuSearchView* searchView();
    kit::Button* switchButton();
    BVTradeDetailTabStrip* segmentedView();
    kit::ScrollView* listContainerView();
    kit::TableView* tableView();
    QStringList titles();
    // The page of a tab, made on first use and kept.
    kit::ViewController* listAt(int index);
    void selectTab(int index);
    const QList<BVProductModel>& searchResults() const;
    void chooseSearchResult(int row);
    // Where the content starts from the panel's leading edge, after the notch side.
    double contentLeading() const;

    // Each opening: the instrument on screen, the results marked again, the pages told.
    void refreshCurrentInstrument();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The leading offset of the menu's content for the panel's safe-area insets: the left inset when
// the notch is on the left, 34 when it is on the right, else `plain`.
double leftMenuContentLeading(double leftInset, double rightInset, double plain);
