/*
 * Cells and supplementary views exist for the elements the layout places in the visible rect, and
 * are reused as these change. Counts come from the data source, the layout is prepared from them,
 * and Private::layoutCells turns its attributes into placed views; scrolling, layout passes,
 * reloads, batch updates and interactive moves all lead there. While an item is being moved there
 * are two kinds of index path: the presented one, by which cells are keyed and the layout is
 * asked, and the data source's own, by which cells are requested and the selection is kept.
 * ItemMovement translates between them.
 */
#include "kit/collection/CollectionView.h"

#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewLayout.h"
#include "kit/collection/ElementPlacement.h"
#include "kit/collection/ItemMovement.h"
#include "kit/collection/SupplementaryViews.h"
#include "kit/list/BatchUpdate.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/VisibleItems.h"
#include "kit/scroll/ScrollViewPrivate.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace kit {

const QString CollectionView::elementKindSectionHeader = QStringLiteral("sectionHeader");
const QString CollectionView::elementKindSectionFooter = QStringLiteral("sectionFooter");

namespace {

constexpr int sparesPerIdentifier = 4;
using Attributes = CollectionViewLayoutAttributes;
using SupplementaryKey = SupplementaryViews::Key;

} // namespace

// The view's whole state, derived from ScrollView::Private so that the base class can hold it as
// its own and d_func() can cast it back.
struct CollectionView::Private : ScrollView::Private {
    CollectionView* q;
    std::unique_ptr<CollectionViewLayout> layout;
    CollectionViewDataSource* dataSource = nullptr;
    CollectionViewDelegate* collectionDelegate = nullptr;
    VisibleItems<CollectionViewCell> items{sparesPerIdentifier}; // by presented path

    // Items per section as last read from the data source. They are kept rather than asked for
    // each time, so that applyUpdate can compare the numbers before and after a batch.
    std::vector<int> counts;
    bool loaded = false;
    bool layoutValid = false;
    QSizeF preparedSize{-1, -1};
    Insets preparedInset;  // the adjusted content inset the layout was prepared with
    QRectF lastBounds;
    // `laying` stops layoutCells from re-entering itself through an offset change, `preparing`
    // marks offset and size changes made by prepare(), and `tearingDown` keeps animation
    // completions from running during destruction.
    bool laying = false, preparing = false, tearingDown = false;
    // Whether the offset rests at the right end of the content, where a mirrored row has its first
    // items; every view starts out resting there, having no content yet.
    bool atRightEnd = true;

    SupplementaryViews supplementary;
    std::set<IndexPath> selected; // data source paths
    std::optional<IndexPath> highlighted;
    bool allowsSelection = true;

    BatchUpdates batches;

    ItemMovement movement;

    explicit Private(CollectionView* v) : q(v) {}

    bool flips() const { return layout && layout->flipsHorizontallyInOppositeLayoutDirection() && q->isRightToLeft(); }
    // The width mirrored about: the content's, or the visible width when the content is narrower,
    // so that a short row of items starts at the right edge as a long one does.
    double mirrorWidth() const {
        // With 100 points of content in a visible width of 300, an item 50 wide at x 0 is mirrored
        // to 250, the right edge of the view, and not to 50.
        const double visible = q->frame().width() - q->adjustedContentInset().horizontal();
        return std::max(q->contentSize().width(), visible);
    }
    std::vector<Attributes> attributesIn(const QRectF& rect) const {
        if (!layout) return {};
        // The layout works left to right throughout. The rect is mirrored on the way in and the
        // attributes on the way out, about the same width, so callers see only the coordinates on
        // screen.
        const bool f = flips();
        const double width = mirrorWidth();
        auto list = layout->layoutAttributesForElements(f ? mirrored(rect, width) : rect);
        if (f)
            for (auto& a : list) a = mirrored(a, width);
        return list;
    }

    bool isSelected(IndexPath presented) const { return selected.contains(movement.toModel(presented)); }

