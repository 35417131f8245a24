#include "base/pager/FSPagerView.h"

#include "base/pager/FSPagerCollectionView.h"
#include "base/pager/FSPagerViewCell.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "foundation/BVNotificationName.h"
#include "kit/anim/Clock.h"
#include "kit/anim/PropertyAnimator.h"
#include "kit/window/Window.h"
#include "rx/Scheduler.h"
#include "sys/NotificationCenter.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

FSPagerView::FSPagerView(QWidget* parent)
    : kit::View(parent), layout_(new FSPagerViewLayout), contentView_(new kit::View(this)),
      collectionView_(new FSPagerCollectionView(std::unique_ptr<kit::CollectionViewLayout>(layout_))) {
    contentView_->setBackgroundColor(Qt::transparent);
    collectionView_->setBackgroundColor(Qt::transparent);
    contentView_->addSubview(collectionView_);
    collectionView_->setCollectionDelegate(this);
    collectionView_->setDataSource(this);
}

FSPagerView::~FSPagerView() {
    stopAutoSlideTimer();
    dataSource = nullptr;
    delegate = nullptr;
    collectionView_->setCollectionDelegate(nullptr);
    collectionView_->setDataSource(nullptr);
}

int FSPagerView::indexOf(kit::IndexPath path) const { return numberOfItems_ > 0 ? path.item() % numberOfItems_ : 0; }

// The collection view's questions and events

int FSPagerView::numberOfSections(kit::CollectionView*) { return computeSections(); }

int FSPagerView::numberOfItems(kit::CollectionView*, int) { return dataSource ? numberOfItems_ : 0; }

kit::CollectionViewCell* FSPagerView::cellForItem(kit::CollectionView*, kit::IndexPath path) {
    if (!dataSource) return nullptr;
    dequeingSection_ = path.section;
    return dataSource->pagerViewCellForItemAtIndex(this, path.item());
}

bool FSPagerView::shouldHighlightItem(kit::CollectionView*, kit::IndexPath path) {
    return !delegate || delegate->pagerViewShouldHighlightItemAtIndex(this, indexOf(path));
}

void FSPagerView::didHighlightItem(kit::CollectionView*, kit::IndexPath path) {
    if (delegate) delegate->pagerViewDidHighlightItemAtIndex(this, indexOf(path));
}

bool FSPagerView::shouldSelectItem(kit::CollectionView*, kit::IndexPath path) {
    return !delegate || delegate->pagerViewShouldSelectItemAtIndex(this, indexOf(path));
}

void FSPagerView::didSelectItem(kit::CollectionView*, kit::IndexPath path) {
    if (!delegate) return;
    // A delegate that scrolls to the tapped index from here stays in the tapped section.
    possibleTargetingIndexPath_ = path;
    delegate->pagerViewDidSelectItemAtIndex(this, indexOf(path));
    possibleTargetingIndexPath_.reset();
}

void FSPagerView::willDisplayCell(kit::CollectionView*, kit::CollectionViewCell* cell, kit::IndexPath path) {
    if (delegate) delegate->pagerViewWillDisplayCell(this, static_cast<FSPagerViewCell*>(cell), indexOf(path));
}

void FSPagerView::didEndDisplayingCell(kit::CollectionView*, kit::CollectionViewCell* cell, kit::IndexPath path) {
    if (delegate && numberOfItems_ > 0)
        delegate->pagerViewDidEndDisplayingCell(this, static_cast<FSPagerViewCell*>(cell), indexOf(path));
}

void FSPagerView::scrollViewDidScroll(kit::ScrollView*) {
    if (numberOfItems_ > 0 && !kit::anim::isAnimating(contentView_)) {
        const int index = int(std::lround(scrollOffset())) % numberOfItems_;
        if (index != currentIndex) currentIndex = index;
    }
    if (delegate) delegate->pagerViewDidScroll(this);
}

void FSPagerView::scrollViewWillBeginDragging(kit::ScrollView*) {
    if (delegate) delegate->pagerViewWillBeginDragging(this);
    if (automaticSlidingInterval_ > 0) stopAutoSlideTimer();
}

void FSPagerView::scrollViewWillEndDragging(kit::ScrollView*, QPointF, QPointF* target) {
    // The layout has already snapped the target to a page.
    const auto& l = *layout_;
    if (delegate && numberOfItems_ > 0 && l.itemSpacing > 0) {
        const double along = l.scrollDirection == ScrollDirection::horizontal ? target->x() : target->y();
        const long long page = std::llround(along / l.itemSpacing);
        delegate->pagerViewWillEndDragging(this, int(page % numberOfItems_));
    }
    if (automaticSlidingInterval_ > 0) startAutoSlideTimer();
}

void FSPagerView::scrollViewDidEndDragging(kit::ScrollView*, bool) {
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::homeScrollEnabled, {},
                                                  {{QStringLiteral("value"), true}});
}

