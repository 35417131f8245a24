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
    double minimumValue() const;
    void setMinimumValue(double v);
    double maximumValue() const;
    void setMaximumValue(double v);
    void setMinimumTrackTintColor(const QColor& c);
    void setMaximumTrackTintColor(const QColor& c);
    void setThumbTintColor(const QColor& c);
    rx::Observable<double> values() const;

    QSizeF intrinsicContentSize() const override { return {-1, 31}; }

protected:
    bool beginTracking(QPointF p) override;
    bool continueTracking(QPointF p) override;
    void endTracking(QPointF p, bool inside) override;
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    void moveTo(QPointF p);
    double value_ = 0, min_ = 0, max_ = 1;
    QColor minTrack_{0, 122, 255}, maxTrack_{120, 120, 128, 80}, thumb_{Qt::white};
};

} // namespace kit
