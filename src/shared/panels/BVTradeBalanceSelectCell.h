#pragma once

#include "kit/View.h"

class BVSecureLabel;
namespace kit { class Label; }

// One tile of the funds drop-down: the figure's name above, its amount below (masked in secret
// mode). The drop-down fills the labels and marks the chosen tile.
class BVTradeBalanceSelectCell : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeBalanceSelectCell(QWidget* parent = nullptr);
    ~BVTradeBalanceSelectCell() override;

    kit::Label* titleLabel() const { return m_titleLabel; }
    BVSecureLabel* valueLabel() const { return m_valueLabel; }
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    BVSecureLabel* m_valueLabel;
};
