#pragma once

#include "kit/control/Button.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A share channel: a round icon with its name under it. The owner sizes it (room for the 44-point
// circle, the gap and the name) and handles its taps.
class BVShareButton : public kit::Button {
    Q_OBJECT
public:
    // An image name that matches no picture leaves the circle empty.
    BVShareButton(const QString& imageName, const QString& title, QWidget* parent = nullptr);
    kit::View* bgView() const { return m_bgView; }
    kit::ImageView* nameImageView() const { return m_nameImageView; }
    kit::Label* nameLabel() const { return m_nameLabel; }
    void layoutSubviews() override;

private:
    kit::View* m_bgView;
    kit::ImageView* m_nameImageView;
    kit::Label* m_nameLabel;
};

// What a share sheet's completion leaves: one console line, "completed" or "canceled".
void logShareCompletion(bool completed);
