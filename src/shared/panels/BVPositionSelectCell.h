#pragma once

#include "kit/View.h"

struct BVPositionSelectModel;

// The look of the account panels' tiles: blue-tinted with a blue border when selected, else the
// theme's tile colour without a border.
void applyAccountTileLook(kit::View* tile, bool selected);
namespace kit { class Label; }

// One row of the account switcher: the account name, and on the active row "净值: " and its equity
// ("******" in secret mode) on a blue-tinted, bordered background; on the other row its tip.
class BVPositionSelectCell : public kit::View {
    Q_OBJECT
public:
    explicit BVPositionSelectCell(QWidget* parent = nullptr);
    void configure(const BVPositionSelectModel& model, bool isSecure);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* equityValueLabel() const { return m_equityValueLabel; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Label* m_equityTitleLabel;
    kit::Label* m_equityValueLabel;
    kit::Label* m_tipLabel;
    bool m_selected = false;
};
