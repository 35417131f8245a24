#pragma once

#include "chart/Renderer/AxisLabelPool.h"
#include "chart/Renderer/ChartRenderer.h"

#include <QTimeZone>

// Date or time labels at the vertical grid lines, in the time-axis pane.
class TimeAnnotation : public ChartRenderer {
public:
    TimeAnnotation(QString dateFormat, QTimeZone timeZone) : dateFormat(std::move(dateFormat)), timeZone(std::move(timeZone)) {}
    void updateZPosition(double z) override { labels.setZPosition(z); }
    void render(ChartView& view, const RendererContext& context) override;
    void tearDown(ChartView&) override { labels.takeOffScreen(); }

    QString dateFormat;
    QTimeZone timeZone;
    AxisLabelPool labels;
};
