#pragma once

#include "account/funds/BVFundsChangeDetailViewModel.h"
#include "base/screen/BVBaseViewController.h"

#include <QString>

class BVFundsChangeAmountView;
class BVFundsChangeDefaultView;
class BVFundsChangeOrderIdView;
class BVFundsChangeRelevanceView;
class BVFundsChangeTopView;
class BVFundsChangeTypeView;
class BVRefreshHeader;
namespace kit { class ScrollView; }

// One funds change ("账变详情"), opened by "bv://account/funds/change/detai?a=<id>": the order
// number with a copy button over one card of the description and amount, the type, the related
// record (a tap opens it), the balances before and after, the amount and the time. A pull
// reloads it; a failure shows the error view with its retry.
class BVFundsChangeDetailViewController : public BVBaseViewController<BVFundsChangeDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVFundsChangeDetailViewController(QObject* parent = nullptr);
    ~BVFundsChangeDetailViewController() override;

    QString id;  // set before the screen loads

    kit::ScrollView* bgScrollView() const { return m_bgScrollView; }
    BVRefreshHeader* refreshHeader() const { return m_refreshHeader; }
    BVFundsChangeOrderIdView* orderIdView() const { return m_orderIdView; }
    BVFundsChangeTopView* topView() const { return m_topView; }
    BVFundsChangeTypeView* typeView() const { return m_typeView; }
    BVFundsChangeRelevanceView* relevanceView() const { return m_relevanceView; }
    BVFundsChangeDefaultView* beforeView() const { return m_beforeView; }
    BVFundsChangeAmountView* amountView() const { return m_amountView; }
    BVFundsChangeDefaultView* afterView() const { return m_afterView; }
    BVFundsChangeDefaultView* timeView() const { return m_timeView; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void bindViewModel();
    void bindHeaderRefresh();
    kit::ScrollView* m_bgScrollView = nullptr;
    BVRefreshHeader* m_refreshHeader = nullptr;
    BVFundsChangeOrderIdView* m_orderIdView = nullptr;
    kit::View* m_bgView = nullptr;
    BVFundsChangeTopView* m_topView = nullptr;
    BVFundsChangeTypeView* m_typeView = nullptr;
    BVFundsChangeRelevanceView* m_relevanceView = nullptr;
    BVFundsChangeDefaultView* m_beforeView = nullptr;
    BVFundsChangeAmountView* m_amountView = nullptr;
    BVFundsChangeDefaultView* m_afterView = nullptr;
    BVFundsChangeDefaultView* m_timeView = nullptr;
};
