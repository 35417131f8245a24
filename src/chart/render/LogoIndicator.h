#pragma once

#include "chart/render/ChartLayer.h"
#include "chart/render/ChartRenderer.h"

#include <QImage>
#include <QRectF>

// A translucent image kept in its proportions inside its frame.
class LogoLayer : public ChartLayer {
public:
    LogoLayer(QImage image, QSizeF size, QPointF margin) : image(std::move(image)), size(size), margin(margin) {}
    void paint(QPainter& painter) const override;
    void setFrame(const QRectF& frame);
    QRectF frame() const { return m_frame; }

    const QImage image;
    const QSizeF size;
    const QPointF margin;

private:
    QRectF m_frame;
};

// The watermark at the left of the visible area of a pane.
class LogoIndicator : public ChartRenderer {
public:
    LogoIndicator(QImage image, QSizeF size, QPointF margin) : logoLayer(std::move(image), size, margin) {}
    void setup(ChartView& view) override;
    void updateZPosition(double z) override { logoLayer.setZPosition(z); }
    void render(const RendererContext& context) override;
    void tearDown(ChartView&) override { logoLayer.removeFromSuperlayer(); }

    LogoLayer logoLayer;
};
