#pragma once

#include "account/funds/BVFundsDetailModel.h"

#include "kit/View.h"

#include <optional>

namespace kit {
class Button;
class Label;
} // namespace kit

// "订单ID:" with the order number and a copy button, above the card.
class BVFundsChangeOrderIdView : public kit::View {
    Q_OBJECT
public:
    explicit BVFundsChangeOrderIdView(QWidget* parent = nullptr);
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Button* copyButton() const { return m_copyButton; }
    void setValue(const QString& value);
    void copyOrderId();
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Label* m_valueLabel;
    kit::Button* m_copyButton;
};
