#pragma once

#include "base/screen/BVBaseViewController.h"

#include <QString>
#include <memory>

class BVEntrustOrderDetailBottomView;
class BVEntrustOrderDetailHeaderView;
class BVEntrustOrderDetailViewModel;
class BVDetailRowsView;
class BVOrderDetailNavigationBar;
struct BVPositionsServices;

// One pending order, opened by "bv://pending/order/detail?a=<order number>": the bar with the
// instrument, the chart with the pending-price line and the panel, six rows, and "修改" and "撤销".
// A cancellation leaves the screen; an order filled while the screen shows offers its position.
class BVEntrustOrderDetailViewController : public BVBaseViewControllerCore {
    Q_OBJECT
    Q_PROPERTY(QString ordersn READ ordersn WRITE setOrdersn)
public:
    explicit BVEntrustOrderDetailViewController(QObject* parent = nullptr);
    explicit BVEntrustOrderDetailViewController(const BVPositionsServices& services, QObject* parent = nullptr);
    ~BVEntrustOrderDetailViewController() override;

    QString ordersn() const;
    void setOrdersn(const QString& ordersn);

    BVEntrustOrderDetailViewModel* viewModel() const;
    BVOrderDetailNavigationBar* navBar() const;
    BVEntrustOrderDetailHeaderView* headerView() const;
    BVDetailRowsView* rowsView() const;
    BVEntrustOrderDetailBottomView* bottomView() const;

    // The order filled: back to the screen below this one, then, for the details, the position.
    void leaveAfterFill(const QString& ordersn, bool openPosition);

protected:
    void viewDidLoad() override;
    // A failed order load shows the base error view; its retry reloads the order.
    BVBaseViewModel& baseViewModel() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    void bindViewModel();
    std::unique_ptr<Private> d;
};
