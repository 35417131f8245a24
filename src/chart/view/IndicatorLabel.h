#pragma once

#include "chart/render/ShapeLayer.h"

#include <QWidget>

class QLabel;

// A price or title tag at the edge of a chart pane: one shape (outline and fill, coloured by the
// owner) and one label. The owning renderer sets colours, font and text, measures the tag with
// sizeThatFits and places it on every render; the tag rebuilds its shape whenever its size changes.
class IndicatorLabel : public QWidget {
    Q_OBJECT
public:
    explicit IndicatorLabel(QWidget* parent = nullptr);

    ShapeLayer shapeLayer;
    QLabel* label() const { return m_label; }
    // The label's text as drawn: whole when it fits its frame, else with its middle left out.
    QString shownText() const;

    // The outline for a tag of this size, in the tag's coordinates.
    virtual QPainterPath shapePath(QSizeF size) const;
    virtual QRectF labelFrame(QSizeF size) const;
    // The size the owner chooses the width from (the height is the owner's).
    virtual QSizeF sizeThatFits(QSizeF proposed) const;

protected:
    // Rebuilds shape and label frame from the current size.
    void rebuild();
    // Width of the label's text in its own font.
    double labelTextWidth() const;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label;
};

// The "open position" title tag of a position's price line.
class IndicatorTitleLabel : public IndicatorLabel {
    Q_OBJECT
public:
    explicit IndicatorTitleLabel(QWidget* parent = nullptr);
};

// The "pending order" title tag of an order's price line.
class IndicatorEntrustTitleLabel : public IndicatorLabel {
    Q_OBJECT
public:
    explicit IndicatorEntrustTitleLabel(QWidget* parent = nullptr);
};

// A price tag pointing left, into the chart.
class IndicatorOpenLabel : public IndicatorLabel {
    Q_OBJECT
public:
    explicit IndicatorOpenLabel(QWidget* parent = nullptr);
    QPainterPath shapePath(QSizeF size) const override;
    QSizeF sizeThatFits(QSizeF proposed) const override;
};