    void readCounts() {
        // Set before the data source is asked, so that a call to numberOfSections or numberOfItems
        // from inside it does not start another read. Negative counts are taken as 0.
        loaded = true;
        counts.clear();
        if (!dataSource) return;
        const int n = std::max(0, dataSource->numberOfSections(q));
        counts.reserve(size_t(n));
        for (int s = 0; s < n; ++s) counts.push_back(std::max(0, dataSource->numberOfItems(q, s)));
    }

    void prepare() {
        // Marked valid before the layout runs: if the layout is invalidated while preparing, the
        // flag drops again and the next pass prepares once more. A layout must be set when this is
        // called.
        layoutValid = true;
        preparedSize = q->frame().size();
        preparedInset = q->adjustedContentInset();
        const bool wasPreparing = preparing;
        preparing = true;
        // A mirrored row opens at its first items and stays with them as its content width changes.
        const bool keepAtStart = atRightEnd && flips() && !q->isDragging() && !q->isDecelerating();
        layout->prepare();
        q->setContentSize(layout->collectionViewContentSize());
        // If mirrored content grows from 500 to 800 in a view 300 wide without insets, the largest
        // offset goes from 200 to 500, and an offset resting at 200 is moved along to 500.
        if (keepAtStart && q->contentOffset().x() != q->maximumContentOffset().x())
            q->setContentOffset({q->maximumContentOffset().x(), q->contentOffset().y()});
        preparing = wasPreparing;
    }

    void noteOffset() {
        // Offsets set during prepare() are left out, as they belong to a content width still
        // changing and would lose the fact that the row rested at its start. Half a point of
        // difference counts as resting there.
        if (!preparing) atRightEnd = std::abs(q->contentOffset().x() - q->maximumContentOffset().x()) < 0.5;
    }

    void prepareIfNeeded() {
        if (!loaded) readCounts();
        if (!layoutValid || q->frame().size() != preparedSize || q->adjustedContentInset() != preparedInset) prepare();
    }

    void recycleCell(CollectionViewCell* cell, IndexPath p) {
        // The delegate hears of it while the cell still stands for its item, before the pool takes
        // it. Callers must remove the entry from items.cells themselves.
        if (collectionDelegate) collectionDelegate->didEndDisplayingCell(q, cell, p);
        items.putAway(cell, p);
    }

    void clearVisible() {
        for (auto& [p, cell] : items.cells) recycleCell(cell, p);
        items.cells.clear();
        supplementary.clear();
    }

    CollectionViewCell* makeCell(IndexPath p) {
        // The data source knows nothing of a move under way, so it is asked by its own path. When
        // it gives no cell the item stays blank and is asked for again on the next pass.
        CollectionViewCell* cell = dataSource->cellForItem(q, movement.toModel(p));
        if (!cell) {
            qWarning() << "CollectionView: the data source gave no cell for" << p.section << p.item();
            return nullptr;
        }
        if (cell->superview() != q) q->insertSubview(cell, 0);
        cell->setHidden(false);
        return cell;
    }

