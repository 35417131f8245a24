/*
 * Draws the cross-hair with a gradient band, a stroked line and a filled dot, each a sublayer of
 * the chart view. Drawing and hiding can come in either order: both keep flags, so the dot shows
 * only while the cross-hair is visible and the last draw had a horizontal line.
 */
#include "chart/view/SelectionIndicatorDrawer.h"

#include "chart/model/PixelCeil.h"
#include "chart/view/ChartView.h"
#include "chart/palette/ChartPalette.h"
#include "foundation/palette/TextColors.h"

namespace {
// The side of the dot on the selected price.
constexpr double kSelectionDotSide = 4;
} // namespace

SelectionIndicatorDrawer::SelectionIndicatorDrawer() {
    const QColor light = GlobalPicker::chartSelectionLine();
    std::vector<QColor> colors;
    for (double alpha : {0.0, 0.1, 0.4, 0.2, 0.01}) {
        QColor c = light;
        c.setAlphaF(float(alpha));
        colors.push_back(c);
    }
    vLineLayer.setColors(std::move(colors));
    hLineLayer.setFillColor(QColor(Qt::transparent));
    // One device pixel: 0.5 at a scale of 2. A scale below 1 counts as 1, which also rules out
    // dividing by zero.
    hLineLayer.setLineWidth(1.0 / std::max(ChartScreen::scale(), 1.0));
    pointLayer.setLineWidth(4);
}

void SelectionIndicatorDrawer::addTo(ChartView& view) {
    view.layer().addSublayer(&vLineLayer);
    view.layer().addSublayer(&hLineLayer);
    view.layer().addSublayer(&pointLayer);
}

void SelectionIndicatorDrawer::draw(const QRectF& visibleRect, const QColor& lineColor, bool showsHorizontalLine,
                                    double bandWidth, QPointF point) {
    const double b = std::max(bandWidth, 1.0);
    // Centred on the point: x 50 with a width of 8 covers 46 to 54.
    vLineLayer.setFrame(QRectF(point.x() - b / 2, 0, b, visibleRect.height()));
    QPainterPath line;
    if (showsHorizontalLine) {
        line.moveTo(visibleRect.left(), point.y());
        line.lineTo(visibleRect.right(), point.y());
    }
    // Without a horizontal line the path is empty, which clears the previous one.
    hLineLayer.setPath(line);
    hLineLayer.setStrokeColor(lineColor);
    // Remembered so that setHidden(false) does not bring back a dot from an earlier draw.
    m_pointShown = showsHorizontalLine;
    pointLayer.setHidden(m_hidden || !showsHorizontalLine);
    if (showsHorizontalLine) {
        QPainterPath dot;
        dot.addEllipse(QRectF(point.x() - kSelectionDotSide / 2, point.y() - kSelectionDotSide / 2, kSelectionDotSide, kSelectionDotSide));
        pointLayer.setPath(dot);
        pointLayer.setFillColor(GlobalPicker::themeTextPrimary().current());
        pointLayer.setStrokeColor(std::nullopt);
    }
}

void SelectionIndicatorDrawer::setZPosition(double z) {
    m_z = z;
    vLineLayer.setZPosition(z);
    // The fractions keep the line above the band and the dot above both.
    hLineLayer.setZPosition(z + 0.1);
    pointLayer.setZPosition(z + 0.2);
}

void SelectionIndicatorDrawer::setHidden(bool hidden) {
    m_hidden = hidden;
    vLineLayer.setHidden(hidden);
    hLineLayer.setHidden(hidden);
    pointLayer.setHidden(hidden || !m_pointShown);
}
