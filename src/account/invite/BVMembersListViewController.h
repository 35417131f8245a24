#pragma once

#include "account/invite/BVCommissionTransferFlow.h"
#include "account/invite/BVMembersListViewModel.h"
#include "base/screen/BVBaseViewController.h"
#include "rx/Rx.h"

#include <optional>

class BVPagingListView;
class BVRewardsInfoView;
namespace kit {
class Label;
class View;
}

// The invited members ("邀请会员列表"), opened from the invite page with its balance: the earnings
// card with its transfer, and one tab per referral level listing the members' masked names.
class BVMembersListViewController : public BVBaseViewController<BVMembersListViewModel>, public BVCommissionBalanceScreen {
    Q_OBJECT
public:
    explicit BVMembersListViewController(QObject* parent = nullptr);
    ~BVMembersListViewController() override;

    std::optional<QString> money;
    void setMoney(const QString& value) override { money = value; }
    void setTransferService(std::shared_ptr<BVCommissionTransferService> service) override { viewModel().setTransferService(std::move(service)); }
    rx::Observable<QString> callbackMoney() const override;

    BVRewardsInfoView* infoView() const { return m_infoView; }
    BVPagingListView* pagingView() const { return m_pagingView; }
    // The card that holds the balance and the tabs.
    kit::View* bgView() const;
    // The names shown on a level's page.
    QStringList shownNames(int level) const;
    // A level's rows and the lines between them.
    QList<kit::Label*> shownRows(int level) const;
    QList<kit::View*> shownSeparators(int level) const;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void showLists(const QStringList& titles, const QList<QList<BVMembersListModel>>& lists);
    struct Private;
    std::unique_ptr<Private> d;
    BVRewardsInfoView* m_infoView = nullptr;
    BVPagingListView* m_pagingView = nullptr;
};
