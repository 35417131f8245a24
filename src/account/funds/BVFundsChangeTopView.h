#pragma once

#include "account/funds/BVFundsDetailModel.h"

#include "kit/View.h"

#include <optional>

namespace kit { class Label; }

// The card's head: the description over the signed amount.
class BVFundsChangeTopView : public kit::View {
    Q_OBJECT
public:
    explicit BVFundsChangeTopView(QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* amountLabel() const { return m_amountLabel; }
    void setTitle(const QString& title);
    void setAmount(const QString& amount);
    double rowHeight(double width) const;
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Label* m_amountLabel;
};
