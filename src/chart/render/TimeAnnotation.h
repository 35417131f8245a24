#pragma once

#include "chart/render/AxisTextLayer.h"
#include "chart/render/ChartRenderer.h"

#include <QHash>
#include <QTimeZone>

// Date or time labels at the vertical grid lines, in the time-axis pane.
class TimeAnnotation : public ChartRenderer {
public:
    TimeAnnotation(QString dateFormat, QTimeZone timeZone) : dateFormat(std::move(dateFormat)), timeZone(std::move(timeZone)) {}
    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView&) override { labels.removeFromSuperlayer(); }

    QString dateFormat;
    QTimeZone timeZone;
    AxisTextLayer labels;

private:
    // Texts of bar times formatted lately: formatting a time is dear, and while the chart
    // scrolls each bar passes every grid line.
    QHash<qint64, QString> m_recentTexts;
    QString m_textsFormat;
    QTimeZone m_textsZone;
};
