#pragma once

#include "kit/control/Control.h"

namespace kit {

// A value between a minimum and a maximum, dragged along a track; ValueChanged while dragging.
class Slider : public Control {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);
    ~Slider() override;

    double value() const;
    void setValue(double v);
    rx::Observable<double> values() const;

    QSizeF intrinsicContentSize() const override { return {-1, 31}; }

protected:
    bool beginTracking(QPointF p) override;
    bool continueTracking(QPointF p) override;
    void endTracking(QPointF p, bool inside) override;
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    void moveTo(QPointF p);
    double m_value = 0; // from 0 to 1
    QColor m_minTrack{0, 122, 255}, m_maxTrack{120, 120, 128, 80}, m_thumb{Qt::white};
};

} // namespace kit
