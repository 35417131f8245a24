#pragma once

#include "kit/View.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "trade/indicators/BVIndicatorTable.h"

namespace kit {
class Label;
class ScrollView;
} // namespace kit

// The introduction of one indicator: its name and description in a column that scrolls, and only
// up and down: any sideways offset goes back to 0 at once.
class BVLScreenIntroduceView : public kit::View, public kit::ScrollViewDelegate {
    Q_OBJECT
public:
    explicit BVLScreenIntroduceView(const BVIndicatorInfo& info, QWidget* parent = nullptr);
    ~BVLScreenIntroduceView() override;
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* contentLabel() const { return m_contentLabel; }
    kit::ScrollView* scrollView() const { return m_scrollView; }

    void scrollViewDidScroll(kit::ScrollView* scrollView) override;

protected:
    void layoutSubviews() override;

private:
    kit::ScrollView* m_scrollView;
    kit::Label* m_titleLabel;
    kit::Label* m_contentLabel;
};