    void layoutCells() {
        // A nested call is dropped, not queued: the running pass, or whoever called prepare(),
        // goes on to place the cells.
        if (laying || preparing || !layout || !dataSource) return;
        laying = true;
        // The cells that leave in this pass wait for the ones that come: a long jump (a page, the
        // end of a fling) would otherwise delete cells past the spares and make them anew. Those
        // that no item took stay spares for the next pass, which may bring their kind back.
        items.hold();
        prepareIfNeeded();
        // Read after preparing, which may have changed the content size and moved the offset. It
        // is read again for the same reason after each later prepare().
        QRectF vis = q->visibleRect();
        if (vis != lastBounds && layout->shouldInvalidateLayoutForBoundsChange(vis)) {
            prepare();
            vis = q->visibleRect();
        }
        lastBounds = vis;
        // Measuring cells can move the ones after them: a few rounds settle it.
        for (int round = 0; round < 4; ++round) {
            auto attrs = attributesIn(vis);
            if (movement.isActive()) {
                // The moved item's resting place gives way to one at the finger. It is added
                // whatever the visible rect holds, so the cell being dragged is not recycled when
                // its resting place scrolls out of sight.
                std::erase_if(attrs, [&](const Attributes& a) {
                    return a.category == ElementCategory::Cell && a.indexPath == movement.at();
                });
                attrs.push_back(layout->layoutAttributesForInteractivelyMovingItem(movement.at(), movement.point()));
            }
            std::set<IndexPath> wantCells;
            std::set<SupplementaryKey> wantSupplementary;
            for (const auto& a : attrs) {
                if (a.category == ElementCategory::Cell) wantCells.insert(a.indexPath);
                else wantSupplementary.insert({a.elementKind, a.indexPath});
            }
            // Cells that leave are put away before new ones are made, so that they can serve the
            // items arriving in this same pass.
            for (auto it = items.cells.begin(); it != items.cells.end();) {
                if (wantCells.contains(it->first)) {
                    ++it;
                    continue;
                }
                recycleCell(it->second, it->first);
                it = items.cells.erase(it);
            }
            supplementary.keepOnly(wantSupplementary);
            bool remeasure = false;
            for (const auto& a : attrs) {
                if (a.category == ElementCategory::Cell) {
                    CollectionViewCell* cell = items.at(a.indexPath);
                    const bool made = !cell;
                    if (made) {
                        cell = makeCell(a.indexPath);
                        if (!cell) continue;
                        items.cells[a.indexPath] = cell;
                    }
                    // A cell on screen is measured again once the layout has dropped its size (a
                    // new width): else it would keep the estimate.
                    if (layout->wantsMeasurement(a.indexPath)) {
                        const QSizeF size = cell->preferredLayoutSize(layout->measurementSize(a.indexPath));
                        remeasure |= layout->itemMeasured(a.indexPath, size);
                    }
                    if (made) {
                        // Selection is set before willDisplayCell, so the delegate meets the cell
                        // in its final state. Cells already on screen get theirs from the methods
                        // that change the selection.
                        cell->setSelected(isSelected(a.indexPath));
                        if (collectionDelegate) collectionDelegate->willDisplayCell(q, cell, a.indexPath);
                    }
                    place(cell, a);
                } else {
                    const SupplementaryKey key{a.elementKind, a.indexPath};
                    CollectionReusableView* v = supplementary.at(key);
                    if (!v) {
                        v = dataSource->viewForSupplementaryElement(q, a.elementKind, movement.toModel(a.indexPath));
                        if (!v) continue;
                        // Supplementary views are added on top while makeCell inserts cells at the
                        // bottom, so a header covers the cells when all have the same zIndex.
                        if (v->superview() != q) q->addSubview(v);
                        v->setHidden(false);
                        supplementary.show(key, v);
                    }
                    place(v, a);
                }
            }
            // A size that changed may bring elements into the visible rect or push them out, so
            // the layout is prepared again and the round repeated. Stacking waits for a round in
            // which nothing changed.
            if (remeasure) {
                prepare();
                vis = q->visibleRect();
                continue;
            }
            orderByZ(attrs);
            break;
        }
        items.release(ExcessSpares::kept);
        laying = false;
    }

    void orderByZ(std::vector<Attributes>& attrs) {
        // With one zIndex throughout, the order of the subviews is left alone, which spares
        // restacking them on each scroll step.
        const bool uniform = std::all_of(attrs.begin(), attrs.end(), [&](const Attributes& a) {
            return a.zIndex == attrs.front().zIndex;
        });
        if (attrs.empty() || uniform) return;
        // Raising the views in ascending order leaves the highest on top: a, b, c with zIndex 0,
        // 1, 0 are raised as a, c, b. The stable sort keeps the layout's order among equals.
        std::stable_sort(attrs.begin(), attrs.end(), [](const Attributes& l, const Attributes& r) { return l.zIndex < r.zIndex; });
        for (const auto& a : attrs) {
            View* v = nullptr;
            if (a.category == ElementCategory::Cell) {
                v = items.at(a.indexPath);
            } else {
                v = supplementary.at({a.elementKind, a.indexPath});
            }
            if (v) v->raise();
        }
    }

