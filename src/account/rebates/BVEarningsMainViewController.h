#pragma once

#include "account/invite/BVCommissionTransferFlow.h"
#include "account/invite/BVCommissionBalanceViewModel.h"
#include "base/screen/BVBaseViewController.h"
#include "rx/Rx.h"

#include <QString>
#include <memory>
#include <optional>

class BVCommissionTransferService;
class BVCommissionViewController;
class BVEarningsViewController;
class BVPagingListView;
class BVRewardsInfoView;

// The rebates page's balance and transfers: the balance the invite page handed over (then each
// transfer's), the identity check before the transfer dialog, and the transfer itself through the
// service the invite page shares (a transfer also refreshes the transfer records).
class BVEarningsMainViewModel : public BVCommissionBalanceViewModel {
public:
    struct EarningsMainInput {
        rx::Observable<QString> recomMoney;
        rx::Observable<rx::Unit> withdrawTrigger;
        rx::Observable<QString> withDrawConfirm;
    };
    struct EarningsMainOutput : BVCommissionBalanceOutput {
        rx::Observable<rx::Unit> historyChanged;
    };

    // With the app's services and the store's user (made where the folder's screens are registered).
    BVEarningsMainViewModel();
    explicit BVEarningsMainViewModel(std::shared_ptr<BVCommissionTransferService> transfer);

    EarningsMainOutput transform(const EarningsMainInput& input);
};

// The rebates page ("明细"), pushed by the invite page: the earnings card over two tabs, the rebates
// ("返利明细") and the commission transfers ("划转明细").
class BVEarningsMainViewController : public BVBaseViewController<BVEarningsMainViewModel>, public BVCommissionBalanceScreen {
    Q_OBJECT
public:
    explicit BVEarningsMainViewController(QObject* parent = nullptr);
    ~BVEarningsMainViewController() override;

    std::optional<QString> money;
    void setMoney(const QString& value) override { money = value; }
    void setTransferService(std::shared_ptr<BVCommissionTransferService> service) override;
    rx::Observable<QString> callbackMoney() const override;

    BVRewardsInfoView* infoView() const { return m_infoView; }
    BVPagingListView* pagingView() const { return m_pagingView; }
    BVCommissionViewController* commissionDetailVC() const { return m_commissionDetailVC; }
    BVEarningsViewController* earningsVC() const { return m_earningsVC; }

protected:
    void viewDidLoad() override;

private:
    void bindViewModel();
    void makePage(int index);
    struct Private;
    std::unique_ptr<Private> d;
    BVRewardsInfoView* m_infoView = nullptr;
    BVPagingListView* m_pagingView = nullptr;
    BVCommissionViewController* m_commissionDetailVC = nullptr;
    BVEarningsViewController* m_earningsVC = nullptr;
};
