#include "chart/render/RendererContext.h"

#include <QWidget>
#include <cmath>

QRectF viewFrame(const QRectF& contentFrame, QPointF contentOffset) {
    const QPointF p = contentFrame.topLeft() - contentOffset;
    return QRectF(double(std::lround(p.x())), double(std::lround(p.y())), std::ceil(contentFrame.width()),
                  std::ceil(contentFrame.height()));
}

void RendererContext::place(QWidget* subview, const QRectF& contentFrame) const {
    subview->setGeometry(viewFrame(contentFrame).toRect());
}

const QuoteList& RendererContext::bars() const {
    static const QuoteList none;
    return data ? *data : none;
}

double RendererContext::yPosition(double value) const {
    const double range = extremePoint.max - extremePoint.min;
    // A flat scale has no mapping; renderers draw nothing for such a pane, and any caller that
    // still asks gets the middle of the rectangle rather than an infinity.
    if (!(range != 0)) return contentRect.center().y();
    return contentRect.top() + contentRect.height() - (value - extremePoint.min) * contentRect.height() / range;
}

double RendererContext::valueAtY(double y) const {
    if (!(contentRect.height() != 0)) return extremePoint.min;
    return extremePoint.min + (extremePoint.max - extremePoint.min) * (contentRect.bottom() - y) / contentRect.height();
}
