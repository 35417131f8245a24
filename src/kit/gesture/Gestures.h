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
    int m_taps = 0;
    QPointF m_start;
    std::shared_ptr<rx::Disposable> m_timer;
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
    QPointF m_start;
    std::shared_ptr<rx::Disposable> m_timer;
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
    QPointF m_start, m_last, m_velocity;
    double m_lastTime = 0;
};

// Scale from two fingers, or from Ctrl + wheel on the desktop (each notch 10 %).
class PinchGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    using GestureRecognizer::GestureRecognizer;
    double scale() const { return m_scale; }
    void setScale(double s) { m_scale = s; }
    double velocity() const { return m_velocity; }
    QPointF location(const View* in) const override;
    // Two fingers: their distance now against at the start.
    void twoFingers(QPointF a, QPointF b, bool ended);
    // One wheel step of `notches` (positive zooms in); ends after a pause on the kit clock.
    void wheel(QPointF rootLocation, double notches);
    void reset() override;

private:
    double m_scale = 1, m_velocity = 0, m_startDistance = 0, m_lastTime = 0;
    QPointF m_center;
    std::shared_ptr<rx::Disposable> m_idle;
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
    QPointF m_start;
    double m_startTime = 0;
};

} // namespace kit
