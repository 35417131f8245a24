/*
 * Keeps a strip just below the scroll view's content and starts a refresh when the end is reached.
 * Offset changes reposition the strip first and then, while the footer is idle, shown and moving
 * down, check for the end; lifting the finger does that job for content too short to scroll.
 * Showing, hiding and resizing go through takeInset(), which remembers how much bottom inset the
 * footer has added, so that exactly this much can be taken back.
 */
#include "kit/refresh/RefreshFooter.h"

#include "kit/text/Label.h"
#include "kit/scroll/ScrollView.h"

namespace kit {

RefreshFooter::RefreshFooter(QWidget* parent) : RefreshComponent(parent), m_stateLabel(new Label) {
    m_stateLabel->setTextAlignment(TextAlignment::Center);
    addSubview(m_stateLabel);
}

RefreshFooter::~RefreshFooter() = default;

void RefreshFooter::setTitle(const QString& title, RefreshState state) {
    m_titles[size_t(state)] = title;
    if (state == this->state()) m_stateLabel->setText(title);
}

void RefreshFooter::prepare() {
    takeInset(!isHidden());
    place();
}

void RefreshFooter::setFooterHeight(double height) {
    m_height = std::max(0.0, height);
    if (m_insetTaken > 0) takeInset(true);
    place();
}

void RefreshFooter::takeInset(bool take) {
    ScrollView* sv = scrollView();
    if (!sv) return;
    const double wanted = take ? m_height : 0;
    if (wanted == m_insetTaken) return;
    Insets inset = sv->contentInset();
    // Only the difference is added, so bottom inset set by others survives: going from 44 to 60
    // adds 16, and hiding afterwards subtracts 60.
    inset.bottom += wanted - m_insetTaken;
    // Recorded before the call below, which can move the content and so call back into this
    // footer.
    m_insetTaken = wanted;
    sv->setContentInset(inset);
}

void RefreshFooter::setVisible(bool visible) {
    const bool was = !isHidden();
    RefreshComponent::setVisible(visible);
    if (was == visible) return;
    takeInset(visible);
    if (!visible && isRefreshing()) setState(RefreshState::Idle);
}

void RefreshFooter::place() {
    ScrollView* sv = scrollView();
    if (!sv) return;
    const QRectF wanted(0, sv->contentSize().height(), sv->frame().width(), m_height);
    if (frame() != wanted) setFrame(wanted);
}

void RefreshFooter::layoutSubviews() { m_stateLabel->setFrame(bounds()); }

void RefreshFooter::setState(RefreshState state) {
    // Setting the same state again must not run the callback a second time.
    if (state == this->state()) return;
    RefreshComponent::setState(state);
    m_stateLabel->setText(m_titles[size_t(state)]);
    if (state == RefreshState::Refreshing) executeRefreshingCallback();
}

void RefreshFooter::scrollViewContentOffsetDidChange(QPointF offset) {
    ScrollView* sv = scrollView();
    if (!sv) return;
    // The content may have grown since the last look: follow its end.
    place();
    const bool down = offset.y() > m_lastOffsetY;
    m_lastOffsetY = offset.y();
    if (state() != RefreshState::Idle || isHidden() || !down) return;
    const double viewHeight = sv->frame().height();
    const Insets inset = sv->adjustedContentInset();
    // Content shorter than the view: only a pull that is let go asks for more.
    if (inset.top + sv->contentSize().height() <= viewHeight) return;
    // With 1000 points of content, a 600-point view and a bottom inset of 44, refreshing starts at
    // offset 444, where the footer is wholly in view.
    if (offset.y() >= sv->contentSize().height() - viewHeight + inset.bottom) beginRefreshing();
}

void RefreshFooter::scrollViewPanEnded() {
    ScrollView* sv = scrollView();
    if (!sv || state() != RefreshState::Idle || isHidden()) return;
    const Insets inset = sv->adjustedContentInset();
    if (inset.top + sv->contentSize().height() > sv->frame().height()) return;
    if (sv->contentOffset().y() > -inset.top) beginRefreshing();
}

} // namespace kit

#include "moc_RefreshFooter.cpp"
