#pragma once

#include "kit/View.h"
#include "kit/device/DeviceOrientation.h"

#include <functional>
#include <optional>

namespace kit {
class Button;
}
class BVKLineSwitchButtonView;

// The landscape chart's period row with the button that opens the right menu. The button keeps
// clear of the trailing safe area on the side where the device's notch is.
class BVLandScreenKLineSwitchView : public kit::View {
    Q_OBJECT
public:
    explicit BVLandScreenKLineSwitchView(QWidget* parent = nullptr);
    std::function<void()> onSetButton;
    BVKLineSwitchButtonView* segmentedView() const { return m_segmentedView; }
    kit::Button* setButton() const { return m_setButton; }
    double setButtonTrailingOffset() const { return m_setButtonOffset; }

    // Whether trailing content moves in by the right safe-area inset: held landscape-right in a
    // left-to-right language, or held any other way in a right-to-left one.
    static bool trailingInsetApplies(kit::DeviceOrientation orientation, bool rightToLeft);

protected:
    void layoutSubviews() override;

private:
    void placeSetButton();
    BVKLineSwitchButtonView* m_segmentedView;
    kit::Button* m_setButton;
    kit::View* m_lineView;
    double m_setButtonOffset = 0;
    // The device reading and the safe area the offset was last worked out for.
    std::optional<std::pair<kit::DeviceOrientation, kit::Insets>> m_placedFor;
};
