#pragma once

#include "account/invite/BVCommissionTransferFlow.h"
#include "base/BVBaseViewModel.h"
#include "base/screen/BVBaseViewController.h"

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
class BVEarningsMainViewModel : public BVBaseViewModel {
public:
    struct WithdrawRequest {
        QString balance;
        QString isRealName;
    };
    struct EarningsMainInput {
        rx::Observable<QString> recomMoney;
        rx::Observable<rx::Unit> withdrawTigger;
        rx::Observable<QString> withDrawConfirm;
    };
    struct EarningsMainOutput {
        rx::Observable<QString> recomMoney;
        rx::Observable<WithdrawRequest> withdrawAction;
        rx::Observable<QString> callbackMoney;  // the balance after a transfer made here
        rx::Observable<rx::Unit> historyChanged;
        rx::Observable<QString> pushFundsDetail;
    };

    BVEarningsMainViewModel();
    explicit BVEarningsMainViewModel(std::shared_ptr<BVCommissionTransferService> transfer);
    const std::shared_ptr<BVCommissionTransferService>& transferService() const { return m_transfer; }
    void setTransferService(std::shared_ptr<BVCommissionTransferService> transfer) { m_transfer = std::move(transfer); }
    void setRealNameSource(rx::Observable<QString> source);

    EarningsMainOutput transform(const EarningsMainInput& input);

private:
    std::shared_ptr<BVCommissionTransferService> m_transfer;
    std::optional<rx::Observable<QString>> m_realName;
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
