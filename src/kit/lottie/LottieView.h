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

    QString animationName() const { return m_name; }
    const std::shared_ptr<LottieAnimation>& animation() const { return m_animation; }

    LottieLoopMode loopMode() const { return m_loopMode; }
    void setLoopMode(LottieLoopMode mode);
    double animationSpeed() const { return m_speed; }
    void setAnimationSpeed(double speed); // a playing view goes on at the new speed
    ContentMode contentMode() const { return m_contentMode; }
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

    QString m_name;
    std::shared_ptr<LottieAnimation> m_animation;
    LottieLoopMode m_loopMode = LottieLoopMode::PlayOnce;
    double m_speed = 1;
    ContentMode m_contentMode = ContentMode::ScaleAspectFit;
    double m_progress = 0;
    std::optional<double> m_shown;
    // The last frame drawn, kept while neither frame nor size change.
    QImage m_rendered;
    int m_renderedFrame = -1;
};

} // namespace kit
