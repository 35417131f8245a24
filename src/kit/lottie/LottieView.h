#pragma once

#include "kit/View.h"
#include "kit/image/ContentMode.h"

#include <QImage>
#include <memory>
#include <optional>

namespace kit {

class LottieAnimation;

enum class LottieLoopMode { PlayOnce, Loop };

// Plays a Lottie animation. Progress 0-1 is one cycle of the animation; playback runs on the kit
// clock (a test's virtual time moves it), `animationSpeed` times faster than the file's own
// timing. A view whose animation is missing draws nothing and plays like any other.
class LottieView : public View {
    Q_OBJECT
public:
    // The animation of resources/lottie/<name>.json.
    explicit LottieView(const QString& name, QWidget* parent = nullptr);
    explicit LottieView(std::shared_ptr<LottieAnimation> animation, QWidget* parent = nullptr);
    ~LottieView() override;

    QString animationName() const { return name_; }
    const std::shared_ptr<LottieAnimation>& animation() const { return animation_; }

    LottieLoopMode loopMode() const { return loopMode_; }
    void setLoopMode(LottieLoopMode mode);
    double animationSpeed() const { return speed_; }
    void setAnimationSpeed(double speed); // a playing view goes on at the new speed
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode);
    // Seconds of one cycle at the current speed.
    double cycleDuration() const;

    // The progress drawn now (while playing, the playback's).
    double currentProgress() const;
    // Shows this progress; stops a playback.
    void setCurrentProgress(double progress);
    int currentFrame() const;

    // Plays from the progress shown now to the end (and from 0 again when looping). `completion`
    // runs when a single play reaches its end (true) or is stopped or paused first (false).
    void play(std::function<void(bool)> completion = {});
    // Stops and rewinds to progress 0.
    void stop();
    // Stops and keeps the progress shown.
    void pause();
    bool isAnimationPlaying() const;

    QSizeF sizeThatFits(QSizeF size) const override;
    QVariant valueForKeyPath(const QString& keyPath) const override;
    void setPresentationValue(const QString& keyPath, const QVariant& value) override;
    void clearPresentationValue(const QString& keyPath) override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    void stopPlayback();

    QString name_;
    std::shared_ptr<LottieAnimation> animation_;
    LottieLoopMode loopMode_ = LottieLoopMode::PlayOnce;
    double speed_ = 1;
    ContentMode contentMode_ = ContentMode::ScaleAspectFit;
    double progress_ = 0;
    std::optional<double> shown_;
    // The last frame drawn, kept while neither frame nor size change.
    QImage rendered_;
    int renderedFrame_ = -1;
};

} // namespace kit
