/*
 * Declares the screen for one finished order, which is its own table data source, table delegate
 * and cell delegate. A caller sets the order number, and shouldPop if needed, before the view
 * loads; loading the view then binds the view model and starts the request. The getters expose
 * state that is filled in later, as results arrive.
 */
#pragma once

#include "base/screen/BVBaseViewController.h"
#include "kit/View.h"
#include "kit/list/TableViewDataSource.h"
#include "positions/detail/BVPositionDetailCell.h"
#include "foundation/models/trade/BVPLExplainModel.h"
#include "base/instrument/BVTradeDetailLayout.h"
#include "positions/history/BVHistoryOrderCancelContentView.h"
#include "positions/history/BVPSHistoryCashCell.h"
#include "positions/history/BVPSHistoryDetailContentView.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

class BVPositionLeverView;
class BVPositionTypeStateView;
class BVPSHistoryDetailViewModel;
class BVOrderDetailNavigationBar;
struct BVPositionsServices;
struct BVPSPositionItemModel;
namespace kit {
class Button;
class ImageView;
class Label;
class TableView;
} // namespace kit

// One closed position or cancelled order, opened by "bv://position/history/detail?a=<number>".
class BVPSHistoryDetailViewController : public BVBaseViewControllerCore,
                                        public kit::TableViewDataSource,
                                        public kit::TableViewDelegate,
                                        public BVPositionDetailCellDelegate {
    Q_OBJECT
    Q_PROPERTY(QString ordersn READ ordersn WRITE setOrdersn)
    Q_PROPERTY(bool shouldPop READ popsBelowDetail WRITE setShouldPop)
public:
    explicit BVPSHistoryDetailViewController(QObject* parent = nullptr);
    // Takes the services the view model sends its requests through; the other constructor passes
    // the live ones.
    explicit BVPSHistoryDetailViewController(const BVPositionsServices& services, QObject* parent = nullptr);
    ~BVPSHistoryDetailViewController() override;

    QString ordersn() const;
    // Has no effect on loading once the view has loaded, because the number is handed over at that
    // point.
    void setOrdersn(const QString& ordersn);
    // Opened over a position detail that closed meanwhile: leaving returns below that detail.
    bool popsBelowDetail() const;
    void setShouldPop(bool on);
    // False until a cancelled order has been delivered.
    bool isCancel() const;
    const QList<BVTradeSuccessModel>& rows() const;
    // Empty until a closed order has loaded; a cancelled one does not fill it.
    const QList<BVPLExplainModel>& pLModel() const;
    BVOrderDetailNavigationBar* navBar() const;
    BVPSHistoryDetailContentView* contentView() const;
    BVHistoryOrderCancelContentView* cancelContentView() const;
    kit::TableView* listTableView() const;
    BVPSHistoryDetailViewModel* viewModel() const;

    int numberOfRows(kit::TableView*, int) override;
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    // Opens the explanation sheet of the gross profit.
    void positionDetailCellDidTapInfo() override;

protected:
    void viewDidLoad() override;
    // Also called directly by this class when the card's content or kind changes, so it must stay
    // repeatable.
    void viewDidLayoutSubviews() override;
    // A failed load shows the base error view; its retry reloads the order.
    BVBaseViewModel& baseViewModel() override;

private:
    // Shows the card that fits isCancel and lays the header out again.
    void showHeader();
    void leave(bool animated);
    struct Private;
    std::unique_ptr<Private> d;
};
