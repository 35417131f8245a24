#include "base/pager/FSPagerView.h"

#include "base/keys/BVBaseNotificationNames.h"
#include "base/pager/FSPagerCollectionView.h"
#include "base/pager/FSPagerViewCell.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "kit/anim/Clock.h"
#include "kit/anim/PropertyAnimator.h"
#include "kit/controller/Window.h"
#include "rx/Scheduler.h"
#include "sys/EventPosting.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

FSPagerView::FSPagerView(QWidget* parent)
    : kit::View(parent), m_layout(new FSPagerViewLayout), m_contentView(new kit::View(this)),
      m_collectionView(new FSPagerCollectionView(std::unique_ptr<kit::CollectionViewLayout>(m_layout))) {
    m_contentView->setBackgroundColor(Qt::transparent);
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_contentView->addSubview(m_collectionView);
    m_collectionView->setCollectionDelegate(this);
    m_collectionView->setDataSource(this);
}

FSPagerView::~FSPagerView() {
    stopAutoSlideTimer();
    dataSource = nullptr;
    delegate = nullptr;
    m_collectionView->setCollectionDelegate(nullptr);
    m_collectionView->setDataSource(nullptr);
}

int FSPagerView::indexOf(kit::IndexPath path) const { return m_numberOfItems > 0 ? path.item() % m_numberOfItems : 0; }

// The collection view's questions and events

int FSPagerView::numberOfSections(kit::CollectionView*) { return computeSections(); }

int FSPagerView::numberOfItems(kit::CollectionView*, int) { return dataSource ? m_numberOfItems : 0; }

kit::CollectionViewCell* FSPagerView::cellForItem(kit::CollectionView*, kit::IndexPath path) {
    if (!dataSource) return nullptr;
    m_dequeingSection = path.section;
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
    m_possibleTargetingIndexPath = path;
    delegate->pagerViewDidSelectItemAtIndex(this, indexOf(path));
    m_possibleTargetingIndexPath.reset();
}

void FSPagerView::willDisplayCell(kit::CollectionView*, kit::CollectionViewCell* cell, kit::IndexPath path) {
    if (delegate) delegate->pagerViewWillDisplayCell(this, static_cast<FSPagerViewCell*>(cell), indexOf(path));
}

void FSPagerView::didEndDisplayingCell(kit::CollectionView*, kit::CollectionViewCell* cell, kit::IndexPath path) {
    if (delegate && m_numberOfItems > 0)
        delegate->pagerViewDidEndDisplayingCell(this, static_cast<FSPagerViewCell*>(cell), indexOf(path));
}

void FSPagerView::scrollViewDidScroll(kit::ScrollView*) {
    if (m_numberOfItems > 0 && !kit::anim::isAnimating(m_contentView)) {
        const int index = int(std::lround(scrollOffset())) % m_numberOfItems;
        if (index != currentIndex) currentIndex = index;
    }
    if (delegate) delegate->pagerViewDidScroll(this);
}

void FSPagerView::scrollViewWillBeginDragging(kit::ScrollView*) {
    if (delegate) delegate->pagerViewWillBeginDragging(this);
    if (m_automaticSlidingInterval > 0) stopAutoSlideTimer();
}

void FSPagerView::scrollViewWillEndDragging(kit::ScrollView*, QPointF, QPointF* target) {
    // The layout has already snapped the target to a page.
    const auto& l = *m_layout;
    if (delegate && m_numberOfItems > 0 && l.itemSpacing > 0) {
        const double along = l.scrollDirection == ScrollDirection::horizontal ? target->x() : target->y();
        const long long page = std::llround(along / l.itemSpacing);
        delegate->pagerViewWillEndDragging(this, int(page % m_numberOfItems));
    }
    if (m_automaticSlidingInterval > 0) startAutoSlideTimer();
}

void FSPagerView::scrollViewDidEndDragging(kit::ScrollView*, bool) {
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::homeScrollEnabled, BVScrollEnabling{true});
}

void FSPagerView::scrollViewDidEndDecelerating(kit::ScrollView*) {
    if (delegate) delegate->pagerViewDidEndDecelerating(this);
}

void FSPagerView::scrollViewDidEndScrollingAnimation(kit::ScrollView*) {
    if (delegate) delegate->pagerViewDidEndScrollAnimation(this);
}

// Settings

void FSPagerView::invalidateLayout(bool reprepare) {
    if (reprepare) m_layout->needsReprepare = true;
    m_layout->invalidateLayout();
    setNeedsLayout();
}

void FSPagerView::setScrollDirection(ScrollDirection d) {
    m_scrollDirection = d;
    invalidateLayout(true);
}

