#pragma once

#include "chart/model/BarRange.h"

#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <optional>

// What the bar layout reads of its chart view, at the current zoom. The chart view implements it;
// the layout keeps no geometry of its own, so it is always current.
class QuoteLayoutSource {
public:
    virtual ~QuoteLayoutSource() = default;
    virtual double zoomedBarWidth() const = 0;
    virtual double barSpacing() const = 0;
    virtual double gridIntervalH() const = 0;
    virtual double gridIntervalV() const = 0;
    virtual int barCount() const = 0;
    virtual double frameWidth() const = 0;
    virtual QPointF contentOffset() const = 0;
    virtual QMarginsF contentInset() const = 0;
};

// Horizontal bar geometry: bar i spans [s·i, s·i + barWidth) with s = barWidth + spacing.
class QuoteLayout {
public:
    QuoteLayout() = default;
    explicit QuoteLayout(const QuoteLayoutSource* view) : m_view(view) {}

    double barWidth() const { return m_view->zoomedBarWidth(); }
    double spacing() const { return m_view->barSpacing(); }
    double step() const { return barWidth() + spacing(); }

    double midX(int index) const { return step() * index + barWidth() * 0.5; }
    double minX(int index) const { return step() * index; }
    double maxX(int index) const { return step() * index + barWidth(); }
    std::optional<int> index(double x) const;
    BarRange visibleRange() const;
    QRectF groupRect(BarRange range, double y, double height) const;
    double contentWidth(int barCount) const;
    int rowCount(double height) const;
    int columnCount(double width) const;

private:
    const QuoteLayoutSource* m_view = nullptr;
};
