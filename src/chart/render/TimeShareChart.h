#pragma once

#include "chart/render/ChartLayer.h"
#include "chart/render/ChartRenderer.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <memory>
#include <utility>
#include <vector>

class QVariantAnimation;
struct RendererContext;

// The pulsing dot at the last point of the time-share line: a translucent circle of 8 and a solid
// circle of 6 that swell and shrink once a second.
class AnimationLayer : public ChartLayer {
public:
    AnimationLayer();
    ~AnimationLayer() override;

    void paint(QPainter& painter) const override;
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame);
    void setColors(const QColor& outer, const QColor& inner);
    // Where in its second the pulse is, 0 to 1; the running animation moves it.
    void setPhase(double phase);
    // Scale of the outer and the inner circle at a phase: key frames (0, 0.2, 0.5, 1) with values
    // (1, 1.2, 1.5, 1) and (1, 1.2, 1.2, 1), linear in between.
    static std::pair<double, double> scalesAt(double phase);

    QColor colorLayerColor;
    QColor circleLayerColor;

private:
    QRectF m_frame;
    double m_phase = 0;
    std::unique_ptr<QVariantAnimation> m_animation;
};

// The close-price line with a fill fading downwards under it and the pulsing dot on its last point,
// over the visible bars and one more on each side.
class TimeShareLayer : public ChartLayer {
public:
    void paint(QPainter& painter) const override;
    void setColor(const QColor& color);
    void update(const RendererContext& context);

    QRectF frame;                      // in content coordinates
    std::vector<QColor> gradientColors; // top to bottom
    QPainterPath linePath;             // in the layer's coordinates
    QPainterPath maskPath;             // the line closed along the layer's bottom
    QColor lineColor;
    AnimationLayer pulseLayer;
};

// The time-share main chart: one line through the closes, in the up colour while the newest close
// lies above the instrument's reference price and in the down colour otherwise.
class TimeShareChart : public ChartRenderer {
public:
    explicit TimeShareChart(QColor color);

    QColor color() const { return m_color; }
    void setColor(QColor color);

    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView& view) override;
    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange visibleRange) const override;

    TimeShareLayer timeShareLayer;

private:
    QColor m_color;
};
