#pragma once

#include "kit/control/Control.h"

namespace kit {

// A minus/plus pair, 94 × 32 points, that moves a value by its step within its bounds (no
// wrapping). The value is always pinned into the bounds; a bound that would meet or cross the
// other one is refused, so callers that move both ends set the widening end first. A tap reports
// ValueChanged; values set in code report nothing.
class Stepper : public Control {
    Q_OBJECT
public:
    enum class Appearance { Dark, Light };

    explicit Stepper(QWidget* parent = nullptr);
    ~Stepper() override;

    double value() const { return m_value; }
    void setValue(double value);
    double minimumValue() const { return m_minimum; }
    double maximumValue() const { return m_maximum; }
    double stepValue() const { return m_step; }
    // False, and nothing changes, when the new bound would not stay below (above) the other one.
    bool setMinimumValue(double minimum);
    bool setMaximumValue(double maximum);
    // Steps that are not above 0 are refused.
    void setStepValue(double step);

    Appearance appearance() const { return m_appearance; }
    void setAppearance(Appearance appearance);

    // The value now and after every tap.
    rx::Observable<double> values() const;

    // The step a tap at `p` takes: -1 on the minus half, +1 on the plus half, 0 when it cannot move.
    int directionAt(QPointF p) const;

    QSizeF intrinsicContentSize() const override { return {94, 32}; }

protected:
    bool beginTracking(QPointF p) override;
    void endTracking(QPointF p, bool inside) override;
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 100;
    double m_step = 1;
    int m_pressed = 0;
    Appearance m_appearance = Appearance::Dark;
};

} // namespace kit
