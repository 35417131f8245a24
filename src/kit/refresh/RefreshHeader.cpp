/*
 * Places a strip of fixed height above the content's origin and reads its state from how far the
 * offset lies before the resting top. Dragging past the strip's height arms it, letting go while
 * armed starts refreshing, and entering or leaving that state widens or restores the scroll view's
 * top inset. Offsets are ignored while refreshing, so the widened inset is not mistaken for a
 * pull.
 */
#include "kit/refresh/RefreshHeader.h"

#include "kit/text/Label.h"
#include "kit/scroll/ScrollView.h"

namespace kit {

RefreshHeader::RefreshHeader(QWidget* parent)
    : RefreshComponent(parent), m_stateLabel(new Label), m_lastUpdatedTimeLabel(new Label) {
    for (Label* label : {m_stateLabel, m_lastUpdatedTimeLabel}) {
        label->setTextAlignment(TextAlignment::Center);
        addSubview(label);
    }
}

RefreshHeader::~RefreshHeader() = default;

void RefreshHeader::setTitle(const QString& title, RefreshState state) {
    m_titles[size_t(state)] = title;
    if (state == this->state()) m_stateLabel->setText(title);
}

void RefreshHeader::prepare() { place(); }

void RefreshHeader::place() {
    ScrollView* sv = scrollView();
    if (!sv) return;
    setFrame(QRectF(0, -defaultHeight, sv->frame().width(), defaultHeight));
}

void RefreshHeader::layoutSubviews() {
    const QRectF b = bounds();
    const bool both = !m_lastUpdatedTimeLabel->isHidden() && !m_stateLabel->isHidden();
    if (both) {
        m_stateLabel->setFrame(QRectF(0, 0, b.width(), b.height() / 2));
        m_lastUpdatedTimeLabel->setFrame(QRectF(0, b.height() / 2, b.width(), b.height() / 2));
    } else {
        m_stateLabel->setFrame(b);
        m_lastUpdatedTimeLabel->setFrame(b);
    }
}

void RefreshHeader::setState(RefreshState state) {
    const RefreshState old = this->state();
    // Entering refreshing twice would widen the inset twice and save the widened value as the one
    // to restore.
    if (state == old) return;
    RefreshComponent::setState(state);
    m_stateLabel->setText(m_titles[size_t(state)]);
    ScrollView* sv = scrollView();
    if (!sv) return;
    if (state == RefreshState::Refreshing) {
        // Keep the header in view while the work runs.
        Insets inset = sv->contentInset();
        m_insetTopBefore = inset.top;
        inset.top += frame().height();
        sv->setContentInset(inset);
        // During a release the drag still counts as running here, so no animation starts; the
        // scroll view notices the moved edge and settles on it by itself.
        if (!sv->isDragging() && !sv->isTracking())
            sv->setContentOffset(QPointF(sv->contentOffset().x(), sv->minimumContentOffset().y()), true);
        // Runs last, so a callback that ends refreshing at once finds the inset already saved and
        // widened.
        executeRefreshingCallback();
    } else if (old == RefreshState::Refreshing && state == RefreshState::Idle) {
        Insets inset = sv->contentInset();
        inset.top = m_insetTopBefore;
        sv->setContentInset(inset);
        // A list still springing back towards the header's room would stop there, pulled down.
        const double start = sv->minimumContentOffset().y();
        if (!sv->isDragging() && !sv->isTracking() && sv->contentOffset().y() < start)
            sv->setContentOffset(QPointF(sv->contentOffset().x(), start), true);
        setPullingPercent(0);
    }
}

void RefreshHeader::scrollViewContentOffsetDidChange(QPointF offset) {
    ScrollView* sv = scrollView();
    if (!sv) return;
    if (frame().width() != sv->frame().width()) place();
    if (isRefreshing()) return;
    const double happen = -sv->adjustedContentInset().top;
    const double height = frame().height();
    if (offset.y() >= happen || height <= 0) {
        // Out of sight: at rest.
        if (pullingPercent() != 0) setPullingPercent(0);
        return;
    }
    // With a top inset of 20 and a height of 54, the rest position is -20 and the edge -74; an
    // offset of -47 gives a percentage of 0.5.
    const double pullingEdge = happen - height;
    setPullingPercent((happen - offset.y()) / height);
    // Only a drag arms or disarms the header; a list springing back or moved by code changes just
    // the percentage.
    if (!sv->isDragging()) return;
    if (state() == RefreshState::Idle && offset.y() < pullingEdge) setState(RefreshState::Pulling);
    else if (state() == RefreshState::Pulling && offset.y() >= pullingEdge) setState(RefreshState::Idle);
}

void RefreshHeader::scrollViewPanEnded() {
    if (state() == RefreshState::Pulling) beginRefreshing();
}

} // namespace kit

#include "moc_RefreshHeader.cpp"
