#pragma once

#include "chart/model/BVChartConfiguration.h"
#include "chart/model/ContextKeys.h"
#include "chart/model/ContextValues.h"
#include "chart/model/KLineModelV2.h"
#include "chart/model/NumberFormatting.h"
#include "chart/render/QuoteLayout.h"

#include <QPointF>
#include <QRectF>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

// A frame in content coordinates moved into a view scrolled to `contentOffset`: its corner on
// whole points, its size rounded up.
QRectF viewFrame(const QRectF& contentFrame, QPointF contentOffset);

// Everything a renderer receives for one pane in one render pass.
struct RendererContext {
    std::shared_ptr<const QuoteList> data;
    BVChartConfiguration configuration; // at the current zoom
    QuoteLayout layout;
    QRectF contentRect;
    QRectF groupContentRect;
    // The view's visible area in content coordinates: its left edge is the content offset.
    QRectF visibleRect;
    BarRange visibleRange;
    ContextValues contextValues;
    std::vector<std::optional<ExtremePoint>> extremePointCache;
    ExtremePoint extremePoint{0, 1};
    double captionHeight = 0;
    std::optional<int> selectedIndex;
    std::optional<QPointF> indicatorPosition;
    NumberFormattingPtr preferredFormatter;

    const QuoteList& bars() const;
    template <class K>
    std::shared_ptr<const typename K::Value> get() const { return contextValues.get<K>(); }

    // min maps to the bottom of contentRect and max to its top; no clamping.
    double yPosition(double value) const;
    double valueAtY(double y) const;
    // A frame in content coordinates as the view shows it: whole points, the size rounded up.
    QRectF viewFrame(const QRectF& contentFrame) const { return ::viewFrame(contentFrame, visibleRect.topLeft()); }
    // Gives a subview of the chart view that frame.
    void place(QWidget* subview, const QRectF& contentFrame) const;
};
