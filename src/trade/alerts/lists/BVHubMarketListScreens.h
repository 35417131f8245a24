/*
 * Declares the hub's price tab and watch tab, two screens of the same shape that are their own
 * table data source, table delegate and row delegate. Each keeps its table and rows in one
 * BVAlertRows, from which the accessors and the row count read directly. Rows report a delete tap
 * or a moved switch by index, and the screen passes that index on to its BVAlertRows.
 */
#pragma once

#include "base/screen/BVBaseViewController.h"
#include "kit/list/TableViewDataSource.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/lists/BVAlertRows.h"
#include "trade/alerts/lists/BVHubMarketMonitorModel.h"

#include <optional>

// Declared only by name to keep the view models' headers out of this one. The constructors and
// destructors are defined in the .cpp, which includes the full types.
class BVHubMarketMonitorViewModel;
class BVHubMarketPriceViewModel;
namespace kit {
class Label;
class Switch;
class TableView;
} // namespace kit

// The label kept in `slot`, made on first use: regular 12, the theme text colour at 0.6, the
// localised `key`.
kit::Label* lazyLocalizedLabelRegular12Dim(kit::Label*& slot, const QString& key);

// The hub's price tab: every price alert of the user; a row opens its instrument's price tab.
class BVHubMarketPriceViewController : public BVBaseViewController<BVHubMarketPriceViewModel>,
                                       public kit::TableViewDataSource,
                                       public kit::TableViewDelegate,
                                       public BVAlertsListTableViewCellDelegate {
    Q_OBJECT
public:
    // Passing services lets a caller choose what the tab's view model works with, as the hub does
    // for both tabs.
    explicit BVHubMarketPriceViewController(std::optional<BVAlertServices> services = std::nullopt, QObject* parent = nullptr);
    ~BVHubMarketPriceViewController() override;

    // Assigned while the view loads, so ask for it after viewDidLoad.
    kit::TableView* tableView() const { return m_list.table; }
    // A reference to the live list, not a snapshot: copy it if it must survive the next reload or
    // removal.
    const QList<BVAlertsListModel>& rows() const { return m_list.rows; }

    // The section is ignored, so the answer fits a table with a single section.
    int numberOfRows(kit::TableView*, int) override { return int(m_list.rows.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override;
    kit::View* viewForHeader(kit::TableView*, int) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;
    void deleteButtonTapped(int index) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    BVAlertRows<BVAlertsListModel> m_list;
};

// Implemented by the screen that shows the rows. The cell keeps a plain pointer to it, so the
// screen must stay alive for as long as its cells can report.
class BVHubMarketMonitorCellDelegate {
public:
    virtual ~BVHubMarketMonitorCellDelegate() = default;
    // `index` is the cell's tag at the moment the switch moved, and the screen uses it as a row
    // index.
    virtual void monitorSwitchChanged(int index) = 0;
};

// The hub's watch tab: every watched instrument; switching one off asks, then closes the watch.
class BVHubMarketMonitorViewController : public BVBaseViewController<BVHubMarketMonitorViewModel>,
                                         public kit::TableViewDataSource,
                                         public kit::TableViewDelegate,
                                         public BVHubMarketMonitorCellDelegate {
    Q_OBJECT
public:
    explicit BVHubMarketMonitorViewController(std::optional<BVAlertServices> services = std::nullopt, QObject* parent = nullptr);
    ~BVHubMarketMonitorViewController() override;

    // Like the price tab's, it is filled in by viewDidLoad.
    kit::TableView* tableView() const { return m_list.table; }
    const QList<BVHubMarketMonitorModel>& rows() const { return m_list.rows; }

    int numberOfRows(kit::TableView*, int) override { return int(m_list.rows.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override;
    kit::View* viewForHeader(kit::TableView*, int) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;
    void monitorSwitchChanged(int index) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    // Holds the table, the rows and the removals stream together, so the table callbacks and the
    // view model binding share one state.
    BVAlertRows<BVHubMarketMonitorModel> m_list;
};
