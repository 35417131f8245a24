#include "chart/render/LogoIndicator.h"

#include "base/display/ScreenMetrics.h"
#include "chart/render/RendererContext.h"

#include <QPainter>

namespace {

// Design length, scaled to the screen width where used: the logo's top above the pane's bottom.
constexpr double kLogoRise = 2;

} // namespace

void LogoLayer::paint(QPainter& painter) const {
    if (image.isNull() || m_frame.isEmpty()) return;
    QSizeF fitted = image.size().toSizeF();
    fitted.scale(m_frame.size(), Qt::KeepAspectRatio);
    const QRectF target(m_frame.center().x() - fitted.width() / 2, m_frame.center().y() - fitted.height() / 2,
                        fitted.width(), fitted.height());
    painter.setOpacity(0.8);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

void LogoLayer::setFrame(const QRectF& frame) {
    m_frame = frame;
    setNeedsDisplay();
}

void LogoIndicator::setup(ChartView& view) { addChartLayer(view, logoLayer); }

void LogoIndicator::render(const RendererContext& context) {
    const double shorter = std::min(screenWidth(), screenHeight());
    const double x = context.visibleRect.left() + (shorter / 5 - logoLayer.size.width()) * 0.5;
    const double y = context.contentRect.height() - scaledToWidth(kLogoRise);
    logoLayer.setFrame(QRectF(x, y, logoLayer.size.width(), logoLayer.size.height()));
}
