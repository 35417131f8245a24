/*
 * Fills a frame with a vertical gradient built anew at each paint.
 */
#include "chart/render/GradientLayer.h"

#include <QLinearGradient>
#include <QPainter>

void GradientLayer::paint(QPainter& painter) const {
    if (m_frame.isEmpty() || m_colors.empty()) return;
    QLinearGradient gradient(m_frame.center().x(), m_frame.top(), m_frame.center().x(), m_frame.bottom());
    const size_t n = m_colors.size();
    // Three colours land at 0, 0.5 and 1. A single colour is placed at 0, as dividing by n - 1
    // would be 0 / 0.
    for (size_t i = 0; i < n; ++i) gradient.setColorAt(n == 1 ? 0 : double(i) / double(n - 1), m_colors[i]);
    painter.fillRect(m_frame, gradient);
}

void GradientLayer::setFrame(const QRectF& frame) {
    m_frame = frame;
    setNeedsDisplay();
}

void GradientLayer::setColors(std::vector<QColor> colors) {
    m_colors = std::move(colors);
    setNeedsDisplay();
}