void FSPagerView::scrollViewDidEndDecelerating(kit::ScrollView*) {
    if (delegate) delegate->pagerViewDidEndDecelerating(this);
}

void FSPagerView::scrollViewDidEndScrollingAnimation(kit::ScrollView*) {
    if (delegate) delegate->pagerViewDidEndScrollAnimation(this);
}

// Settings

void FSPagerView::invalidateLayout(bool reprepare) {
    if (reprepare) layout_->needsReprepare = true;
    layout_->invalidateLayout();
    setNeedsLayout();
}

void FSPagerView::setScrollDirection(ScrollDirection d) {
    scrollDirection_ = d;
    invalidateLayout(true);
}

void FSPagerView::setAutomaticSlidingInterval(double seconds) {
    automaticSlidingInterval_ = seconds;
    stopAutoSlideTimer();
    if (seconds > 0) startAutoSlideTimer();
}

void FSPagerView::setInteritemSpacing(double spacing) {
    interitemSpacing_ = spacing;
    invalidateLayout(true);
}

void FSPagerView::setItemSize(QSizeF size) {
    itemSize_ = size;
    invalidateLayout(true);
}

void FSPagerView::setInfinite(bool on) {
    isInfinite_ = on;
    reloadData();
}

bool FSPagerView::isScrollEnabled() const { return collectionView_->isScrollEnabled(); }
void FSPagerView::setScrollEnabled(bool on) { collectionView_->setScrollEnabled(on); }
bool FSPagerView::bounces() const { return collectionView_->bounces(); }
void FSPagerView::setBounces(bool on) { collectionView_->setBounces(on); }
bool FSPagerView::alwaysBounceHorizontal() const { return collectionView_->alwaysBounceHorizontal(); }
void FSPagerView::setAlwaysBounceHorizontal(bool on) { collectionView_->setAlwaysBounceHorizontal(on); }
bool FSPagerView::alwaysBounceVertical() const { return collectionView_->alwaysBounceVertical(); }
void FSPagerView::setAlwaysBounceVertical(bool on) { collectionView_->setAlwaysBounceVertical(on); }

void FSPagerView::setRemovesInfiniteLoopForSingleItem(bool on) {
    removesInfiniteLoopForSingleItem_ = on;
    reloadData();
}

void FSPagerView::setBackgroundView(kit::View* v) {
    backgroundView_ = v;
    if (!v) return;
    v->removeFromSuperview();
    insertSubview(v, 0);
    setNeedsLayout();
}

void FSPagerView::setTransformer(std::shared_ptr<FSPagerViewTransformer> t) {
    transformer_ = std::move(t);
    if (transformer_) transformer_->setPagerView(this);
    invalidateLayout(true);
}

bool FSPagerView::isTracking() const { return collectionView_->isTracking(); }

FSPagerEffectContext FSPagerView::effectContext() const { return {scrollDirection_, itemSize_, interitemSpacing_}; }

double FSPagerView::scrollOffset() const {
    if (numberOfItems_ <= 0 || !(layout_->itemSpacing > 0)) return 0;
    const QPointF o = collectionView_->contentOffset();
    const double pages = std::max(o.x(), o.y()) / layout_->itemSpacing;
    double r = std::fmod(pages, double(numberOfItems_));
    if (r < 0) r += numberOfItems_;
    return r;
}

// Cells

void FSPagerView::registerCell(const QString& identifier, std::function<FSPagerViewCell*()> make) {
    collectionView_->registerCell(identifier, [make = std::move(make)]() -> kit::CollectionViewCell* { return make(); });
}

FSPagerViewCell* FSPagerView::dequeueReusableCell(const QString& identifier, int index) {
    auto* cell = collectionView_->dequeueReusableCell(identifier, kit::IndexPath::forItem(index, dequeingSection_));
    if (!cell)
        qFatal("could not dequeue a pager cell with identifier %s: register a cell for it first",
               qPrintable(identifier));
    return static_cast<FSPagerViewCell*>(cell);
}

int FSPagerView::computeSections() {
    if (!dataSource) return 1;
    numberOfItems_ = dataSource->numberOfItemsInPagerView(this);
    const int sections = FSPagerViewLayout::sectionsFor(numberOfItems_, isInfinite_, removesInfiniteLoopForSingleItem_);
    if (sections > 0) numberOfSections_ = sections;
    return sections;
}

FSPagerViewLayout::Input FSPagerView::layoutInput() {
    FSPagerViewLayout::Input in;
    in.scrollDirection = scrollDirection_;
    in.collectionViewSize = collectionView_->frame().size();
    in.itemSize = itemSize_;
    in.numberOfSections = computeSections();
    in.numberOfItems = numberOfItems_;
    in.interitemSpacing = transformer_ ? transformer_->suggestedInteritemSpacing(effectContext()) : interitemSpacing_;
    return in;
}

void FSPagerView::reloadData() {
    layout_->needsReprepare = true;
    collectionView_->reloadData();
}

