#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "kit/View.h"

namespace kit {
class Button;
class Label;
} // namespace kit

// The header of the bank checkout: "实应付款金额" and the amount in red, with its copy button
// (the amount without grouping separators).
class BVBankCheckoutTopView : public kit::View {
    Q_OBJECT
public:
    explicit BVBankCheckoutTopView(QWidget* parent = nullptr);
    void configure(const BVBankCheckoutOrderInfo& orderInfo);
    QString amountValue() const { return m_amountValue; }
    kit::Label* amountLabel() const { return m_amount; }
    kit::Button* copyButton() const { return m_copy; }

private:
    QString m_amountValue;
    kit::Label* m_amount = nullptr;
    kit::Button* m_copy = nullptr;
};
