#pragma once

#include "account/withdraw/BVWithdrawalModels.h"
#include "base/screen/BVBaseViewController.h"
#include "kit/empty/EmptyState.h"
#include "kit/list/TableViewDataSource.h"

#include <QList>
#include <functional>

class BVWithdrawalManagerViewModel;
class BVRefreshHeader;
class BVWithdrawManagerHeaderView;
class BVWithdrawTableViewCell;
namespace kit {
class TableView;
} // namespace kit

// "出金方式管理": a list with one card per kind of withdrawal method, its head (name and add button)
// over the user's accounts of it. A tap on an account hands it back and closes the screen; a
// kind's add button (once e-mail and phone are bound, else the tips popup that leads to the
// security settings) and an account's edit button lead through the e-mail code step to the kind's
// form. Pulling down fetches the list again; an empty list shows "暂无数据".
class BVWithdrawalManagerViewController : public BVBaseViewController<BVWithdrawalManagerViewModel>,
                                          private kit::TableViewDataSource,
                                          private kit::TableViewDelegate,
                                          private kit::EmptyStateSource,
                                          private kit::EmptyStateDelegate {
    Q_OBJECT
public:
    explicit BVWithdrawalManagerViewController(QObject* parent = nullptr);
    ~BVWithdrawalManagerViewController() override;

    std::function<void(const BVWithdrawalUserWallets&)> selectCallBack;
    QList<BVWithdrawalManagerModel> methodList;  // set before the view loads

    kit::TableView* tableView() const { return m_tableView; }
    BVRefreshHeader* refreshHeader() const { return m_refreshHeader; }
    // What the list shows of a kind, while on screen: its head, and its account rows.
    BVWithdrawManagerHeaderView* headerView(int section) const;
    BVWithdrawTableViewCell* cell(int section, int row) const;
    const QList<BVWithdrawalManagerModel>& tableList() const { return m_tableList; }
    std::optional<BVWithdrawalUserWallets> highlightedWallet() const { return m_selected; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    int numberOfSections(kit::TableView*) override;
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override;
    std::optional<double> heightForFooter(kit::TableView*, int) override;
    kit::View* viewForHeader(kit::TableView*, int section) override;
    kit::View* viewForFooter(kit::TableView*, int section) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;
    kit::AttributedText emptyTitle(kit::ScrollView*) override;
    kit::Image emptyImage(kit::ScrollView*) override;
    double emptyVerticalOffset(kit::ScrollView*) override;
    double emptySpacing(kit::ScrollView*) override;
    bool emptyStateAllowsScroll(kit::ScrollView*) override { return true; }  // an empty list can still be pulled

    void reload();
    void showBindingTip(const QString& tip);

    kit::TableView* m_tableView = nullptr;
    BVRefreshHeader* m_refreshHeader = nullptr;
    QList<BVWithdrawalManagerModel> m_tableList;
    std::optional<BVWithdrawalUserWallets> m_selected;
};
