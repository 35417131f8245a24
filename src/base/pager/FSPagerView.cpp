#include "base/pager/FSPagerView.h"

#include "base/pager/FSPagerCollectionView.h"
#include "base/pager/FSPagerViewCell.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "foundation/BVNotificationName.h"
#include "kit/anim/Clock.h"
#include "kit/anim/PropertyAnimator.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/window/Window.h"
#include "rx/Scheduler.h"
#include "sys/NotificationCenter.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

struct FSPagerView::ScrollAdapter : kit::ScrollViewDelegate {
    FSPagerView* pager;
    explicit ScrollAdapter(FSPagerView* p) : pager(p) {}

    void scrollViewDidScroll(kit::ScrollView*) override {}
    void scrollViewWillBeginDragging(kit::ScrollView*) override {
        if (pager->delegate) pager->delegate->pagerViewWillBeginDragging(pager);
        if (pager->automaticSlidingInterval_ > 0) pager->stopAutoSlideTimer();
    }
    void scrollViewWillEndDragging(kit::ScrollView* sv, QPointF velocity, QPointF* target) override {
        auto& l = pager->layout_;
        *target = l.targetContentOffset(*target, velocity, sv->contentOffset(), pager->decelerationDistance);
        if (pager->delegate && pager->numberOfItems_ > 0 && l.itemSpacing > 0) {
            const double along = l.scrollDirection == ScrollDirection::horizontal ? target->x() : target->y();
            const long long page = std::llround(along / l.itemSpacing);
            pager->delegate->pagerViewWillEndDragging(pager, int(page % pager->numberOfItems_));
        }
        if (pager->automaticSlidingInterval_ > 0) pager->startAutoSlideTimer();
    }
    void scrollViewDidEndDragging(kit::ScrollView*, bool) override {
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::homeScrollEnabled, {},
                                                      {{QStringLiteral("value"), true}});
    }
    void scrollViewDidEndDecelerating(kit::ScrollView*) override {
        if (pager->delegate) pager->delegate->pagerViewDidEndDecelerating(pager);
    }
    void scrollViewDidEndScrollingAnimation(kit::ScrollView*) override {
        if (pager->delegate) pager->delegate->pagerViewDidEndScrollAnimation(pager);
    }
};

FSPagerView::FSPagerView(QWidget* parent)
    : kit::View(parent), contentView_(new kit::View(this)), collectionView_(new FSPagerCollectionView),
      adapter_(std::make_unique<ScrollAdapter>(this)) {
    contentView_->setBackgroundColor(Qt::transparent);
    collectionView_->setBackgroundColor(Qt::transparent);
    contentView_->addSubview(collectionView_);
    collectionView_->setDelegate(adapter_.get());
    collectionView_->onOffsetChanged = [this] {
        placeCells();
        if (numberOfItems_ > 0 && !kit::anim::isAnimating(contentView_)) {
            const int index = int(std::lround(scrollOffset())) % numberOfItems_;
            if (index != currentIndex) currentIndex = index;
        }
        if (delegate) delegate->pagerViewDidScroll(this);
    };
    collectionView_->onTap = [this](QPointF p) {
        const auto path = indexPathAt(p);
        if (!path || numberOfItems_ <= 0) return false;
        const int index = path->item() % numberOfItems_;
        if (delegate && !delegate->pagerViewShouldSelectItemAtIndex(this, index)) return true;
        if (auto it = visible_.find(layout_.flatIndex(*path)); it != visible_.end()) it->second->setSelected(true);
        possibleTargetingIndexPath_ = path;
        if (delegate) delegate->pagerViewDidSelectItemAtIndex(this, index);
        possibleTargetingIndexPath_.reset();
        return true;
    };
    collectionView_->onTouchDown = [this](QPointF p) {
        const auto path = indexPathAt(p);
        if (!path || numberOfItems_ <= 0) return;
        const int index = path->item() % numberOfItems_;
        if (delegate && !delegate->pagerViewShouldHighlightItemAtIndex(this, index)) return;
        if (auto it = visible_.find(layout_.flatIndex(*path)); it != visible_.end()) it->second->setHighlighted(true);
        highlighted_ = path;
        if (delegate) delegate->pagerViewDidHighlightItemAtIndex(this, index);
    };
    collectionView_->onTouchUp = [this] {
        if (!highlighted_) return;
        if (auto it = visible_.find(layout_.flatIndex(*highlighted_)); it != visible_.end())
            it->second->setHighlighted(false);
        highlighted_.reset();
    };
}

