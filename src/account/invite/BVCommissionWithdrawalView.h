#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

#include <QString>
#include <functional>

namespace kit {
class Button;
class Label;
class TextField;
} // namespace kit

// The amount box of the commission transfer dialog: it cleans what is typed (cleanedAmount) and
// keeps the cleaned text.
class BVCommissionMoneyView : public kit::View {
    Q_OBJECT
public:
    explicit BVCommissionMoneyView(QWidget* parent = nullptr);
    ~BVCommissionMoneyView() override;
    kit::TextField* textField() const { return m_textField; }
    QString amount() const;
    rx::Observable<QString> monetRelay() const;
    void layoutSubviews() override;

    // A typed amount made fit to send: digits and the locale's decimal mark only (a typed "." is
    // the mark in a comma locale too), no leading zeros before a digit, a lone mark as "0" and the
    // mark, at most one mark and two fraction digits.
    static QString cleanedAmount(const QString& typed);

private:
    struct Private;
    std::unique_ptr<Private> d;
    kit::TextField* m_textField;
};

// The full-window dialog that moves invite commission to the asset account: the balance that may
// move, an amount box and confirm, enabled while both the amount and the balance are above 0. It
// does not compare them: the caller's transfer does. Confirm hides the dialog and then hands the
// amount, as shown, to `sureBlock`; cancel only hides it. Shown with BVAlertView.
class BVCommissionWithdrawalView : public kit::View {
    Q_OBJECT
public:
    BVCommissionWithdrawalView(const QString& amount, std::function<void(const QString&)> sureBlock, QWidget* parent = nullptr);
    ~BVCommissionWithdrawalView() override;

    kit::View* bgCoverView() const { return m_bgCoverView; }
    kit::Label* amountLabel() const { return m_amountLabel; }
    BVCommissionMoneyView* amountInputView() const { return m_amountInputView; }
    kit::Button* sureButton() const { return m_sureButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }
    void layoutSubviews() override;

    // Whether confirm may be tapped for an entry against a balance.
    static bool canConfirm(const QString& entry, const QString& balance);

private:
    void setupUI();
    std::function<void(const QString&)> m_sureBlock;
    QString m_balance;
    kit::View* m_bgCoverView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_tipLabel = nullptr;
    kit::Label* m_amountLabel = nullptr;
    BVCommissionMoneyView* m_amountInputView = nullptr;
    kit::Button* m_sureButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
    kit::Label* m_bottomLabel = nullptr;
};
