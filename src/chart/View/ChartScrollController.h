#pragma once

#include <QPointF>

class ChartView;
class QEvent;

// Scrolling of the chart view: drags, wheels and animated moves of the content offset.
class ChartScrollController {
public:
    explicit ChartScrollController(ChartView& view) : m_view(view) {}
    bool handleEvent(QEvent* event);
    void animateTo(QPointF offset);
    void stop();

private:
    ChartView& m_view;
};
