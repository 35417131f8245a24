#pragma once

#include "account/panels/BVAccountInfoViewModel.h"
#include "base/screen/BaseViewController.h"
#include "kit/list/TableViewDataSource.h"

#include <memory>

class BVAccountUserInfoView;
namespace kit {
class Label;
class TableView;
} // namespace kit

// The account information ("账户信息"): the user's card, which leads to the personal data, and
// two rows: the member level (the group name in a tag) and the identity check (a verified or
// not-verified badge), which opens the identity form or status.
class BVAccountInfoViewController : public BaseViewController, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVAccountInfoViewController(QObject* parent = nullptr);
    explicit BVAccountInfoViewController(std::shared_ptr<BVAccountInfoViewModel> viewModel, QObject* parent = nullptr);
    ~BVAccountInfoViewController() override;

    kit::TableView* tableView() const { return m_table; }
    // Taps the card as the user does: the personal data.
    void openPersonalData();
    void selectRow(int row);
    QString groupName() const { return m_groupName; }
    QString isRealName() const { return m_isRealName; }

    int numberOfRows(kit::TableView*, int) override { return 2; }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override { selectRow(path.row); }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<BVAccountInfoViewModel> m_viewModel;
    rx::PublishSubject<rx::Unit> m_logout;
    rx::PublishSubject<int> m_selected;
    kit::TableView* m_table = nullptr;
    QString m_groupName;
    QString m_isRealName;
};
