#include "kit/refresh/RefreshComponent.h"

#include "kit/scroll/ScrollView.h"

namespace kit {

RefreshComponent::RefreshComponent(QWidget* parent) : View(parent) {}

RefreshComponent::~RefreshComponent() {
    // A scroll view being destroyed deletes its subviews after its own state is gone: it no longer
    // counts as the superview then, and forgets its observers by itself.
    if (scrollView_ && superview() == scrollView_) scrollView_->removeObserver(this);
}

void RefreshComponent::attach(ScrollView* scrollView) {
    if (!scrollView || scrollView_) return;
    scrollView_ = scrollView;
    scrollView->addSubview(this);
    scrollView->addObserver(this);
    // Gone with the scroll view: stop listening before it forgets its observers.
    connect(scrollView, &QObject::destroyed, this, [this] { scrollView_ = nullptr; });
    prepare();
    scrollViewContentOffsetDidChange(scrollView->contentOffset());
}

void RefreshComponent::setState(RefreshState state) { state_ = state; }

void RefreshComponent::beginRefreshing() {
    if (state_ == RefreshState::Refreshing) return;
    // Refreshing shows the control whole, also when started from code rather than by a pull.
    setPullingPercent(1);
    setState(RefreshState::Refreshing);
}

void RefreshComponent::endRefreshing() {
    if (state_ == RefreshState::Refreshing) setState(RefreshState::Idle);
}

void RefreshComponent::executeRefreshingCallback() {
    if (callback_) callback_();
}

void RefreshComponent::scrollViewDidScroll(ScrollView* sv) { scrollViewContentOffsetDidChange(sv->contentOffset()); }

void RefreshComponent::scrollViewWillEndDragging(ScrollView*, QPointF, QPointF*) { scrollViewPanEnded(); }

} // namespace kit
