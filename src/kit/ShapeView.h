#pragma once

#include "kit/View.h"

#include <QPainterPath>
#include <vector>

namespace kit {

enum class LineCap { Butt, Round, Square };

// A path in the view's coordinates, filled and stroked; the stroke can be drawn from strokeStart
// to strokeEnd (fractions of the path's length), which animations move.
class ShapeView : public View {
    Q_OBJECT
public:
    explicit ShapeView(QWidget* parent = nullptr);
    ~ShapeView() override;

    QPainterPath path() const;
    void setPath(const QPainterPath& path);
    QColor fillColor() const; // black until set; an invalid colour fills nothing
    void setFillColor(const QColor& c);
    bool evenOddFill() const;
    void setEvenOddFill(bool on);
    QColor strokeColor() const; // none until set
    void setStrokeColor(const QColor& c);
    double lineWidth() const;
    void setLineWidth(double w);
    std::vector<double> lineDashPattern() const; // lengths in points, on and off in turn
    void setLineDashPattern(std::vector<double> pattern);
    LineCap lineCap() const;
    void setLineCap(LineCap cap);
    void setMiterLimit(double limit);
    double strokeStart() const;
    void setStrokeStart(double v);
    double strokeEnd() const;
    void setStrokeEnd(double v);

    // The stretch of the path between two fractions of its length.
    static QPainterPath trimmed(const QPainterPath& path, double from, double to);

    QVariant valueForKeyPath(const QString& keyPath) const override;
    void setPresentationValue(const QString& keyPath, const QVariant& value) override;
    void clearPresentationValue(const QString& keyPath) override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    struct Private;
    Private* d_func() const;
};

} // namespace kit
