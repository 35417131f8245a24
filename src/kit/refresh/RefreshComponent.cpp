#include "kit/refresh/RefreshComponent.h"

#include "kit/scroll/ScrollView.h"

namespace kit {

RefreshComponent::RefreshComponent(QWidget* parent) : View(parent) {}

RefreshComponent::~RefreshComponent() {
    // A scroll view being destroyed deletes its subviews after its own state is gone: it no longer
    // counts as the superview then, and forgets its observers by itself.
    if (m_scrollView && superview() == m_scrollView) m_scrollView->removeObserver(this);
}

void RefreshComponent::attach(ScrollView* scrollView) {
    if (!scrollView || m_scrollView) return;
    m_scrollView = scrollView;
    scrollView->addSubview(this);
    scrollView->addObserver(this);
    // Gone with the scroll view: stop listening before it forgets its observers.
    connect(scrollView, &QObject::destroyed, this, [this] { m_scrollView = nullptr; });
    prepare();
    scrollViewContentOffsetDidChange(scrollView->contentOffset());
}

void RefreshComponent::setState(RefreshState state) { m_state = state; }

void RefreshComponent::beginRefreshing() {
    if (m_state == RefreshState::Refreshing) return;
    // Refreshing shows the control whole, also when started from code rather than by a pull.
    setPullingPercent(1);
    setState(RefreshState::Refreshing);
}

void RefreshComponent::endRefreshing() {
    if (m_state == RefreshState::Refreshing) setState(RefreshState::Idle);
}

void RefreshComponent::executeRefreshingCallback() {
    if (m_callback) m_callback();
}

void RefreshComponent::scrollViewDidScroll(ScrollView* sv) { scrollViewContentOffsetDidChange(sv->contentOffset()); }

void RefreshComponent::scrollViewWillEndDragging(ScrollView*, QPointF, QPointF*) { scrollViewPanEnded(); }

} // namespace kit

#include "moc_RefreshComponent.cpp"
