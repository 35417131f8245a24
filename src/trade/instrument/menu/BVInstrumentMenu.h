#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "kit/controller/ViewController.h"
#include "sys/Event.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace kit {
class Button;
class ScrollView;
class TableView;
class View;
} // namespace kit
class BVProductListViewController;
class BVTradeDetailMenuViewModel;
class BVTradeDetailOptionalViewController;
class BVTradeDetailTabStrip;
struct BVInstrumentPick;
class BVTradeMenuHeaderView;

// What tells one instrument menu from another: the portrait page's side menu and the landscape
// chart's panel run on one engine, BVInstrumentMenu, and differ only in these and in their layout.
struct BVInstrumentMenuTable {
    // Posted when a search result is picked.
    sys::Event<BVInstrumentPick> pickNotification;
    // Gives the switch button beside the search box its image (and touch area).
    void (*dressSwitchButton)(kit::Button* button);
    // The pages of the tabs: the watchlist, and the list of one category.
    BVTradeDetailOptionalViewController* (*makeWatchlistPage)();
    BVProductListViewController* (*makeCategoryPage)();
};

// An instrument menu: a search box with a button beside it, a tab per list (the watchlist first
// when signed in, then the categories after the first), a page per tab, made on first use and
// kept, and the search results over tabs and pages while the box holds text. Signing in puts the
// watchlist tab first and makes the pages again. A subclass gives the table and lays the parts
// out.
class BVInstrumentMenu : public kit::ViewController {
    Q_OBJECT
public:
    ~BVInstrumentMenu() override;

    QString productCode;

    BVTradeMenuHeaderView* searchView();
    kit::Button* switchButton();
    BVTradeDetailTabStrip* segmentedView();
    kit::ScrollView* listContainerView();
    kit::TableView* searchTableView();
    BVTradeDetailMenuViewModel& viewModel() const;
    const QList<BVProductModel>& searchResults() const;
    void chooseSearchResult(int row);
    QStringList titles();
    // The page of a tab, made on first use and kept.
    kit::ViewController* listAt(int index);
    void selectTab(int index);

    // Each opening: the results marked again and every list told which instrument is on screen.
    void refreshCurrentInstrument();

protected:
    BVInstrumentMenu(const BVInstrumentMenuTable& table, std::shared_ptr<BVTradeDetailMenuViewModel> viewModel, QObject* parent);

    // The hairline under the tabs.
    kit::View* lineView() const;
    // Frames the pages made so far inside the pager, each `page` large.
    void layoutPages(const QSizeF& page);

    void viewDidLoad() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The menu's tab titles: the category names with the first one replaced by the watchlist when
// signed in, left out when signed out.
QStringList detailMenuTitles(const QStringList& categoryNames, bool loggedIn);
