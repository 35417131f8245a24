#include "base/graphic/DashedLineView.h"

#include "foundation/palette/SurfaceColors.h"
#include "kit/theme/Theme.h"

DashedLineView::DashedLineView(QWidget* parent) : kit::ShapeView(parent) {
    setBackgroundColor(Qt::transparent);
    setFillColor(QColor());
    setLineCap(kit::LineCap::Butt);
    kit::Theme::bind(this, QStringLiteral("dashedLine"), [this](int) {
        if (!lineColor) applyStrokeColor();
    });
}

void DashedLineView::applyStrokeColor() { setStrokeColor(lineColor.value_or(GlobalPicker::themeFillFaint().current())); }

void DashedLineView::layoutSubviews() {
    kit::ShapeView::layoutSubviews();
    applyStrokeColor();
    setLineWidth(lineWidthPoints);
    setLineDashPattern({double(float(dashLength)), double(float(dashGap))});
    const QRectF r = rect();
    QPainterPath path;
    if (isHorizontal && r.width() > 0) {
        path.moveTo(0, r.center().y());
        path.lineTo(r.width(), r.center().y());
    } else if (!isHorizontal && r.height() > 0) {
        path.moveTo(r.center().x(), 0);
        path.lineTo(r.center().x(), r.height());
    }
    setPath(path);
}
