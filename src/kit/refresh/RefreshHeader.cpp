#include "kit/refresh/RefreshHeader.h"

#include "kit/Label.h"
#include "kit/scroll/ScrollView.h"

namespace kit {

RefreshHeader::RefreshHeader(QWidget* parent)
    : RefreshComponent(parent), stateLabel_(new Label), lastUpdatedTimeLabel_(new Label) {
    for (Label* label : {stateLabel_, lastUpdatedTimeLabel_}) {
        label->setTextAlignment(TextAlignment::Center);
        addSubview(label);
    }
}

RefreshHeader::~RefreshHeader() = default;

void RefreshHeader::setTitle(const QString& title, RefreshState state) {
    titles_[size_t(state)] = title;
    if (state == this->state()) stateLabel_->setText(title);
}

void RefreshHeader::prepare() { place(); }

void RefreshHeader::place() {
    ScrollView* sv = scrollView();
    if (!sv) return;
    setFrame(QRectF(0, -defaultHeight, sv->frame().width(), defaultHeight));
}

void RefreshHeader::layoutSubviews() {
    const QRectF b = bounds();
    const bool both = !lastUpdatedTimeLabel_->isHidden() && !stateLabel_->isHidden();
    if (both) {
        stateLabel_->setFrame(QRectF(0, 0, b.width(), b.height() / 2));
        lastUpdatedTimeLabel_->setFrame(QRectF(0, b.height() / 2, b.width(), b.height() / 2));
    } else {
        stateLabel_->setFrame(b);
        lastUpdatedTimeLabel_->setFrame(b);
    }
}

void RefreshHeader::setState(RefreshState state) {
    const RefreshState old = this->state();
    if (state == old) return;
    RefreshComponent::setState(state);
    stateLabel_->setText(titles_[size_t(state)]);
    ScrollView* sv = scrollView();
    if (!sv) return;
    if (state == RefreshState::Refreshing) {
        // Keep the header in view while the work runs.
        Insets inset = sv->contentInset();
        insetTopBefore_ = inset.top;
        inset.top += frame().height();
        sv->setContentInset(inset);
        if (!sv->isDragging() && !sv->isTracking())
            sv->setContentOffset(QPointF(sv->contentOffset().x(), sv->minimumContentOffset().y()), true);
        executeRefreshingCallback();
    } else if (old == RefreshState::Refreshing && state == RefreshState::Idle) {
        Insets inset = sv->contentInset();
        inset.top = insetTopBefore_;
        sv->setContentInset(inset);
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
    const double pullingEdge = happen - height;
    setPullingPercent((happen - offset.y()) / height);
    if (!sv->isDragging()) return;
    if (state() == RefreshState::Idle && offset.y() < pullingEdge) setState(RefreshState::Pulling);
    else if (state() == RefreshState::Pulling && offset.y() >= pullingEdge) setState(RefreshState::Idle);
}

void RefreshHeader::scrollViewPanEnded() {
    if (state() == RefreshState::Pulling) beginRefreshing();
}

} // namespace kit