    // Slides the cells that stayed from where they were, fades in the new ones and out the dying;
    // the item being moved follows the finger instead.
    void animateFrom(const std::map<View*, QRectF>& before, std::vector<std::function<void(bool)>> completions) {
        std::vector<View*> now;
        for (auto& [p, cell] : items.cells)
            if (!movement.isActive() || p != movement.at()) now.push_back(cell);
        // The animation may end after the view is gone, which the QPointer tells. Inside the
        // destructor the pointer is still set, so tearingDown is tested as well.
        QPointer<CollectionView> self(q);
        items.animation.start(before, now, [self, completions = std::move(completions)](bool finished) {
            if (!self || self->d_func()->tearingDown) return;
            for (auto& done : completions)
                if (done) done(finished);
        });
    }

    void applyUpdate(const BatchUpdate& u, std::vector<std::function<void(bool)>> completions);
    void showMovingItemAt(IndexPath at);
};

CollectionView::CollectionView(std::unique_ptr<CollectionViewLayout> layout, QWidget* parent)
    : ScrollView(std::make_unique<Private>(this), parent) {
    setCollectionViewLayout(std::move(layout));
}

CollectionView::~CollectionView() {
    auto* d = d_func();
    // Set before the animation is stopped, so that a completion running from here on leaves the
    // callers' handlers alone.
    d->tearingDown = true;
    d->items.animation.stop();
    if (d->layout) {
        d->layout->m_collectionView = nullptr;
        d->layout->collectionViewChanged();
    }
    // The spares are subviews: they go now, while the pools hold them, not after View has deleted
    // the subviews.
    d->supplementary.deleteSpares();
    d->items.pool.clear();
}

CollectionView::Private* CollectionView::d_func() const { return static_cast<Private*>(viewPrivate()); }

CollectionViewLayout* CollectionView::collectionViewLayout() const { return d_func()->layout.get(); }

void CollectionView::setCollectionViewLayout(std::unique_ptr<CollectionViewLayout> layout) {
    auto* d = d_func();
    // The old layout learns that it has lost its view while it still exists; the assignment below
    // destroys it. The new one gets its back pointer before it is told of the change.
    if (d->layout) {
        d->layout->m_collectionView = nullptr;
        d->layout->collectionViewChanged();
    }
    d->layout = std::move(layout);
    if (d->layout) {
        d->layout->m_collectionView = this;
        d->layout->collectionViewChanged();
    }
    layoutInvalidated();
}

CollectionViewDataSource* CollectionView::dataSource() const { return d_func()->dataSource; }
void CollectionView::setDataSource(CollectionViewDataSource* ds) {
    // The reload reads the new source's counts at once and drops the cells and the selection that
    // belonged to the old one.
    d_func()->dataSource = ds;
    reloadData();
}
CollectionViewDelegate* CollectionView::collectionDelegate() const { return d_func()->collectionDelegate; }
void CollectionView::setCollectionDelegate(CollectionViewDelegate* delegate) {
    auto* d = d_func();
    d->collectionDelegate = delegate;
    setDelegate(delegate);
    if (d->loaded) layoutInvalidated();
}

void CollectionView::registerCell(const QString& identifier, std::function<CollectionViewCell*()> make) {
    d_func()->items.pool.registerFactory(identifier, std::move(make));
}

void CollectionView::registerSupplementaryView(const QString& kind, const QString& identifier,
                                               std::function<CollectionReusableView*()> make) {
    d_func()->supplementary.registerFactory(kind, identifier, std::move(make));
}

CollectionViewCell* CollectionView::dequeueReusableCell(const QString& identifier, IndexPath path) {
    return d_func()->items.dequeue(this, identifier, path);
}

CollectionReusableView* CollectionView::dequeueReusableSupplementaryView(const QString& kind, const QString& identifier,
                                                                         IndexPath) {
    return d_func()->supplementary.dequeue(this, kind, identifier);
}

void CollectionView::layoutInvalidated() {
    // Nothing is prepared here. Several invalidations before the next layout pass therefore cost a
    // single prepare().
    d_func()->layoutValid = false;
    setNeedsLayout();
}