void FSPagerView::layoutSubviews() {
    if (backgroundView_) backgroundView_->setFrame(bounds());
    contentView_->setFrame(bounds());
    collectionView_->setFrame(contentView_->bounds());
    const bool inWindow = isInWindow();
    if (inWindow != wasInWindow_) {
        wasInWindow_ = inWindow;
        inWindow ? startAutoSlideTimer() : stopAutoSlideTimer();
    }
}

bool FSPagerView::event(QEvent* e) {
    const bool handled = kit::View::event(e);
    if (e->type() == QEvent::ParentChange) {
        const bool inWindow = isInWindow();
        if (inWindow != wasInWindow_) {
            wasInWindow_ = inWindow;
            inWindow ? startAutoSlideTimer() : stopAutoSlideTimer();
        }
    }
    return handled;
}

int FSPagerView::indexForCell(const FSPagerViewCell* cell) const {
    const auto path = collectionView_->indexPathForCell(cell);
    return path && numberOfItems_ > 0 ? indexOf(*path) : notFound;
}

FSPagerViewCell* FSPagerView::cellForItem(int index) const {
    return static_cast<FSPagerViewCell*>(collectionView_->cellForItem(nearestIndexPath(index)));
}

// Positions

kit::IndexPath FSPagerView::centredIndexPath() const {
    const QSizeF cs = collectionView_->contentSize();
    if (numberOfItems_ <= 0 || cs.isEmpty() || !(layout_->itemSpacing > 0)) return {};
    const QRectF visibleRect = collectionView_->visibleRect();
    const bool h = scrollDirection_ == ScrollDirection::horizontal;
    const double mid = h ? visibleRect.center().x() : visibleRect.center().y();
    std::optional<kit::IndexPath> best;
    double bestDistance = 0;
    for (const auto& path : collectionView_->indexPathsForVisibleItems()) {
        const QPointF c = layout_->itemFrame(layout_->flatIndex(path)).center();
        const double d = std::abs((h ? c.x() : c.y()) - mid);
        if (!best || d < bestDistance) {
            best = path;
            bestDistance = d;
        }
    }
    return best.value_or(kit::IndexPath{});
}

kit::IndexPath FSPagerView::nearestIndexPath(int index) const {
    const int c = currentIndex, s = centredIndexPath().section, n = numberOfItems_;
    if (std::abs(c - index) <= n / 2) return kit::IndexPath::forItem(index, s);
    if (index >= c) return kit::IndexPath::forItem(index, s - 1);
    return kit::IndexPath::forItem(index, s + 1);
}

kit::IndexPath FSPagerView::scrollTargetIndexPath(int index) {
    if (possibleTargetingIndexPath_ && possibleTargetingIndexPath_->item() == index) {
        const auto path = *possibleTargetingIndexPath_;
        possibleTargetingIndexPath_.reset();
        return path;
    }
    return numberOfSections_ < 2 ? kit::IndexPath::forItem(index, 0) : nearestIndexPath(index);
}

void FSPagerView::scrollToItem(int index, bool animated) {
    if (index < 0 || index >= numberOfItems_)
        qFatal("index %d is out of range [0...%d]", index, numberOfItems_ - 1);
    collectionView_->setContentOffset(layout_->contentOffsetCentring(scrollTargetIndexPath(index)), animated);
}

void FSPagerView::selectItem(int index, bool animated) {
    collectionView_->selectItem(nearestIndexPath(index), animated,
                                scrollDirection_ == ScrollDirection::horizontal
                                    ? kit::CollectionScrollPosition::CenteredHorizontally
                                    : kit::CollectionScrollPosition::CenteredVertically);
}

void FSPagerView::deselectItem(int index, bool animated) { collectionView_->deselectItem(nearestIndexPath(index), animated); }

// Auto-sliding

bool FSPagerView::isInWindow() const {
    return qobject_cast<const kit::Window*>(const_cast<FSPagerView*>(this)->rootView()) != nullptr;
}

void FSPagerView::startAutoSlideTimer() {
    if (!(automaticSlidingInterval_ > 0) || timer_) return;
    QPointer<FSPagerView> self(this);
    const auto ms = rx::Duration(qRound64(automaticSlidingInterval_ * 1000));
    timer_ = kit::Clock::scheduler()->schedulePeriodic(ms, [self] {
        if (self) self->flipNext();
    });
}

void FSPagerView::stopAutoSlideTimer() {
    if (!timer_) return;
    timer_->dispose();
    timer_.reset();
}

void FSPagerView::flipNext() {
    if (!superview() || !isInWindow() || numberOfItems_ <= 0 || collectionView_->isTracking()) return;
    const kit::IndexPath p = centredIndexPath();
    const int section = numberOfSections_ >= 2 ? p.section + (p.item() + 1) / numberOfItems_ : 0;
    const int item = (p.item() + 1) % numberOfItems_;
    collectionView_->setContentOffset(layout_->contentOffsetCentring(kit::IndexPath::forItem(item, section)), true);
}
