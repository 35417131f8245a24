#include "chart/view/ChartView.h"

#include "chart/model/NumberFormatter.h"
#include "chart/view/SelectionIndicatorDrawer.h"
#include "chart/render/RendererContext.h"
#include "chart/view/CaptionView.h"
#include "chart/view/ChartFonts.h"
#include "chart/view/ChartGestures.h"
#include "chart/view/ChartScrollController.h"
#include "chart/view/LongPressInteraction.h"
#include "chart/view/Patch.h"
#include "chart/view/TapInteraction.h"
#include "chart/view/ZoomInteraction.h"
#include "kit/gesture/Gestures.h"
#include "kit/theme/Theme.h"
#include "sys/Haptics.h"

#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {
// The width the view asks for before it is laid out.
constexpr int kChartViewHintWidth = 375;
} // namespace

void addChartLayer(ChartView& view, ChartLayer& layer) { view.layer().addSublayer(&layer); }

ChartView::ChartView(QWidget* parent)
    : kit::View(parent), m_layout(this),
      m_layerHost([this] { update(); }) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::WheelFocus);
    m_scroll = std::make_unique<ChartScrollController>(*this);
    // The handlers reach the view through `this`: the view owns its interactions, which die
    // with it.
    m_zoomInteraction = std::make_unique<ZoomInteraction>([this](kit::PinchGestureRecognizer& g) {
        handlePinch({g.state(), g.scale(), mapToContent(g.location(this))});
    });
    m_longPressInteraction = std::make_unique<LongPressInteraction>(Binding<QPointF>{
        [this] { return mapFromContent(m_longPressPosition); },
        [this](QPointF p) { setLongPressPosition(mapToContent(p)); }});
    m_tapInteraction = std::make_unique<TapInteraction>([this](QPointF p) { handleTap(mapToContent(p)); });
    m_zoomInteraction->addTo(this);
    m_longPressInteraction->addTo(this);
    m_tapInteraction->addTo(this);
    m_model.onOutputsStored = [this] { setNeedsLayout(); };
    updateContentSize();
    // Renderers take their theme colours at render time: a theme switch only needs a new pass.
    kit::Theme::bind(this, QStringLiteral("chartRedraw"), [this](int) { setNeedsLayout(); });
}

ChartView::~ChartView() = default;

void ChartView::setConfiguration(const BVChartConfiguration& configuration) {
    m_configuration = configuration;
    for (CaptionView* v : m_visibleCaptionViews) applyCaptionSettings(v);
    setNeedsLayout();
}

void ChartView::applyCaptionSettings(CaptionView* view) const {
    view->setPadding(m_configuration.captionPadding);
    view->setHorizontalSpacing(m_configuration.captionSpacing.h);
    view->setVerticalSpacing(m_configuration.captionSpacing.v);
}

void ChartView::setChartZoomScale(double scale) {
    m_zoomScale = scale;
    updateContentSize();
    setNeedsLayout();
}

// MARK: descriptor

