#pragma once

#include "kit/View.h"

#include <array>
#include <functional>
#include <optional>

namespace kit {
class Button;
}

// The colour preference of the landscape menu: five two-colour palettes, each row with its swatches
// in rise-then-fall order.
class BVLandscapeCharColorView : public kit::View {
    Q_OBJECT
public:
    explicit BVLandscapeCharColorView(QWidget* parent = nullptr);
    std::function<void()> completeBlock;
    kit::Button* button(int palette) const { return m_buttons[size_t(palette)]; }
    void buttonAction(int palette);
    void refreshSelection();
    // Which row carries the check mark; none for a stored index outside 0 to 4.
    std::optional<int> checkedIndex() const;

private:
    void applyPalettes();
    std::array<kit::Button*, 5> m_buttons{};
};
