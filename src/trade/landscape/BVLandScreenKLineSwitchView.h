#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
}
class BVKLineSwitchButtonView;

// The landscape chart's period row with the button that opens the right menu.
class BVLandScreenKLineSwitchView : public kit::View {
    Q_OBJECT
public:
    explicit BVLandScreenKLineSwitchView(QWidget* parent = nullptr);
    std::function<void()> onSetButton;
    BVKLineSwitchButtonView* segmentedView() const { return m_segmentedView; }
    kit::Button* setButton() const { return m_setButton; }

private:
    BVKLineSwitchButtonView* m_segmentedView;
    kit::Button* m_setButton;
    kit::View* m_lineView;
};
