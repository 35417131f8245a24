#pragma once

#include "kit/View.h"

class BVPositionTypeStateView;
namespace kit {
class Label;
} // namespace kit

// The top row of a position card: instrument name, buy/sell tag, order count, hairline under it.
class BVPSGroupTitleRow : public kit::View {
    Q_OBJECT
public:
    explicit BVPSGroupTitleRow(QWidget* parent = nullptr);
    void configure(const QString& name, const QString& orderType, int count);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* numberLabel() const { return m_numberLabel; }
    BVPositionTypeStateView* stateView() const { return m_stateView; }
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    BVPositionTypeStateView* m_stateView;
    kit::View* m_numberView;
    kit::Label* m_numberLabel;
    kit::View* m_lineView;
};
