#include "base/strip/BVSegmentedListContainerView.h"

#include "foundation/BVNotificationName.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "sys/NotificationCenter.h"

#include <QDebug>

namespace {
void postHomeScrollEnabled(bool value) {
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::homeScrollEnabled, {},
                                                  {{QStringLiteral("value"), value}});
}
} // namespace

struct BVSegmentedListContainerView::Events : kit::ScrollViewDelegate {
    void scrollViewWillBeginDragging(kit::ScrollView*) override { postHomeScrollEnabled(false); }
    void scrollViewDidEndDragging(kit::ScrollView*, bool decelerate) override {
        qDebug().noquote() << QStringLiteral("scrollViewDidEndDragging--decelerate:") +
                                  (decelerate ? QStringLiteral("true") : QStringLiteral("false"));
        postHomeScrollEnabled(true);
    }
};

BVSegmentedListContainerView::BVSegmentedListContainerView(QWidget* parent)
    : kit::View(parent), scrollView_(new kit::ScrollView), events_(std::make_unique<Events>()) {
    scrollView_->setPagingEnabled(true);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setShowsVerticalScrollIndicator(false);
    scrollView_->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    scrollView_->addObserver(events_.get());
    addSubview(scrollView_);
}

BVSegmentedListContainerView::~BVSegmentedListContainerView() { scrollView_->removeObserver(events_.get()); }

void BVSegmentedListContainerView::setLists(const std::vector<kit::View*>& lists) {
    for (auto* l : lists_) l->removeFromSuperview();
    lists_ = lists;
    for (auto* l : lists_) scrollView_->addSubview(l);
    setNeedsLayout();
}

void BVSegmentedListContainerView::layoutSubviews() {
    scrollView_->setFrame(bounds());
    const QSizeF size = bounds().size();
    for (size_t i = 0; i < lists_.size(); ++i) lists_[i]->setFrame({size.width() * double(i), 0, size.width(), size.height()});
    scrollView_->setContentSize({size.width() * double(lists_.size()), size.height()});
}
