#pragma once

#include "kit/View.h"

#include <array>
#include <functional>
#include <optional>

namespace kit {
class Button;
}

// The candle style choice of the sheet: solid, hollow or bamboo.
class BVChartSetTypeView : public kit::View {
    Q_OBJECT
public:
    explicit BVChartSetTypeView(QWidget* parent = nullptr);
    kit::Button* button(int style) const { return m_buttons[size_t(style)]; }
    void choose(int style);
    // Runs after a choice; without one the screen holding the view closes.
    std::function<void()> completeBlock;

protected:
    // Icons of `iconSide`; buttons `buttonWidth` wide, or a third of the row less two gaps.
    BVChartSetTypeView(double iconSide, std::optional<double> buttonWidth, QWidget* parent);

private:
    void placeButtons();
    std::array<kit::Button*, 3> m_buttons{};
    std::optional<double> m_buttonWidth;
};