void FSPagerView::setAutomaticSlidingInterval(double seconds) {
    m_automaticSlidingInterval = seconds;
    stopAutoSlideTimer();
    if (seconds > 0) startAutoSlideTimer();
}

void FSPagerView::setInteritemSpacing(double spacing) {
    m_interitemSpacing = spacing;
    invalidateLayout(true);
}

void FSPagerView::setItemSize(QSizeF size) {
    m_itemSize = size;
    invalidateLayout(true);
}

void FSPagerView::setTransformer(std::shared_ptr<FSPagerViewTransformer> transformer) {
    m_transformer = std::move(transformer);
    if (m_transformer) m_transformer->setPagerView(this);
    invalidateLayout(true);
}

void FSPagerView::setBackgroundView(kit::View* view) {
    m_backgroundView = view;
    if (view) {
        view->removeFromSuperview();
        insertSubview(view, 0);
    }
    setNeedsLayout();
}

void FSPagerView::setInfinite(bool on) {
    m_isInfinite = on;
    reloadData();
}

bool FSPagerView::isScrollEnabled() const { return m_collectionView->isScrollEnabled(); }
void FSPagerView::setScrollEnabled(bool on) { m_collectionView->setScrollEnabled(on); }
bool FSPagerView::bounces() const { return m_collectionView->bounces(); }
void FSPagerView::setBounces(bool on) { m_collectionView->setBounces(on); }
bool FSPagerView::alwaysBounceHorizontal() const { return m_collectionView->alwaysBounceHorizontal(); }
void FSPagerView::setAlwaysBounceHorizontal(bool on) { m_collectionView->setAlwaysBounceHorizontal(on); }
bool FSPagerView::alwaysBounceVertical() const { return m_collectionView->alwaysBounceVertical(); }
void FSPagerView::setAlwaysBounceVertical(bool on) { m_collectionView->setAlwaysBounceVertical(on); }

void FSPagerView::setRemovesInfiniteLoopForSingleItem(bool on) {
    m_removesInfiniteLoopForSingleItem = on;
    reloadData();
}

bool FSPagerView::isTracking() const { return m_collectionView->isTracking(); }

FSPagerEffectContext FSPagerView::effectContext() const { return {m_scrollDirection, m_itemSize, m_interitemSpacing}; }

double FSPagerView::scrollOffset() const {
    if (m_numberOfItems <= 0 || !(m_layout->itemSpacing > 0)) return 0;
    const QPointF o = m_collectionView->contentOffset();
    const double pages = std::max(o.x(), o.y()) / m_layout->itemSpacing;
    double r = std::fmod(pages, double(m_numberOfItems));
    if (r < 0) r += m_numberOfItems;
    return r;
}

// Cells

void FSPagerView::registerCell(const QString& identifier, std::function<FSPagerViewCell*()> make) {
    m_collectionView->registerCell(identifier, [make = std::move(make)]() -> kit::CollectionViewCell* { return make(); });
}

FSPagerViewCell* FSPagerView::dequeueReusableCell(const QString& identifier, int index) {
    auto* cell = m_collectionView->dequeueReusableCell(identifier, kit::IndexPath::forItem(index, m_dequeingSection));
    if (!cell)
        qFatal("could not dequeue a pager cell with identifier %s: register a cell for it first",
               qPrintable(identifier));
    return static_cast<FSPagerViewCell*>(cell);
}

int FSPagerView::computeSections() {
    if (!dataSource) return 1;
    m_numberOfItems = dataSource->numberOfItemsInPagerView(this);
    const int sections = FSPagerViewLayout::sectionsFor(m_numberOfItems, m_isInfinite, m_removesInfiniteLoopForSingleItem);
    if (sections > 0) m_numberOfSections = sections;
    return sections;
}

FSPagerViewLayout::Input FSPagerView::layoutInput() {
    FSPagerViewLayout::Input in;
    in.scrollDirection = m_scrollDirection;
    in.collectionViewSize = m_collectionView->frame().size();
    in.itemSize = m_itemSize;
    in.numberOfSections = computeSections();
    in.numberOfItems = m_numberOfItems;
    in.interitemSpacing = m_transformer ? m_transformer->suggestedInteritemSpacing(effectContext()) : m_interitemSpacing;
    return in;
}

void FSPagerView::reloadData() {
    m_layout->needsReprepare = true;
    m_collectionView->reloadData();
}

void FSPagerView::layoutSubviews() {
    if (m_backgroundView) m_backgroundView->setFrame(bounds());
    m_contentView->setFrame(bounds());
    m_collectionView->setFrame(m_contentView->bounds());
    const bool inWindow = isInWindow();
    if (inWindow != m_wasInWindow) {
        m_wasInWindow = inWindow;
        inWindow ? startAutoSlideTimer() : stopAutoSlideTimer();
    }
}

