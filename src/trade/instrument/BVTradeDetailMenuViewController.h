#pragma once

#include "foundation/BVProductModel.h"
#include "kit/controller/ViewController.h"

#include <QStringList>
#include <memory>

namespace kit {
class Button;
class ScrollView;
class TableView;
} // namespace kit
class BVTradeMenuHeaderView;
class BVTradeDetailTabStrip;
class BVTradeDetailMenuViewModel;

// The instrument page's side menu: a search box with the switch button beside it, a tab per
// list (the watchlist first when signed in, then the categories after the first), a page per tab,
// and the search results over tabs and pages while the box holds text (the instrument search's
// answers for the typed text). A pick anywhere posts "productDetailSwitch".
class BVTradeDetailMenuViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVTradeDetailMenuViewController(std::shared_ptr<BVTradeDetailMenuViewModel> viewModel = {}, QObject* parent = nullptr);
    ~BVTradeDetailMenuViewController() override;

    QString prono;

    BVTradeMenuHeaderView* searchView();
    kit::Button* switchButton();
    BVTradeDetailTabStrip* segmentedView();
    kit::ScrollView* listContainerView();
    kit::TableView* searchTableView();
    BVTradeDetailMenuViewModel& viewModel() const;
    const QList<BVProductModel>& searchResults() const;
    void chooseSearchResult(int row);
    QStringList titles();
    // The page of a tab, made on first use.
    kit::ViewController* listAt(int index);

    // Reloads the search results and tells every list which instrument is on the page.
    void refreshCurrentInstrument();
    void selectTab(int index);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The menu's tab titles: the category names with the first one replaced by the watchlist when
// signed in, left out when signed out.
QStringList detailMenuTitles(const QStringList& categoryNames, bool loggedIn);
