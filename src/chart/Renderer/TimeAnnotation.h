#pragma once

#include "chart/Renderer/AxisTextLayer.h"
#include "chart/Renderer/ChartRenderer.h"

#include <QTimeZone>

// Date or time labels at the vertical grid lines, in the time-axis pane.
class TimeAnnotation : public ChartRenderer {
public:
    TimeAnnotation(QString dateFormat, QTimeZone timeZone) : dateFormat(std::move(dateFormat)), timeZone(std::move(timeZone)) {}
    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(ChartView& view, const RendererContext& context) override;
    void tearDown(ChartView&) override { labels.removeFromSuperlayer(); }

    QString dateFormat;
    QTimeZone timeZone;
    AxisTextLayer labels;

private:
    // The times of the labels shown, to format a label's text only when its bar's time (or the
    // format) changes.
    std::vector<qint64> m_shownTimes;
    QString m_shownFormat;
    QTimeZone m_shownZone;
};
