#pragma once

#include "account/withdraw/BVBankAuthFormItem.h"
#include "account/withdraw/BVWithdrawDeleteViewController.h"
#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVCodeCredentials.h"
#include "rx/Rx.h"

#include "kit/View.h"
#include "kit/list/TableViewDataSource.h"

#include <QList>

class BVBankAuthFieldBaseCell;
class BVWithdrawalFormViewModel;

namespace kit {
class Button;
class ImageView;
class Label;
class TableView;
class TextField;
class View;
} // namespace kit

// The foot of the account form's table: the card's rounded bottom strip, then a lock and the
// note that the account stays confidential.
class BVBankAuthFooterView : public kit::View {
    Q_OBJECT
public:
    explicit BVBankAuthFooterView(QWidget* parent = nullptr);
    kit::View* roundView() const { return m_round; }
    kit::ImageView* bottomImageView() const { return m_lock; }
    kit::Label* bottomTipsLabel() const { return m_tips; }

private:
    kit::View* m_round = nullptr;
    kit::ImageView* m_lock = nullptr;
    kit::Label* m_tips = nullptr;
};

// The form of a withdrawal account, for the three kinds: a bank account (name, currency and
// channel rows), a crypto wallet (fields only) and an outside wallet (channel and fields). A tip
// over a table of reusable form rows, one per row of the view model, on the card colour: every
// read-only row rounds the card's top, the footer (bank and crypto) or a note over the button
// (outside wallet, whose table has no footer) tells that the account stays confidential. Choice
// rows open a bottom picker of their options; "提交" saves, and an account being changed has the
// ellipsis button that offers its deletion in a sheet. After a save or delete it returns past the
// e-mail code step to the screen under it (the methods screen), and stays when it was not opened
// over one; an expired credential returns to the e-mail code step.
class BVWithdrawalFormViewController : public BVBaseViewController<BVWithdrawalFormViewModel>,
                                       public BVWithdrawDeleteDelegate,
                                       private kit::TableViewDataSource {
    Q_OBJECT
public:
    explicit BVWithdrawalFormViewController(QObject* parent = nullptr);
    ~BVWithdrawalFormViewController() override;

    BVWithdrawalManagerModel managerModel;
    std::optional<BVWithdrawalUserWallets> walletModel;
    BVCodeCredentials model;

    // The rows as shown: the cells on screen, and their text field or select row, by row.
    const QList<BVBankAuthFormItem>& items() const { return m_items; }
    QList<BVBankAuthFieldBaseCell*> cells() const;
    QList<kit::View*> rowViews() const;
    kit::TableView* tableView() const { return m_table; }
    kit::Label* tipsLabel() const { return m_tips; }
    kit::ImageView* bottomImageView() const { return m_bottomLock; }
    kit::Label* bottomTipsLabel() const { return m_bottomTips; }
    kit::Button* submitButton() const { return m_submit; }
    kit::Button* deleteButton() const { return m_delete; }
    // The deletion sheet's confirmation.
    void unbindConfirmed() override;
    // The bar's back arrow: past the e-mail code step to the screen below it (the methods screen)
    // when more than two screens are stacked; otherwise it stays.
    void backAction() override;

protected:
    void viewDidLoad() override;

private:
    bool m_handlingPop = false;  // a swipe back acts once
    enum class Kind { bank, crypto, outside };
    Kind kind() const;
    int numberOfRows(kit::TableView*, int) override;
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    BVBankAuthFieldBaseCell* configureCell(kit::TableView* table, const BVBankAuthFormItem& item, int row);
    void finishUpdate();

    kit::Label* m_tips = nullptr;
    kit::TableView* m_table = nullptr;
    kit::ImageView* m_bottomLock = nullptr;
    kit::Label* m_bottomTips = nullptr;
    kit::Button* m_submit = nullptr;
    kit::Button* m_delete = nullptr;
    QList<BVBankAuthFormItem> m_items;
    rx::PublishSubject<rx::Unit> m_deleteTrigger;
};

// Pushes the form of the kind (adding) or of the account's own type (changing) with the credential.
void pushWithdrawalForm(kit::ViewController* from, const BVWithdrawalManagerModel& kind,
                        const std::optional<BVWithdrawalUserWallets>& wallet, const BVCodeCredentials& credential);
