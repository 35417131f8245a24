#pragma once

#include "chart/render/ChartLayer.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <vector>

// The texts of an axis, drawn in the pass: each centred in its frame, all in one font and colour.
// Frames are in view coordinates, as the axes stay with the visible area while the bars scroll
// under them; a text is laid out again only when it changes. The layer stacks at its renderer's
// place like any other: the renderers after it draw over its texts.
class AxisTextLayer : public ChartLayer {
public:
    struct Label {
        QString text;
        QRectF frame;
        QStaticText laidOut;
        double width = 0; // of the text itself, to centre it
        double height = 0;
    };

    void paint(QPainter& painter) const override;

    const std::vector<Label>& labels() const { return m_labels; }
    void setStyle(const QColor& color, const QFont& font);
    // Keeps the first `count` labels, adding empty ones as needed.
    void setCount(size_t count);
    void setLabel(size_t index, const QString& text, const QRectF& frame);
    // The width of a text in the layer's font, rounded up to whole points.
    double widthOf(const QString& text);
    // Where the view's top left corner is in content coordinates.
    void setOrigin(QPointF origin);
    void clear() { setCount(0); }

private:
    // Texts laid out and measured lately: while the chart scrolls, the same texts come back.
    struct LaidOut {
        QStaticText text;
        double exactWidth = 0;
        double width = 0; // rounded up to whole points
        double height = 0;
    };
    const LaidOut& laidOut(const QString& text);

    QHash<QString, LaidOut> m_recent;
    std::vector<Label> m_labels;
    QColor m_color;
    QFont m_font;
    QPointF m_origin;
};
