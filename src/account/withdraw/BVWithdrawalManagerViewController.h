#pragma once

#include "account/withdraw/BVWithdrawalManagerViewModel.h"
#include "base/screen/BVBaseViewController.h"

#include <QList>
#include <functional>

namespace kit {
class Button;
class Label;
class View;
} // namespace kit

// "出金方式管理": one card per kind of withdrawal method with the user's accounts of it. A tap on
// an account hands it back and closes the screen; a kind's add button (once e-mail and phone are
// bound, else the tips popup that leads to the security settings) and an account's edit button
// lead through the e-mail code step to the kind's form.
class BVWithdrawalManagerViewController : public BVBaseViewController<BVWithdrawalManagerViewModel> {
    Q_OBJECT
public:
    explicit BVWithdrawalManagerViewController(QObject* parent = nullptr);
    ~BVWithdrawalManagerViewController() override;

    std::function<void(const BVWithdrawalUserWallets&)> selectCallBack;
    QList<BVWithdrawalManagerModel> methodList;  // set before the view loads

    // What the screen shows, by kind: its add button (hidden when the kind is full), and per account
    // its row and its edit button.
    const QList<kit::Button*>& addButtons() const { return m_addButtons; }
    const QList<QList<kit::Button*>>& rows() const { return m_rows; }
    const QList<QList<kit::Button*>>& editButtons() const { return m_editButtons; }
    std::optional<BVWithdrawalUserWallets> highlightedWallet() const { return m_selected; }

protected:
    void viewDidLoad() override;

private:
    void showList(const QList<BVWithdrawalManagerModel>& list);
    void addTapped(const BVWithdrawalManagerModel& kind);

    kit::View* m_content = nullptr;
    kit::Label* m_empty = nullptr;
    QList<BVWithdrawalManagerModel> m_list;
    std::optional<BVWithdrawalUserWallets> m_selected;
    bool m_emailBound = false;  // the latest user's, from the view model's user feed
    bool m_phoneBound = false;
    QList<kit::Button*> m_addButtons;
    QList<QList<kit::Button*>> m_rows;
    QList<QList<kit::Button*>> m_editButtons;
};