FSPagerView::~FSPagerView() {
    stopAutoSlideTimer();
    collectionView_->setDelegate(nullptr);
    collectionView_->onOffsetChanged = {};
    dataSource = nullptr;
    delegate = nullptr;
}

// Settings

void FSPagerView::invalidateLayout(bool reprepare) {
    if (reprepare) layout_.needsReprepare = true;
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
    if (numberOfItems_ <= 0 || !(layout_.itemSpacing > 0)) return 0;
    const QPointF o = collectionView_->contentOffset();
    const double pages = std::max(o.x(), o.y()) / layout_.itemSpacing;
    double r = std::fmod(pages, double(numberOfItems_));
    if (r < 0) r += numberOfItems_;
    return r;
}

// Cells

void FSPagerView::registerCell(const QString& identifier, std::function<FSPagerViewCell*()> make) {
    factories_[identifier] = std::move(make);
}

FSPagerViewCell* FSPagerView::dequeueReusableCell(const QString& identifier, int) {
    auto& pool = pool_[identifier];
    if (!pool.empty()) {
        FSPagerViewCell* cell = pool.back();
        pool.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    const auto it = factories_.find(identifier);
    if (it == factories_.end())
        qFatal("could not dequeue a pager cell with identifier %s: register a cell for it first",
               qPrintable(identifier));
    return it->second();
}

int FSPagerView::computeSections() {
    if (!dataSource) return 1;
    numberOfItems_ = dataSource->numberOfItemsInPagerView(this);
    const int sections = FSPagerViewLayout::sectionsFor(numberOfItems_, isInfinite_, removesInfiniteLoopForSingleItem_);
    if (sections > 0) numberOfSections_ = sections;
    return sections;
}

void FSPagerView::reloadData() {
    layout_.needsReprepare = true;
    for (auto& [flat, cell] : visible_) {
        cell->hide();
        if (!cell->reuseIdentifier().isEmpty()) pool_[cell->reuseIdentifier()].push_back(cell);
    }
    visible_.clear();
    setNeedsLayout();
    layoutIfNeeded();
}

void FSPagerView::layoutSubviews() {
    if (backgroundView_) backgroundView_->setFrame(bounds());
    contentView_->setFrame(bounds());
    collectionView_->setFrame(contentView_->bounds());
    prepareLayout();
    placeCells();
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

void FSPagerView::prepareLayout() {
    const QSizeF size = collectionView_->frame().size();
    if (!layout_.needsReprepare && size == layout_.collectionViewSize) return;
    FSPagerViewLayout::Input in;
    in.scrollDirection = scrollDirection_;
    in.collectionViewSize = size;
    in.itemSize = itemSize_;
    in.numberOfSections = computeSections();
    in.numberOfItems = numberOfItems_;
    in.interitemSpacing = transformer_ ? transformer_->suggestedInteritemSpacing(effectContext()) : interitemSpacing_;
    if (!layout_.prepare(in)) return;
    collectionView_->setContentSize(layout_.contentSize);
    // An endless carousel restarts in the middle section, on the item it showed before.
    const int section = isInfinite_ ? layout_.numberOfSections / 2 : 0;
    collectionView_->setContentOffset(layout_.contentOffsetCentring(kit::IndexPath::forItem(currentIndex, section)));
}

void FSPagerView::placeCells() {
    if (placing_ || !dataSource || layout_.numberOfItems <= 0) return;
    placing_ = true;
    const QRectF visibleRect = collectionView_->visibleRect();
    std::function<void(FSPagerViewLayoutAttributes&)> effect;
    if (transformer_) effect = [this](FSPagerViewLayoutAttributes& a) { transformer_->applyEffect(a, effectContext()); };
    const auto attributes = layout_.attributesInRect(visibleRect, visibleRect.center(), effect);

    std::map<long long, FSPagerViewCell*> shown;
    std::vector<std::pair<long long, FSPagerViewCell*>> byZ;
    for (const auto& a : attributes) {
        const long long flat = layout_.flatIndex(a.indexPath);
        FSPagerViewCell* cell = nullptr;
        if (auto it = visible_.find(flat); it != visible_.end()) {
            cell = it->second;
            visible_.erase(it);
        } else {
            dequeingSection_ = a.indexPath.section;
            cell = dataSource->pagerViewCellForItemAtIndex(this, a.indexPath.item());
            if (!cell) continue;
            if (cell->superview() != collectionView_) collectionView_->addSubview(cell);
            cell->show();
            if (delegate) delegate->pagerViewWillDisplayCell(this, cell, a.indexPath.item());
        }
        // The view draws scale and rotation about its centre; translations move the frame.
        QRectF frame = a.frame();
        double scale = 1, rotation = 0;
        if (a.hasTransform3D) {
            const QVector3D c = a.transform3D.map(QVector3D(0, 0, 0));
            const QVector3D edge = a.transform3D.map(QVector3D(float(a.size.width() / 2), 0, 0));
            frame.translate(c.x(), c.y());
            if (a.size.width() > 0) scale = std::abs(edge.x() - c.x()) / (a.size.width() / 2);
        } else if (!a.transform.isIdentity()) {
            frame.translate(a.transform.dx(), a.transform.dy());
            scale = std::hypot(a.transform.m11(), a.transform.m12());
            rotation = std::atan2(a.transform.m12(), a.transform.m11());
        }
        cell->setFrame(frame);
        cell->setScale(scale);
        cell->setRotation(rotation);
        cell->setAlpha(a.alpha);
        shown[flat] = cell;
        byZ.emplace_back(a.zIndex, cell);
    }
    for (auto& [flat, cell] : visible_) {
        if (delegate && numberOfItems_ > 0) delegate->pagerViewDidEndDisplayingCell(this, cell, int(flat % numberOfItems_));
        cell->hide();
        if (!cell->reuseIdentifier().isEmpty()) pool_[cell->reuseIdentifier()].push_back(cell);
    }
    visible_ = std::move(shown);
    if (transformer_) {
        std::stable_sort(byZ.begin(), byZ.end(), [](auto& l, auto& r) { return l.first < r.first; });
        for (auto& [z, cell] : byZ) cell->raise();
    }
    placing_ = false;
}

std::optional<kit::IndexPath> FSPagerView::indexPathAt(QPointF p) const {
    for (const auto& [flat, cell] : visible_)
        if (cell->frame().contains(p) && numberOfItems_ > 0)
            return kit::IndexPath::forItem(int(flat % numberOfItems_), int(flat / numberOfItems_));
    return std::nullopt;
}

int FSPagerView::indexForCell(const FSPagerViewCell* cell) const {
    for (const auto& [flat, c] : visible_)
        if (c == cell && numberOfItems_ > 0) return int(flat % numberOfItems_);
    return notFound;
}

FSPagerViewCell* FSPagerView::cellForItem(int index) const {
    const auto it = visible_.find(layout_.flatIndex(nearestIndexPath(index)));
    return it == visible_.end() ? nullptr : it->second;
}

// Positions

kit::IndexPath FSPagerView::centredIndexPath() const {
    const QSizeF cs = collectionView_->contentSize();
    if (numberOfItems_ <= 0 || cs.isEmpty() || !(layout_.itemSpacing > 0)) return {};
    const QRectF visibleRect = collectionView_->visibleRect();
    const auto visible = layout_.attributesInRect(visibleRect, visibleRect.center());
    const bool h = scrollDirection_ == ScrollDirection::horizontal;
    const double mid = h ? visibleRect.center().x() : visibleRect.center().y();
    std::optional<kit::IndexPath> best;
    double bestDistance = 0;
    for (const auto& a : visible) {
        const QPointF c = layout_.itemFrame(layout_.flatIndex(a.indexPath)).center();
        const double d = std::abs((h ? c.x() : c.y()) - mid);
        if (!best || d < bestDistance) {
            best = a.indexPath;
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
    collectionView_->setContentOffset(layout_.contentOffsetCentring(scrollTargetIndexPath(index)), animated);
}

void FSPagerView::selectItem(int index, bool animated) {
    const auto path = nearestIndexPath(index);
    if (auto it = visible_.find(layout_.flatIndex(path)); it != visible_.end()) it->second->setSelected(true);
    collectionView_->setContentOffset(layout_.contentOffsetCentring(path), animated);
}

void FSPagerView::deselectItem(int index, bool) {
    if (auto it = visible_.find(layout_.flatIndex(nearestIndexPath(index))); it != visible_.end())
        it->second->setSelected(false);
}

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
    collectionView_->setContentOffset(layout_.contentOffsetCentring(kit::IndexPath::forItem(item, section)), true);
}
