#pragma once

#include "kit/control/Button.h"

#include <optional>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The "more" period button of the button-row period bars: the chosen period's title, fully opaque
// when selected and at 0.7 otherwise, and a triangle after it.
class BVKLineSwitchMoreButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVKLineSwitchMoreButton(QWidget* parent = nullptr);
    kit::Label* tLabel() const { return m_tLabel; }
    kit::ImageView* triangleImageView() const { return m_triangleImageView; }
    void setTipString(const std::optional<QString>& text);

protected:
    void stateChanged() override;

private:
    kit::ImageView* m_triangleImageView;
    kit::Label* m_tLabel;
    std::optional<QString> m_tipString;
};
