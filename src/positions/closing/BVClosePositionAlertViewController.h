#pragma once

#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "positions/closing/BVCloseSheetViewController.h"

#include <memory>
#include <optional>

class BVClosePositionAlertViewModel;
struct BVPositionsServices;

// The confirmation of one order's close. The opener sets `model`, or names the order by its number
// (`ordersn`, as a route does), which the sheet then finds among the store's open positions.
class BVClosePositionAlertViewController : public BVCloseSheetViewController {
    Q_OBJECT
    Q_PROPERTY(QString ordersn READ ordersn WRITE setOrdersn)
public:
    explicit BVClosePositionAlertViewController(QObject* parent = nullptr);
    explicit BVClosePositionAlertViewController(const BVPositionsServices& services, QObject* parent = nullptr);
    ~BVClosePositionAlertViewController() override;

    std::optional<BVPSPositionItemModel> model;

    QString ordersn() const { return m_ordersn; }
    void setOrdersn(const QString& ordersn) { m_ordersn = ordersn; }

protected:
    void bindViewModel() override;

private:
    QString m_ordersn;
    std::unique_ptr<BVClosePositionAlertViewModel> m_viewModel;
};