bool FSPagerView::event(QEvent* e) {
    const bool handled = kit::View::event(e);
    if (e->type() == QEvent::ParentChange) {
        const bool inWindow = isInWindow();
        if (inWindow != m_wasInWindow) {
            m_wasInWindow = inWindow;
            inWindow ? startAutoSlideTimer() : stopAutoSlideTimer();
        }
    }
    return handled;
}

int FSPagerView::indexForCell(const FSPagerViewCell* cell) const {
    const auto path = m_collectionView->indexPathForCell(cell);
    return path && m_numberOfItems > 0 ? indexOf(*path) : notFound;
}

FSPagerViewCell* FSPagerView::cellForItem(int index) const {
    return static_cast<FSPagerViewCell*>(m_collectionView->cellForItem(nearestIndexPath(index)));
}

// Positions

kit::IndexPath FSPagerView::centredIndexPath() const {
    const QSizeF cs = m_collectionView->contentSize();
    if (m_numberOfItems <= 0 || cs.isEmpty() || !(m_layout->itemSpacing > 0)) return {};
    const QRectF visibleRect = m_collectionView->visibleRect();
    const bool h = m_scrollDirection == ScrollDirection::horizontal;
    const double mid = h ? visibleRect.center().x() : visibleRect.center().y();
    std::optional<kit::IndexPath> best;
    double bestDistance = 0;
    for (const auto& path : m_collectionView->indexPathsForVisibleItems()) {
        const QPointF c = m_layout->itemFrame(m_layout->flatIndex(path)).center();
        const double d = std::abs((h ? c.x() : c.y()) - mid);
        if (!best || d < bestDistance) {
            best = path;
            bestDistance = d;
        }
    }
    return best.value_or(kit::IndexPath{});
}

kit::IndexPath FSPagerView::nearestIndexPath(int index) const {
    const int c = currentIndex, s = centredIndexPath().section, n = m_numberOfItems;
    if (std::abs(c - index) <= n / 2) return kit::IndexPath::forItem(index, s);
    if (index >= c) return kit::IndexPath::forItem(index, s - 1);
    return kit::IndexPath::forItem(index, s + 1);
}

kit::IndexPath FSPagerView::scrollTargetIndexPath(int index) {
    if (m_possibleTargetingIndexPath && m_possibleTargetingIndexPath->item() == index) {
        const auto path = *m_possibleTargetingIndexPath;
        m_possibleTargetingIndexPath.reset();
        return path;
    }
    return m_numberOfSections < 2 ? kit::IndexPath::forItem(index, 0) : nearestIndexPath(index);
}

void FSPagerView::scrollToItem(int index, bool animated) {
    if (index < 0 || index >= m_numberOfItems)
        qFatal("index %d is out of range [0...%d]", index, m_numberOfItems - 1);
    m_collectionView->setContentOffset(m_layout->contentOffsetCentring(scrollTargetIndexPath(index)), animated);
}

void FSPagerView::selectItem(int index, bool animated) {
    m_collectionView->selectItem(nearestIndexPath(index), animated,
                                m_scrollDirection == ScrollDirection::horizontal
                                    ? kit::CollectionScrollPosition::CenteredHorizontally
                                    : kit::CollectionScrollPosition::CenteredVertically);
}

void FSPagerView::deselectItem(int index, bool animated) { m_collectionView->deselectItem(nearestIndexPath(index), animated); }

// Auto-sliding

bool FSPagerView::isInWindow() const {
    return qobject_cast<const kit::Window*>(const_cast<FSPagerView*>(this)->rootView()) != nullptr;
}

void FSPagerView::startAutoSlideTimer() {
    if (!(m_automaticSlidingInterval > 0) || m_timer) return;
    QPointer<FSPagerView> self(this);
    const auto ms = rx::Duration(qRound64(m_automaticSlidingInterval * 1000));
    m_timer = kit::Clock::scheduler()->schedulePeriodic(ms, [self] {
        if (self) self->flipNext();
    });
}

void FSPagerView::stopAutoSlideTimer() {
    if (!m_timer) return;
    m_timer->dispose();
    m_timer.reset();
}

void FSPagerView::flipNext() {
    if (!superview() || !isInWindow() || m_numberOfItems <= 0 || m_collectionView->isTracking()) return;
    const kit::IndexPath p = centredIndexPath();
    const int section = m_numberOfSections >= 2 ? p.section + (p.item() + 1) / m_numberOfItems : 0;
    const int item = (p.item() + 1) % m_numberOfItems;
    m_collectionView->setContentOffset(m_layout->contentOffsetCentring(kit::IndexPath::forItem(item, section)), true);
}

#include "moc_FSPagerView.cpp"
