#pragma once

#include "account/funds/BVFundsDetailModel.h"
#include "base/screen/BVBaseViewController.h"

#include <QString>

class BVFundsChangeDetailViewModel;
class BVFundsChangeAmountView;
class BVFundsChangeDefaultView;
class BVFundsChangeOrderIdView;
class BVFundsChangeTopView;
class BVRefreshHeader;
namespace kit {
class ScrollView;
}

// What the detail of one funds change shows on every screen that opens one ("账变详情"): the order
// number with a copy button over one card of the description and amount, the type, the related
// record, the balances before and after, the amount and the time. The screen makes the type and
// related rows and fills them; a pull reloads the change, a failure shows the error view with its
// retry.
class BVFundsChangeDetailScreen : public BVBaseViewController<BVFundsChangeDetailViewModel> {
public:
    ~BVFundsChangeDetailScreen() override;

    QString id;  // set before the screen loads

    kit::ScrollView* bgScrollView() const { return m_bgScrollView; }
    BVRefreshHeader* refreshHeader() const { return m_refreshHeader; }
    BVFundsChangeOrderIdView* orderIdView() const { return m_orderIdView; }
    BVFundsChangeTopView* topView() const { return m_topView; }
    BVFundsChangeDefaultView* beforeView() const { return m_beforeView; }
    BVFundsChangeAmountView* amountView() const { return m_amountView; }
    BVFundsChangeDefaultView* afterView() const { return m_afterView; }
    BVFundsChangeDefaultView* timeView() const { return m_timeView; }
    kit::View* bgView() const { return m_bgView; }

protected:
    explicit BVFundsChangeDetailScreen(QObject* parent);
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // The type row and the related row, made once as the card is built.
    virtual BVFundsChangeDefaultView* makeTypeRow() = 0;
    virtual BVFundsChangeDefaultView* makeRelatedRow() = 0;
    // Shows the change in the type and related rows.
    virtual void showRelated(const BVFundsDetailModel& model) = 0;
    // The height of a row under the head in a card `cardWidth` wide; by default what its content
    // needs.
    virtual double rowHeight(const BVFundsChangeDefaultView* row, double cardWidth) const;

    BVFundsChangeDefaultView* typeRow() const { return m_typeView; }
    BVFundsChangeDefaultView* relatedRow() const { return m_relevanceView; }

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
};
