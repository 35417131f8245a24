#pragma once

#include "chart/model/BVChartConfiguration.h"
#include "chart/model/ChartModel.h"
#include "chart/model/ContextValues.h"
#include "chart/model/KLineModelV2.h"
#include "chart/render/ChartLayer.h"
#include "chart/view/ChartDescriptor.h"
#include "chart/render/QuoteLayout.h"
#include "kit/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CaptionView;
class SelectionIndicatorDrawer;
class ChartScrollController;
class LongPressInteraction;
class TapInteraction;
class ZoomInteraction;
struct PinchGesture;

// The chart: a horizontally scrolling view of bars in stacked panes, redrawn on every scroll
// step. Hosts give it a descriptor of panes and feed it bars; the bars and the renderers'
// indicator outputs live in its model, and a render pass only reads them over the visible bars.
// The view owns scrolling, zoom, selection and painting. A kit view: screens place it by frame
// or by constraints (its intrinsic height is that of its panes), and kit gestures drive it.
class ChartView : public kit::View, public QuoteLayoutSource {
    Q_OBJECT
public:
    struct ZoomPin {
        int index = 0;
        double midX = 0; // distance of the bar's centre from the visible area's left edge
    };

    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    // Configuration and zoom.
    const BVChartConfiguration& configuration() const { return m_configuration; }
    void setConfiguration(const BVChartConfiguration& configuration);
    double chartZoomScale() const { return m_zoomScale; }
    void setChartZoomScale(double scale);
    BVChartConfiguration zoomedConfiguration() const { return m_configuration.scaled(m_zoomScale); }
    static constexpr double minimumZoomScale = 0.3;
    static constexpr double maximumZoomScale = 4;

    // Bars, oldest first, and the cached indicator outputs.
    const ChartModel& model() const { return m_model; }
    const QuoteList& data() const { return m_model.bars(); }
    const ContextValues& contextValue() const { return m_model.values(); }
    const QuoteLayout& layout() const { return m_layout; }

    const ChartDescriptor& descriptor() const { return m_descriptor; }
    void setDescriptor(ChartDescriptor descriptor);

    // Selection. Changing it asks for a render pass, gives a haptic tap when a bar is selected
    // and tells onSelect (also when cleared).
    std::optional<int> selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(std::optional<int> index);
    QPointF longPressPosition() const { return m_longPressPosition; }
    // Selects the bar under the point (content coordinates); outside the bars the selection stays.
    void setLongPressPosition(QPointF point);

    std::function<void(std::optional<int>)> onSelect;
    std::function<void(BarRange)> onWillDisplayRange;
    std::function<void(BarRange)> onDidDisplayRange;

    // Data operations. A live bar (append, replaceLast) brings the indicators up to date from
    // their tails; the others recompute every indicator over all bars, off the main thread when
    // that takes more than a frame (the bars show at once, those indicators once computed).
    void replaceData(QuoteList bars);
    void append(const KLineModelV2& bar);
    void replaceLast(const KLineModelV2& bar);
    void prependData(const QuoteList& olderBars);
    void reloadData();
    // Waits for indicators being computed off the main thread and takes them now.
    void finishComputing() { m_model.finishComputing(); }
    void scrollToEnd();
    // True when the first bar is in view at the left end of content wider than the view: time
    // to load older bars.
    bool isAtLeadingEdge(BarRange range) const;

    // Scrolling, in content coordinates: the visible area starts at contentOffset.
    QPointF contentOffset() const override { return m_contentOffset; }
    void setContentOffset(QPointF offset, bool animated = false);
    QSizeF contentSize() const { return m_contentSize; }
    QMarginsF contentInset() const override { return m_contentInset; }
    void setContentInset(QMarginsF inset);
    QPointF endContentOffset() const;
    QPointF mapFromContent(QPointF p) const { return p - m_contentOffset; }
    QPointF mapToContent(QPointF p) const { return p + m_contentOffset; }

    double intrinsicHeight() const;
    QSizeF intrinsicContentSize() const override { return {-1, intrinsicHeight()}; }
    QSize sizeHint() const override;

    // The render pass runs in the kit's layout pass (layoutSubviews) after anything asked for
    // layout: once per frame however often it was asked.
    void setNeedsLayout();
    void layoutSubviews() override { render(); }
    void render();
    using QWidget::render; // painting into an image or another device
    int renderPassCount() const { return m_renderPasses; }

    // Pinch zoom around the bar under the fingers and selection by tap, as the gestures deliver them.
    void handlePinch(const PinchGesture& pinch);
    void handleTap(QPointF contentPoint);
    // The start of a drag clears the selection.
    void panGestureWillBegin();
    std::optional<ZoomPin> zoomPinnedQuote() const { return m_zoomPinned; }

    ChartLayerHost& layer() { return m_layerHost; }
    SelectionIndicatorDrawer& selectionIndicatorDrawer();
    const std::vector<CaptionView*>& visibleCaptionViews() const { return m_visibleCaptionViews; }
    const std::vector<CaptionView*>& reusableCaptionViews() const { return m_reusableCaptionViews; }
    ChartScrollController& scrollController() { return *m_scroll; }

    void updateContentSize();
    void updateContextValues() { m_model.recompute(); }

    // QuoteLayoutSource
    double zoomedBarWidth() const override { return m_configuration.barWidth * m_zoomScale; }
    double barSpacing() const override { return m_configuration.spacing; }
    double gridIntervalH() const override { return m_configuration.gridInterval.h; }
    double gridIntervalV() const override { return m_configuration.gridInterval.v; }
    int barCount() const override { return m_model.barCount(); }
    double frameWidth() const override { return width(); }

    // A finger on the chart stops its coasting. Its touches stay with it: a page that scrolls
    // around the chart does not move with them.
    void touchesBegan(const kit::Touch& touch) override;
    void touchesMoved(const kit::Touch&) override {}
    void touchesEnded(const kit::Touch&) override {}
    void touchesCancelled(const kit::Touch&) override {}

protected:
    bool event(QEvent* event) override;
    void draw(QPainter& painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void keepEndThroughResize();
    void applyCaptionSettings(CaptionView* view) const;
    double appendMarginWidth(const KLineModelV2& bar) const;

    BVChartConfiguration m_configuration;
    double m_zoomScale = 1;
    ChartModel m_model;
    QuoteLayout m_layout;
    ChartDescriptor m_descriptor;
    std::optional<int> m_selectedIndex;
    QPointF m_longPressPosition;
    std::unique_ptr<SelectionIndicatorDrawer> m_drawer;
    std::vector<CaptionView*> m_visibleCaptionViews;
    std::vector<CaptionView*> m_reusableCaptionViews;
    std::optional<ZoomPin> m_zoomPinned;
    double m_preZoomScale = 1;

    QPointF m_contentOffset;
    double m_offsetWidth = 0;  // the width the offset was last placed for
    QSizeF m_contentSize;
    QMarginsF m_contentInset;
    ChartLayerHost m_layerHost;
    std::unique_ptr<ChartScrollController> m_scroll;
    std::unique_ptr<ZoomInteraction> m_zoomInteraction;
    std::unique_ptr<LongPressInteraction> m_longPressInteraction;
    std::unique_ptr<TapInteraction> m_tapInteraction;
    int m_renderPasses = 0;
};

// For renderers: adds a layer to the chart view's root layer.
void addChartLayer(ChartView& view, ChartLayer& layer);
