#pragma once

#include "kit/View.h"

#include <QUrl>

namespace kit {
class Button;
class ImageView;
class Label;
class VideoPlayer;
} // namespace kit

// The upper part of the login screen: the looping header video under its still placeholder (which
// fades out once the video shows and comes back after a playback failure), the theme picture at
// its lower edge, the logo, the welcome line and the close button.
//
// The video is the app's "login_bg.mp4"; the player of this machine decodes no MP4, so it reports a
// failure and the still placeholder stays.
class BVLoginTopView : public kit::View {
    Q_OBJECT
public:
    explicit BVLoginTopView(QWidget* parent = nullptr);
    kit::Button* leftButton() const { return m_close; }
    kit::ImageView* videoPlaceholderImageView() const { return m_placeholder; }
    kit::VideoPlayer* player() const { return m_player; }
    kit::ImageView* topBgImageView() const { return m_topBg; }
    kit::ImageView* logoImageView() const { return m_logo; }
    // Where the header video is in the app's resources; empty when it is missing.
    static QUrl videoURL();
    // The player's two callbacks.
    void videoReady();
    void videoFailed();
    void layoutSubviews() override;

private:
    kit::VideoPlayer* m_player;
    kit::ImageView* m_placeholder;
    kit::ImageView* m_topBg;
    kit::ImageView* m_logo;
    kit::Label* m_tip;
    kit::Button* m_close;
};
