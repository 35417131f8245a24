#pragma once

#include "kit/View.h"
#include "trade/indicators/BVIndicatorTable.h"

namespace kit {
class Label;
class ScrollView;
} // namespace kit

// The introduction of one indicator: its name and description in a column that scrolls.
class BVLScreenIntroduceView : public kit::View {
    Q_OBJECT
public:
    explicit BVLScreenIntroduceView(const BVIndicatorInfo& info, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }

protected:
    void layoutSubviews() override;

private:
    kit::ScrollView* m_scrollView;
    kit::Label* m_titleLabel;
    kit::Label* m_contentLabel;
};