void CollectionView::reloadData() {
    // Starts over from the data source and lays out before returning, so the new cells are in
    // place for the caller. The selection and any move under way are dropped without a word to the
    // delegate.
    auto* d = d_func();
    d->items.animation.stop();
    // The cells on screen wait for the new items instead of being deleted and made again.
    d->items.hold();
    d->clearVisible();
    d->selected.clear();
    d->movement.end();
    d->readCounts();
    d->layoutValid = false;
    if (d->layout) {
        d->prepare();
        // The new content may be shorter than the old. The offset is brought back first, so that
        // no cells are made for a place about to be left.
        keepContentOffsetInRange();
        d->layoutCells();
    }
    d->items.release();
}

void CollectionView::insertItems(const std::vector<IndexPath>& paths) {
    performBatchUpdates([&] {
        for (const auto& p : paths) d_func()->batches.pending().insertedRows[p.section].insert(p.row);
    });
}

void CollectionView::deleteItems(const std::vector<IndexPath>& paths) {
    performBatchUpdates([&] {
        for (const auto& p : paths) d_func()->batches.pending().deletedRows[p.section].insert(p.row);
    });
}

void CollectionView::moveItem(IndexPath from, IndexPath to) {
    performBatchUpdates([&] { d_func()->batches.pending().movedRows[from] = to; });
}

void CollectionView::insertSections(const std::vector<int>& sections) {
    performBatchUpdates([&] { d_func()->batches.pending().insertedSections.insert(sections.begin(), sections.end()); });
}

void CollectionView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    // The changes are gathered in batches.pending() and handed to applyUpdate. The data source
    // must hold its new contents by the time applyUpdate reads the counts, or the update turns
    // into a reload. The single-change methods above go the same way.
    auto* d = d_func();
    d->batches.perform(updates, std::move(completion), [d](const BatchUpdate& u, std::vector<std::function<void(bool)>> completions) {
        d->applyUpdate(u, std::move(completions));
    });
}

void CollectionView::Private::applyUpdate(const BatchUpdate& u, std::vector<std::function<void(bool)>> completions) {
    items.animation.stop();
    // Cancelled before the counts are read again, since putting the item back works with the
    // numbers from before the batch.
    if (movement.isActive()) q->cancelInteractiveMovement();
    if (!loaded || !dataSource || !layout) {
        readCounts();
        q->layoutInvalidated();
        for (auto& done : completions) done(true);
        return;
    }
    const std::vector<int> oldCounts = counts;
    readCounts();
    // Five items with two inserted and one deleted must now be six. Otherwise cells cannot be
    // matched to items, so everything is made anew, the selection is lost and the completions
    // receive false.
    if (!u.agrees(oldCounts, counts)) {
        qWarning() << "CollectionView: the items inserted, deleted or moved do not match the data source; reloading";
        clearVisible();
        selected.clear();
        layoutValid = false;
        layoutCells();
        for (auto& done : completions) done(false);
        return;
    }
    const int oldSections = int(oldCounts.size());
    // Taken before any cell moves; animateFrom slides the surviving cells from these frames to
    // their new ones.
    const auto before = items.framesNow();
    std::map<IndexPath, CollectionViewCell*> kept;
    // Surviving cells are only given new paths: after item 1 of 0, 1, 2 is deleted, the cell of
    // item 2 continues as item 1. The data source is not asked for them again, so changed content
    // needs a reload of that item. Deleted and reloaded ones become dying cells, to be faded out.
    for (auto& [p, cell] : items.cells) {
        const auto np = u.reloaded.contains(p) ? std::nullopt : u.newPath(p, oldSections);
        if (np) {
            kept[*np] = cell;
            continue;
        }
        if (collectionDelegate) collectionDelegate->didEndDisplayingCell(q, cell, p);
        items.animation.addDying(cell);
    }
    std::set<IndexPath> sel;
    // The selection follows its items to their new paths. Deleted and reloaded items drop out of
    // it, and the delegate is not told.
    for (const auto& p : selected)
        if (auto np = u.newPath(p, oldSections); np && !u.reloaded.contains(p)) sel.insert(*np);
    selected = std::move(sel);
    items.cells = std::move(kept);
    // Headers and footers are requested anew by layoutCells, since their section numbers and
    // contents may have changed.
    supplementary.clear();
    for (auto& [p, cell] : items.cells) cell->setSelected(selected.contains(p));
    prepare();
    q->keepContentOffsetInRange();
    layoutCells();
    animateFrom(before, std::move(completions));
}

