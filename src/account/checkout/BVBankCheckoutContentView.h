#pragma once

#include "account/checkout/BVCheckoutContentView.h"
#include "account/checkout/BVCheckoutModels.h"

#include <optional>

class BVBankCountDownView;

namespace kit {
class Button;
class Label;
} // namespace kit

// One titled value of the bank checkout with its copy button; the copy puts the value as shown on
// the clipboard.
class BankCopyView : public kit::View {
    Q_OBJECT
public:
    explicit BankCopyView(const QString& title, QWidget* parent = nullptr);
    void setValue(const QString& value);
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* valueLabel() const { return m_value; }
    kit::Button* copyButton() const { return m_copy; }

private:
    kit::Label* m_title = nullptr;
    kit::Label* m_value = nullptr;
    kit::Button* m_copy = nullptr;
};

// The order time row: a titled value without a copy button.
class BVBankTimeView : public kit::View {
    Q_OBJECT
public:
    explicit BVBankTimeView(QWidget* parent = nullptr);
    kit::Label* valueLabel() const { return m_value; }

private:
    kit::Label* m_value = nullptr;
};

// The body of the bank checkout: the payee's rows (those the record fills), the order id and time,
// the countdown, the payee's QR picture with its save button when there is one, the tips and the
// pay button that opens the payment app of the first channel. A return to the app puts the voucher
// area in the pay button's place; a return before the rows exist changes nothing, and a repeated
// payee record builds the rows again.
class BVBankCheckoutContentView : public BVCheckoutContentView {
    Q_OBJECT
public:
    explicit BVBankCheckoutContentView(QWidget* parent = nullptr);
    void configure(const BVBankCheckoutPayInfo& payInfo);
    void configure(const BVBankCheckoutOrderInfo& orderInfo);

    BankCopyView* nameView() const { return m_name; }
    BankCopyView* bankView() const { return m_bank; }
    BankCopyView* numberView() const { return m_number; }
    BankCopyView* orderIdView() const { return m_orderId; }
    BVBankTimeView* timeView() const { return m_time; }
    BVBankCountDownView* countDownView() const { return m_countDown; }
    kit::Label* titleLabel() const { return m_tips; }

protected:
    void revealVoucherArea() override;
    void placeRow(kit::View* row, kit::View* previous, kit::ConstraintMaker& make) override;

private:
    void openPaymentApp();

    std::optional<BVCryptoChannel> m_appChannel;
    kit::View* m_topLine = nullptr;
    BankCopyView* m_name = nullptr;
    BankCopyView* m_bank = nullptr;
    BankCopyView* m_number = nullptr;
    BankCopyView* m_orderId = nullptr;
    BVBankTimeView* m_time = nullptr;
    BVBankCountDownView* m_countDown = nullptr;
    kit::Label* m_tips = nullptr;
};