void ChartView::setDescriptor(ChartDescriptor descriptor) {
    const std::vector<AnyChartRenderer> oldList = m_descriptor.allRenderers();
    const std::vector<AnyChartRenderer> newList = descriptor.allRenderers();
    m_descriptor = std::move(descriptor);
    const Patch<AnyChartRenderer> patch(std::unordered_set<AnyChartRenderer>(oldList.begin(), oldList.end()),
                                        std::unordered_set<AnyChartRenderer>(newList.begin(), newList.end()));
    for (const AnyChartRenderer& r : patch.deletions) {
        r.tearDown(*this);
        if (r.processor()) m_model.removeProcessor(*r.processor());
    }
    std::vector<AnyQuoteProcessor> added;
    for (const AnyChartRenderer& r : patch.insertions) {
        r.setup(*this);
        if (r.processor()) added.push_back(*r.processor());
    }
    m_model.addProcessors(added);
    for (size_t k = 0; k < newList.size(); ++k) newList[k].updateZPosition(double(k));
    selectionIndicatorDrawer().setZPosition(double(newList.size()) + 1);

    const size_t groups = m_descriptor.groups().size();
    while (m_visibleCaptionViews.size() > groups) {
        CaptionView* v = m_visibleCaptionViews.back();
        m_visibleCaptionViews.pop_back();
        v->hide();
        m_reusableCaptionViews.push_back(v);
    }
    while (m_visibleCaptionViews.size() < groups) {
        CaptionView* v;
        if (!m_reusableCaptionViews.empty()) {
            v = m_reusableCaptionViews.back();
            m_reusableCaptionViews.pop_back();
        } else {
            v = new CaptionView(this);
        }
        v->show();
        applyCaptionSettings(v);
        m_visibleCaptionViews.push_back(v);
    }
    updateGeometry();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

SelectionIndicatorDrawer& ChartView::selectionIndicatorDrawer() {
    if (!m_drawer) {
        m_drawer = std::make_unique<SelectionIndicatorDrawer>();
        m_drawer->addTo(*this);
    }
    return *m_drawer;
}

// MARK: data

void ChartView::replaceData(QuoteList bars) {
    m_model.replaceData(std::move(bars));
    updateContentSize();
    m_scroll->stop();
    setContentOffset(endContentOffset());
    setSelectedIndex(std::nullopt);
    setNeedsLayout();
}

double ChartView::appendMarginWidth(const KLineModelV2& bar) const {
    return chartTextWidth(QString::asprintf("%.2f", bar.close), 9);
}

void ChartView::append(const KLineModelV2& bar) {
    // A view resting at its right end keeps following the newest bar even when no right inset
    // leaves room for the new bar on screen.
    const bool wasAtEnd = m_contentOffset.x() >= endContentOffset().x() - 0.5;
    m_model.append(bar);
    updateContentSize();
    const double x = m_layout.midX(barCount() - 1);
    const double w = appendMarginWidth(bar);
    if (wasAtEnd || x < m_contentOffset.x() + width() - w - 12) setContentOffset(endContentOffset(), true);
    setNeedsLayout();
}

void ChartView::replaceLast(const KLineModelV2& bar) {
    m_model.replaceLast(bar);
    updateContentSize();
    setNeedsLayout();
}

void ChartView::prependData(const QuoteList& olderBars) {
    m_model.prependData(olderBars);
    updateContentSize();
    m_scroll->stop();
    setContentOffset({m_contentOffset.x() + m_layout.step() * double(olderBars.size()), m_contentOffset.y()});
    setSelectedIndex(std::nullopt);
    setNeedsLayout();
}

void ChartView::reloadData() {
    updateContextValues();
    updateContentSize();
}

void ChartView::scrollToEnd() {
    setContentOffset(endContentOffset(), true);
    setSelectedIndex(std::nullopt);
    setNeedsLayout();
}

bool ChartView::isAtLeadingEdge(BarRange range) const {
    return barCount() > 0 && range.lower < 1 && range.upper > 0 &&
           m_contentSize.width() - width() + m_contentInset.right() > 1 && m_contentOffset.x() <= 8;
}

// MARK: selection

void ChartView::setSelectedIndex(std::optional<int> index) {
    if (index == m_selectedIndex) return;
    m_selectedIndex = index;
    setNeedsLayout();
    if (index) sys::Haptics::play(sys::Haptics::Kind::ImpactMedium, 0.75);
    if (onSelect) onSelect(index);
}

void ChartView::setLongPressPosition(QPointF point) {
    const QPointF old = m_longPressPosition;
    m_longPressPosition = point;
    if (auto i = m_layout.index(point.x())) setSelectedIndex(*i);
    if (old != point) setNeedsLayout();
}

void ChartView::handleTap(QPointF contentPoint) {
    if (!m_selectedIndex) setLongPressPosition(contentPoint);
    else setSelectedIndex(std::nullopt);
}

void ChartView::panGestureWillBegin() { setSelectedIndex(std::nullopt); }

void ChartView::handlePinch(const PinchGesture& pinch) {
    switch (pinch.state) {
    case GestureState::Ended:
    case GestureState::Cancelled: m_zoomPinned.reset(); return;
    case GestureState::Possible:
    case GestureState::Failed: return;
    case GestureState::Began: {
        m_preZoomScale = 1;
        std::optional<int> pinned = m_layout.index(pinch.location.x());
        if (!pinned) {
            const BarRange range = m_layout.visibleRange();
            if (!range.isEmpty()) pinned = range.upper - 1;
        }
        if (pinned) m_zoomPinned = ZoomPin{*pinned, m_layout.midX(*pinned) - m_contentOffset.x()};
        else m_zoomPinned.reset();
        break;
    }
    case GestureState::Changed: break;
    }
    if (!m_zoomPinned) return;
    m_scroll->stop();
    setChartZoomScale(std::clamp(pinch.scale / m_preZoomScale * m_zoomScale, minimumZoomScale, maximumZoomScale));
    const double x = m_layout.midX(m_zoomPinned->index);
    const double maxX = m_contentSize.width() - width() + m_contentInset.right();
    setContentOffset({std::max(std::min(maxX, x - m_zoomPinned->midX), -m_contentInset.left()), -m_contentInset.top()});
    m_preZoomScale = pinch.scale;
}

// MARK: scrolling

QPointF ChartView::endContentOffset() const {
    return {m_contentSize.width() - width() + m_contentInset.right(), -m_contentInset.top()};
}

void ChartView::setContentOffset(QPointF offset, bool animated) {
    if (animated) {
        m_scroll->animateTo(offset);
        return;
    }
    m_offsetWidth = width();
    if (offset == m_contentOffset) return;
    m_contentOffset = offset;
    setNeedsLayout();
}

void ChartView::setContentInset(QMarginsF inset) {
    m_contentInset = inset;
    updateGeometry();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void ChartView::updateContentSize() { m_contentSize = QSizeF(m_layout.contentWidth(barCount()), 0); }

double ChartView::intrinsicHeight() const {
    return m_contentInset.top() + m_contentInset.bottom() + m_descriptor.totalHeight();
}

QSize ChartView::sizeHint() const { return QSize(kChartViewHintWidth, int(std::ceil(intrinsicHeight()))); }

// MARK: render pass

void ChartView::setNeedsLayout() {
    // One request per pass: the kit posts one for every call.
    if (!needsLayout()) kit::View::setNeedsLayout();
    update();
}

bool ChartView::event(QEvent* event) {
    // A trackpad pinch arrives as steps of scale, each a pinch of its own around the pointer.
    if (event->type() == QEvent::NativeGesture) {
        auto* e = static_cast<QNativeGestureEvent*>(event);
        if (e->gestureType() != Qt::ZoomNativeGesture) return kit::View::event(event);
        const QPointF at = mapToContent(e->position());
        handlePinch({GestureState::Began, 1, at});
        handlePinch({GestureState::Changed, 1 + e->value(), at});
        handlePinch({GestureState::Ended, 1 + e->value(), at});
        return true;
    }
    return kit::View::event(event);
}

void ChartView::wheelEvent(QWheelEvent* event) {
    // Ctrl + wheel pinches through the zoom interaction's recogniser; a plain wheel scrolls.
    if (event->modifiers() & Qt::ControlModifier) return kit::View::wheelEvent(event);
    event->accept();
    m_scroll->wheel(QPointF(event->angleDelta()));
}

void ChartView::touchesBegan(const kit::Touch&) { m_scroll->touchDown(); }

void ChartView::resizeEvent(QResizeEvent* event) {
    kit::View::resizeEvent(event);
    setNeedsLayout();
}

void ChartView::draw(QPainter& painter, const QRectF&) {
    if (needsLayout()) layoutIfNeeded();
    painter.save();
    painter.translate(-m_contentOffset);
    m_layerHost.paint(painter);
    painter.restore();
}

// A view resting at its newest bar for the width it had when it was placed (new data given before
// the view had its width, or a turn of the screen) rests there at its new width too.
void ChartView::keepEndThroughResize() {
    if (width() == m_offsetWidth) return;
    const double oldEnd = m_contentSize.width() - m_offsetWidth + m_contentInset.right();
    const bool atEnd = barCount() > 0 && m_contentOffset.x() >= oldEnd - 0.5;
    m_offsetWidth = width();
    if (atEnd) m_contentOffset = endContentOffset();
}

void ChartView::render() {
    ++m_renderPasses;
    keepEndThroughResize();
    const BarRange range = m_layout.visibleRange();
    m_model.setVisibleRange(range);
    if (onWillDisplayRange) onWillDisplayRange(range);

    static const NumberFormattingPtr plainFormatter = std::make_shared<NumberFormatter>();
    RendererContext context;
    context.data = m_model.sharedBars();
    context.configuration = zoomedConfiguration();
    context.layout = m_layout;
    context.visibleRange = range;
    context.visibleRect = QRectF(m_contentOffset, QSizeF(size()));
    context.contextValues = m_model.values();
    context.preferredFormatter = plainFormatter;
    context.selectedIndex = m_selectedIndex;
    if (m_selectedIndex) context.indicatorPosition = QPointF(m_layout.midX(*m_selectedIndex), m_longPressPosition.y());

    std::optional<int> captionBar = m_selectedIndex;
    if (!captionBar && !range.isEmpty()) captionBar = range.upper - 1;

    const auto& groups = m_descriptor.groups();
    for (size_t i = 0; i < groups.size(); ++i) {
        const ChartGroup& group = groups[i];
        const ChartDescriptor::Frame frame = m_descriptor.groupFrame(int(i));
        context.preferredFormatter = group.preferredFormatter ? group.preferredFormatter : plainFormatter;

        QList<Caption> captions;
        if (captionBar)
            for (const AnyChartRenderer& r : group.charts) captions += r.captions(*captionBar, context);
        CaptionView* captionView = m_visibleCaptionViews[i];
        captionView->setAttributedTexts(captions);
        const QPointF topLeft = mapFromContent(QPointF(m_contentOffset.x(), frame.y));
        captionView->setFrame(QRectF(topLeft.x(), topLeft.y(), width() - width() / 5.0, 0));
        captionView->sizeToFit();
        context.captionHeight = captionView->frame().height();

        context.groupContentRect = m_layout.groupRect(range, frame.y, frame.height);
        const double top = group.chartPadding.top + context.captionHeight;
        context.contentRect = context.groupContentRect.adjusted(0, top, 0, -group.chartPadding.bottom);

        std::optional<ExtremePoint> extreme;
        for (const AnyChartRenderer& r : group.charts) {
            if (auto p = r.extremePoint(m_model.values(), range)) {
                if (!extreme) extreme = p;
                else extreme = ExtremePoint{std::min(extreme->min, p->min), std::max(extreme->max, p->max)};
            }
        }
        context.extremePointCache.push_back(extreme);
        if (extreme) m_model.values().set(GroupExtremePointKey{int(i)}, std::make_shared<const ExtremePoint>(*extreme));
        else m_model.values().remove(AnyContextKey::of(GroupExtremePointKey{int(i)}));

        if (!extreme) context.extremePoint = {0, 1};
        else if (std::fabs(extreme->max - extreme->min) < std::numeric_limits<double>::epsilon())
            context.extremePoint = {extreme->min * 0.5, extreme->min * 1.5};
        else context.extremePoint = *extreme;

        for (const AnyChartRenderer& r : group.charts) r.render(context);
    }

    SelectionIndicatorDrawer& drawer = selectionIndicatorDrawer();
    if (!context.indicatorPosition) {
        drawer.setHidden(true);
    } else {
        drawer.setHidden(false);
        const auto g = m_descriptor.groupIndex(context.indicatorPosition->y());
        const bool showsLine = g && size_t(*g) < context.extremePointCache.size() && context.extremePointCache[size_t(*g)];
        drawer.draw(context.visibleRect, m_configuration.style.selectionIndicatorLineColor, showsLine,
                    context.configuration.barWidth, *context.indicatorPosition);
    }

    if (onDidDisplayRange) onDidDisplayRange(range);
}

#include "moc_ChartView.cpp"
