#pragma once

#include "kit/View.h"

// Plays one of the app's two logo animations, "logo-loading" (drawn for the dark theme) and
// "logo-loading_lt" (for the light theme): a ring that a sweep of the accent colour runs around
// while the mark in the middle pulses. Progress 0-1 is one cycle; playback runs on the kit clock,
// looping, `speed` times faster than the nominal cycle.
class BVLogoAnimationView : public kit::View {
    Q_OBJECT
public:
    explicit BVLogoAnimationView(const QString& name, QWidget* parent = nullptr);
    ~BVLogoAnimationView() override;

    static constexpr double cycleSeconds = 2.5;

    QString name() const { return name_; }
    double speed() const { return speed_; }
    void setSpeed(double speed);
    bool loops() const { return loops_; }
    void setLoops(bool loops) { loops_ = loops; }

    // The progress shown when not playing.
    double progress() const { return progress_; }
    void setProgress(double progress);
    // The progress drawn now (while playing, the animation's).
    double currentProgress() const;

    void play();
    void stop(); // back to the still progress
    bool isPlaying() const;

    QVariant valueForKeyPath(const QString& keyPath) const override;
    void setPresentationValue(const QString& keyPath, const QVariant& value) override;
    void clearPresentationValue(const QString& keyPath) override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    QString name_;
    double speed_ = 1;
    bool loops_ = true;
    double progress_ = 0;
    std::optional<double> shown_;
};
