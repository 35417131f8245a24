#pragma once

#include "account/funds/BVFundsChangeDetailViewModel.h"
#include "base/screen/BVBaseViewController.h"

#include <QString>

class BVFundsChangeAmountView;
class BVFundsChangeDefaultView;
class BVFundsChangeOrderIdView;
class BVFundsChangeTopView;
class BVRefreshHeader;
namespace kit {
class ScrollView;
}

// One commission transfer as the funds change it made ("bv://account/commission/detail?a=<id>"):
// the order number with its copy button over a card of the description and amount, the type
// "佣金划转", the related order (a tap opens it), the balances before and after, the amount and the
// time. A pull reloads it; a failure shows the error view with its retry.
class BVCommissionDetailViewController : public BVBaseViewController<BVFundsChangeDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVCommissionDetailViewController(QObject* parent = nullptr);
    ~BVCommissionDetailViewController() override;

    QString id;  // set before the screen loads

    BVFundsChangeOrderIdView* orderIdView() const { return m_orderIdView; }
    BVFundsChangeTopView* topView() const { return m_topView; }
    BVFundsChangeDefaultView* typeView() const { return m_typeView; }
    BVFundsChangeDefaultView* relevanceView() const { return m_relevanceView; }
    BVFundsChangeDefaultView* beforeView() const { return m_beforeView; }
    BVFundsChangeDefaultView* afterView() const { return m_afterView; }
    BVFundsChangeDefaultView* timeView() const { return m_timeView; }
    QString relatedId() const { return m_relatedId; }
    void openRelatedRecord();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void bindViewModel();
    kit::ScrollView* m_bgScrollView = nullptr;
    BVRefreshHeader* m_refreshHeader = nullptr;
    BVFundsChangeOrderIdView* m_orderIdView = nullptr;
    kit::View* m_bgView = nullptr;
    BVFundsChangeTopView* m_topView = nullptr;
    BVFundsChangeDefaultView* m_typeView = nullptr;
    BVFundsChangeDefaultView* m_relevanceView = nullptr;
    BVFundsChangeDefaultView* m_beforeView = nullptr;
    BVFundsChangeAmountView* m_amountView = nullptr;
    BVFundsChangeDefaultView* m_afterView = nullptr;
    BVFundsChangeDefaultView* m_timeView = nullptr;
    QString m_relatedId;
};
