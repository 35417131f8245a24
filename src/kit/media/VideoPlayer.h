#pragma once

#include "kit/View.h"
#include "kit/image/ContentMode.h"

#include <QUrl>
#include <functional>
#include <memory>

namespace kit {

// The video player of the screens: shows the frames of a video file (MP4 and what else the installed
// decoders read) or of an animated image, one after another on the kit clock, decoding each frame
// when it is due. It has no sound. A missing or undecodable file is reported as a playback failure,
// so that its owner keeps a still picture. The first frame on screen is "ready".
class VideoPlayer : public View {
    Q_OBJECT
public:
    explicit VideoPlayer(QWidget* parent = nullptr);
    ~VideoPlayer() override;

    // How frames fill the player (aspect fill by default).
    void setVideoGravity(ContentMode mode);
    // The file to play (a local or resource path); an empty URL fails on play.
    void setURL(const QUrl& url);
    QUrl url() const;
    void setLooping(bool looping);
    // From the first frame; from where it stopped.
    void play();
    void playFromCurrentTime();
    void pause();
    bool isPlaying() const;
    // The frame on screen (0 for the first), -1 before any.
    int currentFrame() const;

    std::function<void()> onReady;
    std::function<void(const QString& error)> onFailed;

    void layoutSubviews() override;

private:
    struct Private;
    Private* d_func() const;
    void start(bool fromBeginning);
    void showNextFrame();
    void fail(const QString& error);
};

} // namespace kit