int CollectionView::numberOfSections() const {
    auto* d = d_func();
    if (!d->loaded) d->readCounts();
    return int(d->counts.size());
}

int CollectionView::numberOfItems(int section) const {
    auto* d = d_func();
    if (!d->loaded) d->readCounts();
    // A section out of range has no items.
    return section >= 0 && section < int(d->counts.size()) ? d->counts[size_t(section)] : 0;
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItem(IndexPath path) const {
    auto* d = d_func();
    if (!d->layout) return std::nullopt;
    d->prepareIfNeeded();
    auto a = d->layout->layoutAttributesForItem(path);
    if (a && d->flips()) a = mirrored(*a, d->mirrorWidth());
    return a;
}

std::optional<IndexPath> CollectionView::indexPathForItem(QPointF p) const {
    auto* d = d_func();
    if (!d->layout) return std::nullopt;
    d->prepareIfNeeded();
    std::optional<IndexPath> best;
    long long bestZ = 0;
    // The layout is asked for a one-point square around the point, then each frame is tested
    // exactly. Among overlapping cells the highest zIndex wins, and the later one among equals.
    // During a move these are the resting places, so the answer is the slot under the finger, not
    // the cell following it.
    for (const auto& a : d->attributesIn(QRectF(p - QPointF(0.5, 0.5), QSizeF(1, 1)))) {
        if (a.category != ElementCategory::Cell || !placedFrame(a).contains(p)) continue;
        if (!best || a.zIndex >= bestZ) {
            best = a.indexPath;
            bestZ = a.zIndex;
        }
    }
    return best;
}

CollectionViewCell* CollectionView::cellForItem(IndexPath path) const { return d_func()->items.at(path); }
std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell* cell) const {
    return d_func()->items.pathOf(cell);
}
std::vector<CollectionViewCell*> CollectionView::visibleCells() const { return d_func()->items.all(); }
std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const { return d_func()->items.paths(); }

CollectionReusableView* CollectionView::supplementaryView(const QString& kind, IndexPath path) const {
    return d_func()->supplementary.at({kind, path});
}

void CollectionView::scrollToItem(IndexPath path, CollectionScrollPosition position, bool animated) {
    const auto a = layoutAttributesForItem(path);
    if (!a) return;
    const QRectF r = a->frame;
    const Insets in = adjustedContentInset();
    const QSizeF size = frame().size();
    QPointF o = contentOffset();
    switch (position) {
    // Each position leaves the item clear of the inset. For Top, an item at 500 under an inset of
    // 50 gives an offset of 450; for Bottom, an item ending at 800 in a view 600 high with an
    // inset of 50 gives 800 - 600 + 50 = 250.
    case CollectionScrollPosition::Top: o.setY(r.top() - in.top); break;
    case CollectionScrollPosition::CenteredVertically: o.setY(r.center().y() - size.height() / 2); break;
    case CollectionScrollPosition::Bottom: o.setY(r.bottom() - size.height() + in.bottom); break;
    case CollectionScrollPosition::Left: o.setX(r.left() - in.left); break;
    case CollectionScrollPosition::CenteredHorizontally: o.setX(r.center().x() - size.width() / 2); break;
    case CollectionScrollPosition::Right: o.setX(r.right() - size.width() + in.right); break;
    case CollectionScrollPosition::None: {
        // Scrolls as little as possible: an axis on which the item already lies inside the insets
        // stays put. An item sticking out at both ends is aligned by its top or left edge.
        const QRectF vis = visibleRect();
        if (r.top() < vis.top() + in.top) o.setY(r.top() - in.top);
        else if (r.bottom() > vis.bottom() - in.bottom) o.setY(r.bottom() - size.height() + in.bottom);
        if (r.left() < vis.left() + in.left) o.setX(r.left() - in.left);
        else if (r.right() > vis.right() - in.right) o.setX(r.right() - size.width() + in.right);
        break;
    }
    }
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    // std::clamp requires its lower bound not to exceed the upper one, which the inner std::max
    // guarantees.
    o = QPointF(std::clamp(o.x(), lo.x(), std::max(lo.x(), hi.x())), std::clamp(o.y(), lo.y(), std::max(lo.y(), hi.y())));
    setContentOffset(o, animated);
}

