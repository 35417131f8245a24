#pragma once

#include "kit/gesture/GestureRecognizer.h"

#include <QPointF>

namespace rx {
class Disposable;
}

namespace kit {

class TapGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    using GestureRecognizer::GestureRecognizer;
    int numberOfTapsRequired = 1;
    double allowableMovement = 10;   // points
    double maximumTapInterval = 350; // ms between taps of a multiple tap
    void touchesBegan(const Touch& t) override;
    void touchesMoved(const Touch& t) override;
    void touchesEnded(const Touch& t) override;
    void reset() override;

private:
    int taps_ = 0;
    QPointF start_;
    std::shared_ptr<rx::Disposable> timer_;
};

class LongPressGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    using GestureRecognizer::GestureRecognizer;
    double minimumPressDuration = 500; // ms
    double allowableMovement = 10;     // points, before it begins
    void touchesBegan(const Touch& t) override;
    void touchesMoved(const Touch& t) override;
    void touchesEnded(const Touch& t) override;
    void touchesCancelled(const Touch& t) override;
    void reset() override;

private:
    QPointF start_;
    std::shared_ptr<rx::Disposable> timer_;
};

class PanGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    using GestureRecognizer::GestureRecognizer;
    double hysteresis = 10; // points moved before it begins
    QPointF translation(const View* in = nullptr) const;
    void setTranslation(QPointF t, const View* in = nullptr);
    QPointF velocity(const View* in = nullptr) const; // points per second
    void touchesBegan(const Touch& t) override;
    void touchesMoved(const Touch& t) override;
    void touchesEnded(const Touch& t) override;
    void touchesCancelled(const Touch& t) override;
    void reset() override;

private:
    QPointF start_, last_, velocity_;
    double lastTime_ = 0;
};

// Scale from two fingers, or from Ctrl + wheel on the desktop (each notch 10 %).
class PinchGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    using GestureRecognizer::GestureRecognizer;
    double scale() const { return scale_; }
    void setScale(double s) { scale_ = s; }
    double velocity() const { return velocity_; }
    QPointF location(const View* in) const override;
    // Two fingers: their distance now against at the start.
    void twoFingers(QPointF a, QPointF b, bool ended);
    // One wheel step of `notches` (positive zooms in); ends after a pause on the kit clock.
    void wheel(QPointF rootLocation, double notches);
    void reset() override;

private:
    double scale_ = 1, velocity_ = 0, startDistance_ = 0, lastTime_ = 0;
    QPointF center_;
    std::shared_ptr<rx::Disposable> idle_;
};

class SwipeGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    enum Direction : unsigned { Right = 1, Left = 2, Up = 4, Down = 8 };
    using GestureRecognizer::GestureRecognizer;
    unsigned direction = Right;
    double minimumDistance = 50; // points
    double maximumDuration = 500; // ms
    void touchesBegan(const Touch& t) override;
    void touchesEnded(const Touch& t) override;

private:
    QPointF start_;
    double startTime_ = 0;
};

} // namespace kit
