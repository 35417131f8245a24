#pragma once

#include "foundation/models/trade/BVPSPositionModel.h"
#include "positions/closing/BVCloseSheetViewController.h"

#include <memory>
#include <optional>

class BVCloseGroupAlertViewModel;
struct BVPositionsServices;

// The confirmation of closing every order of one instrument in one direction. The opener sets
// `model`, or names the group by instrument and direction (as a route does), which the sheet then
// finds among the store's open positions.
class BVCloseGroupAlertViewController : public BVCloseSheetViewController {
    Q_OBJECT
    Q_PROPERTY(QString futureId READ futureId WRITE setFutureId)
    Q_PROPERTY(QString orderType READ orderType WRITE setOrderType)
public:
    explicit BVCloseGroupAlertViewController(QObject* parent = nullptr);
    explicit BVCloseGroupAlertViewController(const BVPositionsServices& services, QObject* parent = nullptr);
    ~BVCloseGroupAlertViewController() override;

    std::optional<BVPSPositionModel> model;

    QString futureId() const { return m_futureId; }
    void setFutureId(const QString& id) { m_futureId = id; }
    QString orderType() const { return m_orderType; }
    void setOrderType(const QString& type) { m_orderType = type; }

protected:
    void bindViewModel() override;

private:
    QString m_futureId;
    QString m_orderType;
    std::unique_ptr<BVCloseGroupAlertViewModel> m_viewModel;
};
