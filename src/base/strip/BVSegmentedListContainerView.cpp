/*
 * Lays the lists out as equal pages in a horizontally paging scroll view. An observer on that
 * scroll view posts homeScrollEnabled through the default notification centre: false when a drag
 * begins, true when it ends.
 */
#include "base/strip/BVSegmentedListContainerView.h"

#include "base/keys/BVBaseNotificationNames.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "sys/EventPosting.h"

#include <QDebug>

namespace {
void postHomeScrollEnabled(bool value) {
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::homeScrollEnabled, BVScrollEnabling{value});
}
} // namespace

struct BVSegmentedListContainerView::Events : kit::ScrollViewDelegate {
    void scrollViewWillBeginDragging(kit::ScrollView*) override { postHomeScrollEnabled(false); }
    void scrollViewDidEndDragging(kit::ScrollView*, bool decelerate) override {
        qDebug().noquote() << QStringLiteral("scrollViewDidEndDragging--decelerate:") +
                                  (decelerate ? QStringLiteral("true") : QStringLiteral("false"));
        // Posted when the drag ends, whether or not the pages still decelerate.
        postHomeScrollEnabled(true);
    }
};

BVSegmentedListContainerView::BVSegmentedListContainerView(QWidget* parent)
    : kit::View(parent), m_scrollView(new kit::ScrollView), m_events(std::make_unique<Events>()) {
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    m_scrollView->addObserver(m_events.get());
    addSubview(m_scrollView);
}

// The members are destroyed after this body, so the observer is taken off while it still exists.
BVSegmentedListContainerView::~BVSegmentedListContainerView() { m_scrollView->removeObserver(m_events.get()); }

// Replaces the whole set: the old lists leave the scroll view but are not deleted here. Entries
// must not be null. The new lists get their frames at the next layout.
void BVSegmentedListContainerView::setLists(const std::vector<kit::View*>& lists) {
    for (auto* l : m_lists) l->removeFromSuperview();
    m_lists = lists;
    for (auto* l : m_lists) m_scrollView->addSubview(l);
    setNeedsLayout();
}

void BVSegmentedListContainerView::layoutSubviews() {
    m_scrollView->setFrame(bounds());
    const QSizeF size = bounds().size();
    // Page i starts at i widths: with 390 points and three lists, the third starts at 780 and the
    // content is 1170 wide.
    for (size_t i = 0; i < m_lists.size(); ++i) m_lists[i]->setFrame({size.width() * double(i), 0, size.width(), size.height()});
    m_scrollView->setContentSize({size.width() * double(m_lists.size()), size.height()});
}

#include "moc_BVSegmentedListContainerView.cpp"
