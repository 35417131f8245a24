#pragma once

#include "kit/View.h"

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The upper part of the login screen: the looping header video over its still placeholder, the
// theme picture at its lower edge, the logo, the welcome line and the close button.
//
// This machine plays no video: the player stand-in reports a failure at once and the still
// placeholder stays, as it would after a playback error.
class BVLoginTopView : public kit::View {
    Q_OBJECT
public:
    explicit BVLoginTopView(QWidget* parent = nullptr);
    kit::Button* leftButton() const { return m_close; }
    kit::ImageView* videoPlaceholderImageView() const { return m_placeholder; }
    // The player's two callbacks.
    void videoReady();
    void videoFailed();
    void layoutSubviews() override;

private:
    kit::ImageView* m_placeholder;
    kit::View* m_shade;
    kit::Label* m_logo;
    kit::Label* m_tip;
    kit::Button* m_close;
};