// Governs touches; selectItem still works when this is off, and an existing selection stays.
void CollectionView::setAllowsSelection(bool on) { d_func()->allowsSelection = on; }

void CollectionView::selectItem(std::optional<IndexPath> path, bool animated, CollectionScrollPosition position) {
    auto* d = d_func();
    // Iterates over a copy because deselectItem erases from the set itself. No path clears the
    // selection. The delegate hears nothing of changes made in code, unlike those made by a tap.
    for (const auto& p : std::set<IndexPath>(d->selected))
        if (p != path) deselectItem(p, animated);
    if (!path) return;
    d->selected.insert(*path);
    if (auto* cell = cellForItem(*path)) cell->setSelected(true);
    if (position != CollectionScrollPosition::None) scrollToItem(*path, position, animated);
}

void CollectionView::deselectItem(IndexPath path, bool) {
    d_func()->selected.erase(path);
    if (auto* cell = cellForItem(path)) cell->setSelected(false);
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
    auto* d = d_func();
    return {d->selected.begin(), d->selected.end()};
}

// Interactive movement

bool CollectionView::beginInteractiveMovementForItem(IndexPath path) {
    auto* d = d_func();
    if (d->movement.isActive() || !d->dataSource || !d->dataSource->canMoveItem(this, path)) return false;
    const auto a = layoutAttributesForItem(path);
    if (!a) return false;
    d->items.animation.stop();
    // The move starts from the cell's own centre, so the cell does not jump before the first
    // movement of the finger.
    d->movement.begin(path, a->center());
    d->layoutCells();
    if (auto* cell = cellForItem(path)) cell->raise();
    return true;
}

void CollectionView::Private::showMovingItemAt(IndexPath at) {
    const auto before = items.framesNow();
    std::map<IndexPath, CollectionViewCell*> rekeyed;
    // Must run before moveTo, while toModel still reads the old place. Moving A of A, B, C to the
    // end shows B, C, A: the cell of B goes from path 0-1 to 0-0 and that of A from 0-0 to 0-2,
    // while the data source keeps its order.
    for (auto& [p, cell] : items.cells) rekeyed[movement.toPresented(movement.toModel(p), at)] = cell;
    items.cells = std::move(rekeyed);
    movement.moveTo(at, counts);
    prepare();
    layoutCells();
    animateFrom(before, {});
}

void CollectionView::updateInteractiveMovementTargetPosition(QPointF p) {
    auto* d = d_func();
    if (!d->movement.isActive()) return;
    d->movement.follow(p);
    const auto target = indexPathForItem(p);
    // The layout is prepared again only when the item comes to a new place, which the delegate may
    // replace with another. In the other cases layoutCells just brings the cell to the finger.
    if (target && *target != d->movement.at()) {
        const IndexPath proposed = d->collectionDelegate ? d->collectionDelegate->targetIndexPathForMove(this, d->movement.origin(), *target) : *target;
        if (d->movement.canMoveTo(proposed, d->counts)) return d->showMovingItemAt(proposed);
    }
    d->layoutCells();
}

void CollectionView::endInteractiveMovement() {
    auto* d = d_func();
    if (!d->movement.isActive()) return;
    // Read before the movement ends. The selection is translated to the order the data source will
    // have after moveItem; the cells already carry those paths, so nothing has to be reloaded.
    const IndexPath from = d->movement.origin(), to = d->movement.at();
    std::set<IndexPath> sel;
    for (const auto& p : d->selected) sel.insert(d->movement.toPresented(p, to));
    d->selected = std::move(sel);
    d->movement.end();
    if (from != to && d->dataSource) d->dataSource->moveItem(this, from, to);
    d->prepare();
    d->layoutCells();
}

