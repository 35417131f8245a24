/*
 * Declares a half-height sheet that serves as data source, delegate and cell delegate of its own
 * table. The view model's output fills m_list, and the table methods read from it. The overrides
 * for dragging keep the sheet in place, so a drag neither moves nor dismisses it.
 */
#pragma once

#include "base/screen/BVBaseViewController.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/PublishSubject.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/lists/BVAlertRows.h"

#include <optional>

class BVAlertsListViewModel;
namespace kit {
class Label;
class TableView;
} // namespace kit

// The sheet of one instrument's price alerts, each with its delete control behind a confirmation.
class BVAlertsListViewController : public BVBaseViewController<BVAlertsListViewModel>,
                                   public BVPanModalPresentable,
                                   public kit::TableViewDataSource,
                                   public kit::TableViewDelegate,
                                   public BVAlertsListTableViewCellDelegate {
    Q_OBJECT
public:
    explicit BVAlertsListViewController(std::optional<BVAlertServices> services = std::nullopt, QObject* parent = nullptr);
    ~BVAlertsListViewController() override;

    // Read once, when the view loads; nullopt and an empty string both ask for all alerts.
    std::optional<QString> futuresId;
    kit::TableView* tableView() const { return m_list.table; }
    const QList<BVAlertsListModel>& rows() const { return m_list.rows; }

    BVPanModalFormHeight longForm() const override;
    kit::ScrollView* trackedScrollView() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }  // the sheet stands still under a drag
    bool anchorsAtLongForm() const override { return true; }

    // The section is ignored, so the count fits a table with a single section.
    int numberOfRows(kit::TableView*, int) override { return int(m_list.rows.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override;
    kit::View* viewForHeader(kit::TableView*, int) override;
    void deleteButtonTapped(int index) override;

protected:
    void viewDidLoad() override;

private:
    void bindViewModel();
    kit::Label* m_titleLabel = nullptr;
    // Carries the instrument id to the view model and keeps no value itself.
    rx::PublishSubject<QString> m_getData;
    // Holds the rows together with the table and its empty state; the table is given a pointer to
    // that empty state, so both belong to the sheet's lifetime.
    BVAlertRows<BVAlertsListModel> m_list;
};