void CollectionView::cancelInteractiveMovement() {
    auto* d = d_func();
    if (!d->movement.isActive()) return;
    // The item goes back to its origin while the movement is still active, as the path translation
    // depends on it. The data source is never told, because its order has not changed.
    if (d->movement.at() != d->movement.origin()) d->showMovingItemAt(d->movement.origin());
    d->movement.end();
    d->prepare();
    d->layoutCells();
}

int CollectionView::cellsCreated() const { return d_func()->items.pool.created(); }
int CollectionView::cellsAlive() const { return d_func()->items.pool.alive(); }

void CollectionView::layoutSubviews() {
    ScrollView::layoutSubviews();
    d_func()->layoutCells();
}

void CollectionView::contentOffsetChanged() {
    auto* d = d_func();
    // Comes first because layoutCells may prepare the layout, which reads atRightEnd to decide
    // whether to stay at the start of a mirrored row.
    d->noteOffset();
    d->layoutCells();
}

QPointF CollectionView::targetContentOffset(QPointF proposed, QPointF velocity) {
    auto* d = d_func();
    return d->layout ? d->layout->targetContentOffset(proposed, velocity) : proposed;
}

void CollectionView::touchDown(QPointF p) {
    auto* d = d_func();
    if (!d->allowsSelection) return;
    auto path = indexPathForItem(p);
    if (!path || (d->collectionDelegate && !d->collectionDelegate->shouldHighlightItem(this, *path))) return;
    d->highlighted = path;
    if (auto* cell = cellForItem(*path)) cell->setHighlighted(true);
    if (d->collectionDelegate) d->collectionDelegate->didHighlightItem(this, *path);
}

void CollectionView::touchUp() {
    auto* d = d_func();
    if (!d->highlighted) return;
    const IndexPath p = *d->highlighted;
    // Reset before the delegate is called, so that a second touchUp from inside the callback finds
    // nothing to do.
    d->highlighted.reset();
    if (auto* cell = cellForItem(p)) cell->setHighlighted(false);
    if (d->collectionDelegate) d->collectionDelegate->didUnhighlightItem(this, p);
}

bool CollectionView::handleTap(QPointF p) {
    auto* d = d_func();
    auto path = indexPathForItem(p);
    if (!path || !d->allowsSelection) return false;
    // The tap counts as used even when the delegate refuses the selection; false is for a tap
    // beside the items or with selection off.
    if (d->collectionDelegate && !d->collectionDelegate->shouldSelectItem(this, *path)) return true;
    // One item at most stays selected after a tap, and the old one is reported as deselected
    // before the new one is selected. Tapping the selected item again keeps it and reports
    // didSelectItem once more.
    for (const auto& old : std::set<IndexPath>(d->selected)) {
        if (old == *path) continue;
        deselectItem(old, false);
        if (d->collectionDelegate) d->collectionDelegate->didDeselectItem(this, old);
    }
    d->selected.insert(*path);
    if (auto* cell = cellForItem(*path)) cell->setSelected(true);
    if (d->collectionDelegate) d->collectionDelegate->didSelectItem(this, *path);
    return true;
}

void CollectionView::longPress(QPointF p) {
    auto* d = d_func();
    const auto path = indexPathForItem(p);
    if (!path || !d->collectionDelegate) return;
    const auto menu = d->collectionDelegate->contextMenu(this, *path);
    if (!menu) return;
    QPointer<CollectionView> self(this);
    ContextMenuOverlay::show(rootView(), cellForItem(*path), *menu, [self](const ContextMenuConfiguration& m) {
        // The menu may outlive the view or a change of delegate, so both are looked up when an
        // action is chosen.
        if (self && self->d_func()->collectionDelegate) self->d_func()->collectionDelegate->willPerformPreviewAction(self, m);
    });
}

} // namespace kit

#include "moc_CollectionView.cpp"
