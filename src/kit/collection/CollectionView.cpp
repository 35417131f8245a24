#include "kit/collection/CollectionView.h"

#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewLayout.h"
#include "kit/list/BatchUpdate.h"
#include "kit/list/ReusePool.h"
#include "kit/scroll/Tween.h"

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
constexpr double updateAnimationMs = 300;
using Attributes = CollectionViewLayoutAttributes;
using SupplementaryKey = std::pair<QString, IndexPath>;

// The frame an element takes once its transform's translation is applied.
QRectF placedFrame(const Attributes& a) { return a.frame.translated(a.transform.dx(), a.transform.dy()); }

void apply(CollectionReusableView* v, const Attributes& a) {
    double scale = 1, rotation = 0;
    if (!a.transform.isIdentity()) {
        scale = std::hypot(a.transform.m11(), a.transform.m12());
        rotation = std::atan2(a.transform.m12(), a.transform.m11());
    }
    const QRectF f = placedFrame(a);
    if (v->frame() != f) v->setFrame(f);
    if (v->scale() != scale) v->setScale(scale);
    if (v->rotation() != rotation) v->setRotation(rotation);
    if (v->alpha() != a.alpha) v->setAlpha(a.alpha);
    if (v->isHidden() != a.hidden) v->setHidden(a.hidden);
    v->applyLayoutAttributes(a);
}

} // namespace

struct CollectionView::Private {
    CollectionView* q;
    std::unique_ptr<CollectionViewLayout> layout;
    CollectionViewDataSource* dataSource = nullptr;
    CollectionViewDelegate* delegate = nullptr;
    ReusePool<CollectionViewCell> cells{sparesPerIdentifier};
    std::map<QString, std::unique_ptr<ReusePool<CollectionReusableView>>> supplementaryPools; // by kind

    std::vector<int> counts;
    bool loaded = false;
    bool layoutValid = false;
    QSizeF preparedSize{-1, -1};
    QRectF lastBounds;
    bool laying = false, preparing = false, destroying = false;

    std::map<IndexPath, CollectionViewCell*> visible; // presented paths
    std::map<IndexPath, Attributes> shown;
    std::map<SupplementaryKey, CollectionReusableView*> visibleSupplementary;
    std::set<IndexPath> selected; // data source paths
    std::optional<IndexPath> highlighted;
    bool allowsSelection = true, multiple = false;

    int batchDepth = 0;
    BatchUpdate pending;
    std::vector<std::function<void(bool)>> batchCompletions;
    Tween tween;
    std::vector<QPointer<CollectionViewCell>> dying;

    // Interactive movement: the item taken (data source path) and the place it is shown at.
    std::optional<IndexPath> moveOrigin, moveAt;
    QPointF movePoint;

    explicit Private(CollectionView* v) : q(v) {}

    ReusePool<CollectionReusableView>& supplementaryPool(const QString& kind) {
        auto& p = supplementaryPools[kind];
        if (!p) p = std::make_unique<ReusePool<CollectionReusableView>>(sparesPerIdentifier);
        return *p;
    }

    bool flips() const { return layout && layout->flipsHorizontallyInOppositeLayoutDirection() && q->isRightToLeft(); }
    QRectF flipped(const QRectF& r) const {
        return QRectF(q->contentSize().width() - r.right(), r.top(), r.width(), r.height());
    }
    Attributes flipped(Attributes a) const {
        a.frame = flipped(a.frame);
        if (!a.transform.isIdentity())
            a.transform = QTransform(a.transform.m11(), -a.transform.m12(), -a.transform.m21(), a.transform.m22(),
                                     -a.transform.dx(), a.transform.dy());
        return a;
    }
    std::vector<Attributes> attributesIn(const QRectF& rect) const {
        if (!layout) return {};
        const bool f = flips();
        auto list = layout->layoutAttributesForElements(f ? flipped(rect) : rect);
        if (f)
            for (auto& a : list) a = flipped(a);
        return list;
    }

    // Presented paths and data source paths differ only while an item is being moved.
    IndexPath toModel(IndexPath p) const {
        if (!moveAt) return p;
        if (p == *moveAt) return *moveOrigin;
        if (p.section == moveAt->section && p.row > moveAt->row) --p.row;
        if (p.section == moveOrigin->section && p.row >= moveOrigin->row) ++p.row;
        return p;
    }
    IndexPath toPresented(IndexPath m, IndexPath at) const {
        if (!moveOrigin || m == *moveOrigin) return moveOrigin ? at : m;
        if (m.section == moveOrigin->section && m.row > moveOrigin->row) --m.row;
        if (m.section == at.section && m.row >= at.row) ++m.row;
        return m;
    }
    bool isSelected(IndexPath presented) const { return selected.contains(toModel(presented)); }

    void readCounts() {
        loaded = true;
        counts.clear();
        if (!dataSource) return;
        const int n = std::max(0, dataSource->numberOfSections(q));
        counts.reserve(size_t(n));
        for (int s = 0; s < n; ++s) counts.push_back(std::max(0, dataSource->numberOfItems(q, s)));
    }

    void prepare() {
        layoutValid = true;
        preparedSize = q->frame().size();
        const bool wasPreparing = preparing;
        preparing = true;
        layout->prepare();
        q->setContentSize(layout->collectionViewContentSize());
        preparing = wasPreparing;
    }

    void prepareIfNeeded() {
        if (!loaded) readCounts();
        if (!layoutValid || q->frame().size() != preparedSize) prepare();
    }

    void recycleCell(CollectionViewCell* cell, IndexPath p) {
        if (delegate) delegate->didEndDisplayingCell(q, cell, p);
        cell->setHidden(true);
        cell->setHighlighted(false);
        cell->clearPresentationFrame();
        cell->clearPresentationAlpha();
        cells.recycle(cell);
    }

    void recycleSupplementary(const SupplementaryKey& key, CollectionReusableView* v) {
        v->setHidden(true);
        supplementaryPool(key.first).recycle(v);
    }

    void clearVisible() {
        for (auto& [p, cell] : visible) recycleCell(cell, p);
        visible.clear();
        shown.clear();
        for (auto& [k, v] : visibleSupplementary) recycleSupplementary(k, v);
        visibleSupplementary.clear();
    }

    CollectionViewCell* makeCell(IndexPath p) {
        CollectionViewCell* cell = dataSource->cellForItem(q, toModel(p));
        if (!cell) {
            qWarning() << "CollectionView: the data source gave no cell for" << p.section << p.item();
            return nullptr;
        }
        if (cell->superview() != q) q->insertSubview(cell, 0);
        cell->setHidden(false);
        return cell;
    }

    void layoutCells() {
        if (laying || preparing || !layout || !dataSource) return;
        laying = true;
        prepareIfNeeded();
        QRectF vis = q->visibleRect();
        if (vis != lastBounds && layout->shouldInvalidateLayoutForBoundsChange(vis)) {
            prepare();
            vis = q->visibleRect();
        }
        lastBounds = vis;
        // Measuring cells can move the ones after them: a few rounds settle it.
        for (int round = 0; round < 4; ++round) {
            auto attrs = attributesIn(vis);
            if (moveAt) {
                std::erase_if(attrs, [&](const Attributes& a) {
                    return a.category == ElementCategory::Cell && a.indexPath == *moveAt;
                });
                auto a = layout->layoutAttributesForInteractivelyMovingItem(*moveAt, movePoint);
                attrs.push_back(a);
            }
            std::set<IndexPath> wantCells;
            std::set<SupplementaryKey> wantSupplementary;
            for (const auto& a : attrs) {
                if (a.category == ElementCategory::Cell) wantCells.insert(a.indexPath);
                else wantSupplementary.insert({a.elementKind, a.indexPath});
            }
            for (auto it = visible.begin(); it != visible.end();) {
                if (wantCells.contains(it->first)) {
                    ++it;
                    continue;
                }
                shown.erase(it->first);
                recycleCell(it->second, it->first);
                it = visible.erase(it);
            }
            for (auto it = visibleSupplementary.begin(); it != visibleSupplementary.end();) {
                if (wantSupplementary.contains(it->first)) {
                    ++it;
                    continue;
                }
                recycleSupplementary(it->first, it->second);
                it = visibleSupplementary.erase(it);
            }
            bool remeasure = false;
            for (const auto& a : attrs) {
                if (a.category == ElementCategory::Cell) {
                    auto it = visible.find(a.indexPath);
                    CollectionViewCell* cell = it == visible.end() ? nullptr : it->second;
                    if (!cell) {
                        cell = makeCell(a.indexPath);
                        if (!cell) continue;
                        visible[a.indexPath] = cell;
                        if (layout->wantsMeasurement(a.indexPath)) {
                            const QSizeF size = cell->preferredLayoutSize(layout->measurementSize(a.indexPath));
                            remeasure |= layout->itemMeasured(a.indexPath, size);
                        }
                        cell->setSelected(isSelected(a.indexPath));
                        if (delegate) delegate->willDisplayCell(q, cell, a.indexPath);
                    }
                    apply(cell, a);
                    shown[a.indexPath] = a;
                } else {
                    const SupplementaryKey key{a.elementKind, a.indexPath};
                    auto it = visibleSupplementary.find(key);
                    CollectionReusableView* v = it == visibleSupplementary.end() ? nullptr : it->second;
                    if (!v) {
                        v = dataSource->viewForSupplementaryElement(q, a.elementKind, toModel(a.indexPath));
                        if (!v) continue;
                        if (v->superview() != q) q->addSubview(v);
                        v->setHidden(false);
                        visibleSupplementary[key] = v;
                    }
                    apply(v, a);
                }
            }
            if (remeasure) {
                prepare();
                continue;
            }
            orderByZ(attrs);
            break;
        }
        laying = false;
    }

    void orderByZ(std::vector<Attributes>& attrs) {
        const bool uniform = std::all_of(attrs.begin(), attrs.end(), [&](const Attributes& a) {
            return a.zIndex == attrs.front().zIndex;
        });
        if (attrs.empty() || uniform) return;
        std::stable_sort(attrs.begin(), attrs.end(), [](const Attributes& l, const Attributes& r) { return l.zIndex < r.zIndex; });
        for (const auto& a : attrs) {
            View* v = nullptr;
            if (a.category == ElementCategory::Cell) {
                if (auto it = visible.find(a.indexPath); it != visible.end()) v = it->second;
            } else if (auto it = visibleSupplementary.find({a.elementKind, a.indexPath}); it != visibleSupplementary.end()) {
                v = it->second;
            }
            if (v) v->raise();
        }
    }

    void clampOffset() {
        if (q->isDragging() || q->isDecelerating()) return;
        const QPointF lo = q->minimumContentOffset(), hi = q->maximumContentOffset(), o = q->contentOffset();
        const QPointF c(std::clamp(o.x(), lo.x(), std::max(lo.x(), hi.x())), std::clamp(o.y(), lo.y(), std::max(lo.y(), hi.y())));
        if (c != o) q->setContentOffset(c);
    }

    // Slides the cells that stayed from where they were, fades in the new ones and out the dying.
    void animateFrom(const std::map<CollectionViewCell*, QRectF>& before, std::vector<std::function<void(bool)>> completions) {
        std::vector<std::pair<QPointer<CollectionViewCell>, std::pair<QRectF, QRectF>>> paths;
        std::vector<QPointer<CollectionViewCell>> fadeIn;
        for (auto& [p, cell] : visible) {
            if (moveAt && p == *moveAt) continue;
            if (auto it = before.find(cell); it == before.end()) fadeIn.push_back(cell);
            else if (it->second != cell->frame()) paths.push_back({cell, {it->second, cell->frame()}});
        }
        auto fadeOut = dying;
        auto tick = [paths, fadeIn, fadeOut](double k) {
            for (auto& [cell, fr] : paths)
                if (cell)
                    cell->setPresentationFrame(QRectF(fr.first.topLeft() + (fr.second.topLeft() - fr.first.topLeft()) * k,
                                                      fr.first.size() + (fr.second.size() - fr.first.size()) * k));
            for (auto& cell : fadeIn)
                if (cell) cell->setPresentationAlpha(k);
            for (auto& cell : fadeOut)
                if (cell) cell->setPresentationAlpha(1 - k);
        };
        tick(0);
        QPointer<CollectionView> self(q);
        tween.start(updateAnimationMs, TweenCurve::EaseInOut, tick,
                    [self, paths, fadeIn, completions = std::move(completions)](bool finished) {
                        if (!self || self->c->destroying) return;
                        for (auto& [cell, fr] : paths)
                            if (cell) cell->clearPresentationFrame();
                        for (auto& cell : fadeIn)
                            if (cell) cell->clearPresentationAlpha();
                        auto gone = std::move(self->c->dying);
                        self->c->dying.clear();
                        for (auto& cell : gone) {
                            if (!cell) continue;
                            cell->setHidden(true);
                            cell->clearPresentationAlpha();
                            self->c->cells.recycle(cell);
                        }
                        for (auto& done : completions)
                            if (done) done(finished);
                    });
    }

    std::map<CollectionViewCell*, QRectF> framesNow() const {
        std::map<CollectionViewCell*, QRectF> out;
        for (auto& [p, cell] : visible) out[cell] = cell->presentationFrame();
        return out;
    }

    void applyUpdate(const BatchUpdate& u, std::vector<std::function<void(bool)>> completions);
    void moveTo(IndexPath at);
};

CollectionView::CollectionView(std::unique_ptr<CollectionViewLayout> layout, QWidget* parent)
    : ScrollView(parent), c(std::make_unique<Private>(this)) {
    setCollectionViewLayout(std::move(layout));
}

CollectionView::~CollectionView() {
    c->destroying = true;
    c->tween.stop();
    if (c->layout) {
        c->layout->collectionView_ = nullptr;
        c->layout->collectionViewChanged();
    }
}

CollectionViewLayout* CollectionView::collectionViewLayout() const { return c->layout.get(); }

void CollectionView::setCollectionViewLayout(std::unique_ptr<CollectionViewLayout> layout) {
    if (c->layout) {
        c->layout->collectionView_ = nullptr;
        c->layout->collectionViewChanged();
    }
    c->layout = std::move(layout);
    if (c->layout) {
        c->layout->collectionView_ = this;
        c->layout->collectionViewChanged();
    }
    layoutInvalidated();
}

CollectionViewDataSource* CollectionView::dataSource() const { return c->dataSource; }
void CollectionView::setDataSource(CollectionViewDataSource* ds) {
    c->dataSource = ds;
    reloadData();
}
CollectionViewDelegate* CollectionView::collectionDelegate() const { return c->delegate; }
void CollectionView::setCollectionDelegate(CollectionViewDelegate* d) {
    c->delegate = d;
    setDelegate(d);
    if (c->loaded) layoutInvalidated();
}

void CollectionView::registerCell(const QString& identifier, std::function<CollectionViewCell*()> make) {
    c->cells.registerFactory(identifier, std::move(make));
}

void CollectionView::registerSupplementaryView(const QString& kind, const QString& identifier,
                                               std::function<CollectionReusableView*()> make) {
    c->supplementaryPool(kind).registerFactory(identifier, std::move(make));
}

CollectionViewCell* CollectionView::dequeueReusableCell(const QString& identifier, IndexPath) {
    bool fresh = false;
    CollectionViewCell* cell = c->cells.dequeue(identifier, &fresh);
    if (!cell) {
        qWarning() << "CollectionView: no cell registered as" << identifier;
        return nullptr;
    }
    if (fresh) {
        insertSubview(cell, 0);
        cell->setHidden(true);
    }
    return cell;
}

CollectionReusableView* CollectionView::dequeueReusableSupplementaryView(const QString& kind, const QString& identifier,
                                                                         IndexPath) {
    bool fresh = false;
    CollectionReusableView* v = c->supplementaryPool(kind).dequeue(identifier, &fresh);
    if (!v) {
        qWarning() << "CollectionView: no" << kind << "view registered as" << identifier;
        return nullptr;
    }
    if (fresh) {
        addSubview(v);
        v->setHidden(true);
    }
    return v;
}

void CollectionView::layoutInvalidated() {
    c->layoutValid = false;
    setNeedsLayout();
}

void CollectionView::reloadData() {
    c->tween.stop();
    c->clearVisible();
    c->selected.clear();
    c->moveOrigin.reset();
    c->moveAt.reset();
    c->readCounts();
    c->layoutValid = false;
    if (!c->layout) return;
    c->prepare();
    c->clampOffset();
    c->layoutCells();
}

void CollectionView::reloadSections(const std::vector<int>& sections) {
    performBatchUpdates([&] {
        for (int s : sections)
            for (int r = 0; s >= 0 && s < int(c->counts.size()) && r < c->counts[size_t(s)]; ++r)
                c->pending.reloaded.insert({s, r});
    });
}

void CollectionView::reloadItems(const std::vector<IndexPath>& paths) {
    performBatchUpdates([&] { c->pending.reloaded.insert(paths.begin(), paths.end()); });
}

void CollectionView::insertItems(const std::vector<IndexPath>& paths) {
    performBatchUpdates([&] {
        for (const auto& p : paths) c->pending.insertedRows[p.section].insert(p.row);
    });
}

void CollectionView::deleteItems(const std::vector<IndexPath>& paths) {
    performBatchUpdates([&] {
        for (const auto& p : paths) c->pending.deletedRows[p.section].insert(p.row);
    });
}

void CollectionView::moveItem(IndexPath from, IndexPath to) {
    performBatchUpdates([&] { c->pending.movedRows[from] = to; });
}

void CollectionView::insertSections(const std::vector<int>& sections) {
    performBatchUpdates([&] { c->pending.insertedSections.insert(sections.begin(), sections.end()); });
}

void CollectionView::deleteSections(const std::vector<int>& sections) {
    performBatchUpdates([&] { c->pending.deletedSections.insert(sections.begin(), sections.end()); });
}

void CollectionView::moveSection(int from, int to) {
    performBatchUpdates([&] { c->pending.movedSections[from] = to; });
}

void CollectionView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    ++c->batchDepth;
    if (updates) updates();
    if (completion) c->batchCompletions.push_back(std::move(completion));
    if (--c->batchDepth > 0) return;
    BatchUpdate u = std::move(c->pending);
    c->pending = BatchUpdate{};
    auto completions = std::move(c->batchCompletions);
    c->batchCompletions.clear();
    c->applyUpdate(u, std::move(completions));
}

void CollectionView::Private::applyUpdate(const BatchUpdate& u, std::vector<std::function<void(bool)>> completions) {
    tween.stop();
    if (moveOrigin) q->cancelInteractiveMovement();
    if (!loaded || !dataSource || !layout) {
        readCounts();
        q->layoutInvalidated();
        for (auto& done : completions) done(true);
        return;
    }
    const std::vector<int> oldCounts = counts;
    readCounts();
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
    const auto before = framesNow();
    std::map<IndexPath, CollectionViewCell*> kept;
    for (auto& [p, cell] : visible) {
        const auto np = u.reloaded.contains(p) ? std::nullopt : u.newPath(p, oldSections);
        if (np) {
            kept[*np] = cell;
            continue;
        }
        if (delegate) delegate->didEndDisplayingCell(q, cell, p);
        dying.push_back(cell);
    }
    std::set<IndexPath> sel;
    for (const auto& p : selected)
        if (auto np = u.newPath(p, oldSections); np && !u.reloaded.contains(p)) sel.insert(*np);
    selected = std::move(sel);
    visible = std::move(kept);
    shown.clear();
    for (auto& [k, v] : visibleSupplementary) recycleSupplementary(k, v);
    visibleSupplementary.clear();
    for (auto& [p, cell] : visible) cell->setSelected(selected.contains(p));
    prepare();
    clampOffset();
    layoutCells();
    animateFrom(before, std::move(completions));
}

int CollectionView::numberOfSections() const {
    if (!c->loaded) c->readCounts();
    return int(c->counts.size());
}

int CollectionView::numberOfItems(int section) const {
    if (!c->loaded) c->readCounts();
    return section >= 0 && section < int(c->counts.size()) ? c->counts[size_t(section)] : 0;
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItem(IndexPath path) const {
    if (!c->layout) return std::nullopt;
    c->prepareIfNeeded();
    auto a = c->layout->layoutAttributesForItem(path);
    if (a && c->flips()) a = c->flipped(*a);
    return a;
}

std::optional<IndexPath> CollectionView::indexPathForItem(QPointF p) const {
    if (!c->layout) return std::nullopt;
    c->prepareIfNeeded();
    std::optional<IndexPath> best;
    long long bestZ = 0;
    for (const auto& a : c->attributesIn(QRectF(p - QPointF(0.5, 0.5), QSizeF(1, 1)))) {
        if (a.category != ElementCategory::Cell || !placedFrame(a).contains(p)) continue;
        if (!best || a.zIndex >= bestZ) {
            best = a.indexPath;
            bestZ = a.zIndex;
        }
    }
    return best;
}

CollectionViewCell* CollectionView::cellForItem(IndexPath path) const {
    auto it = c->visible.find(path);
    return it == c->visible.end() ? nullptr : it->second;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell* cell) const {
    for (auto& [p, v] : c->visible)
        if (v == cell) return p;
    return std::nullopt;
}

std::vector<CollectionViewCell*> CollectionView::visibleCells() const {
    std::vector<CollectionViewCell*> out;
    for (auto& [p, v] : c->visible) out.push_back(v);
    return out;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> out;
    for (auto& [p, v] : c->visible) out.push_back(p);
    return out;
}

CollectionReusableView* CollectionView::supplementaryView(const QString& kind, IndexPath path) const {
    auto it = c->visibleSupplementary.find({kind, path});
    return it == c->visibleSupplementary.end() ? nullptr : it->second;
}

void CollectionView::scrollToItem(IndexPath path, CollectionScrollPosition position, bool animated) {
    const auto a = layoutAttributesForItem(path);
    if (!a) return;
    const QRectF r = a->frame;
    const Insets in = adjustedContentInset();
    const QSizeF size = frame().size();
    QPointF o = contentOffset();
    switch (position) {
    case CollectionScrollPosition::Top: o.setY(r.top() - in.top); break;
    case CollectionScrollPosition::CenteredVertically: o.setY(r.center().y() - size.height() / 2); break;
    case CollectionScrollPosition::Bottom: o.setY(r.bottom() - size.height() + in.bottom); break;
    case CollectionScrollPosition::Left: o.setX(r.left() - in.left); break;
    case CollectionScrollPosition::CenteredHorizontally: o.setX(r.center().x() - size.width() / 2); break;
    case CollectionScrollPosition::Right: o.setX(r.right() - size.width() + in.right); break;
    case CollectionScrollPosition::None: {
        const QRectF vis = visibleRect();
        if (r.top() < vis.top() + in.top) o.setY(r.top() - in.top);
        else if (r.bottom() > vis.bottom() - in.bottom) o.setY(r.bottom() - size.height() + in.bottom);
        if (r.left() < vis.left() + in.left) o.setX(r.left() - in.left);
        else if (r.right() > vis.right() - in.right) o.setX(r.right() - size.width() + in.right);
        break;
    }
    }
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    o = QPointF(std::clamp(o.x(), lo.x(), std::max(lo.x(), hi.x())), std::clamp(o.y(), lo.y(), std::max(lo.y(), hi.y())));
    setContentOffset(o, animated);
}

bool CollectionView::allowsSelection() const { return c->allowsSelection; }
void CollectionView::setAllowsSelection(bool on) { c->allowsSelection = on; }
bool CollectionView::allowsMultipleSelection() const { return c->multiple; }
void CollectionView::setAllowsMultipleSelection(bool on) { c->multiple = on; }

void CollectionView::selectItem(std::optional<IndexPath> path, bool animated, CollectionScrollPosition position) {
    if (!c->multiple || !path)
        for (const auto& p : std::set<IndexPath>(c->selected))
            if (p != path) deselectItem(p, animated);
    if (!path) return;
    c->selected.insert(*path);
    if (auto* cell = cellForItem(*path)) cell->setSelected(true);
    if (position != CollectionScrollPosition::None) scrollToItem(*path, position, animated);
}

void CollectionView::deselectItem(IndexPath path, bool) {
    c->selected.erase(path);
    if (auto* cell = cellForItem(path)) cell->setSelected(false);
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const { return {c->selected.begin(), c->selected.end()}; }

// Interactive movement

bool CollectionView::beginInteractiveMovementForItem(IndexPath path) {
    if (c->moveOrigin || !c->dataSource || !c->dataSource->canMoveItem(this, path)) return false;
    const auto a = layoutAttributesForItem(path);
    if (!a) return false;
    c->tween.stop();
    c->moveOrigin = path;
    c->moveAt = path;
    c->movePoint = a->center();
    c->layoutCells();
    if (auto* cell = cellForItem(path)) cell->raise();
    return true;
}

void CollectionView::Private::moveTo(IndexPath at) {
    const auto before = framesNow();
    std::map<IndexPath, CollectionViewCell*> rekeyed;
    for (auto& [p, cell] : visible) rekeyed[toPresented(toModel(p), at)] = cell;
    --counts[size_t(moveAt->section)];
    ++counts[size_t(at.section)];
    visible = std::move(rekeyed);
    shown.clear();
    moveAt = at;
    prepare();
    layoutCells();
    animateFrom(before, {});
}

void CollectionView::updateInteractiveMovementTargetPosition(QPointF p) {
    if (!c->moveOrigin) return;
    c->movePoint = p;
    auto target = indexPathForItem(p);
    if (target && *target != *c->moveAt) {
        IndexPath proposed = c->delegate ? c->delegate->targetIndexPathForMove(this, *c->moveOrigin, *target) : *target;
        const bool valid = proposed.section >= 0 && proposed.section < int(c->counts.size()) && proposed.row >= 0 &&
                           proposed.row < c->counts[size_t(proposed.section)] + (proposed.section == c->moveAt->section ? 0 : 1);
        if (valid && proposed != *c->moveAt) return c->moveTo(proposed);
    }
    c->layoutCells();
}

void CollectionView::endInteractiveMovement() {
    if (!c->moveOrigin) return;
    const IndexPath from = *c->moveOrigin, to = *c->moveAt;
    std::set<IndexPath> sel;
    for (const auto& p : c->selected) sel.insert(c->toPresented(p, to));
    c->selected = std::move(sel);
    c->moveOrigin.reset();
    c->moveAt.reset();
    if (from != to && c->dataSource) c->dataSource->moveItem(this, from, to);
    c->shown.clear();
    c->prepare();
    c->layoutCells();
}

void CollectionView::cancelInteractiveMovement() {
    if (!c->moveOrigin) return;
    const IndexPath origin = *c->moveOrigin;
    if (*c->moveAt != origin) c->moveTo(origin);
    c->moveOrigin.reset();
    c->moveAt.reset();
    c->shown.clear();
    c->prepare();
    c->layoutCells();
}

bool CollectionView::isMovingItem() const { return c->moveOrigin.has_value(); }

int CollectionView::cellsCreated() const { return c->cells.created(); }
int CollectionView::cellsAlive() const { return c->cells.alive(); }

void CollectionView::layoutSubviews() {
    ScrollView::layoutSubviews();
    c->layoutCells();
}

void CollectionView::contentOffsetChanged() { c->layoutCells(); }

QPointF CollectionView::targetContentOffset(QPointF proposed, QPointF velocity) {
    return c->layout ? c->layout->targetContentOffset(proposed, velocity) : proposed;
}

void CollectionView::touchDown(QPointF p) {
    if (!c->allowsSelection) return;
    auto path = indexPathForItem(p);
    if (!path || (c->delegate && !c->delegate->shouldHighlightItem(this, *path))) return;
    c->highlighted = path;
    if (auto* cell = cellForItem(*path)) cell->setHighlighted(true);
    if (c->delegate) c->delegate->didHighlightItem(this, *path);
}

void CollectionView::touchUp() {
    if (!c->highlighted) return;
    const IndexPath p = *c->highlighted;
    c->highlighted.reset();
    if (auto* cell = cellForItem(p)) cell->setHighlighted(false);
    if (c->delegate) c->delegate->didUnhighlightItem(this, p);
}

bool CollectionView::handleTap(QPointF p) {
    auto path = indexPathForItem(p);
    if (!path || !c->allowsSelection) return false;
    if (c->delegate && !c->delegate->shouldSelectItem(this, *path)) return true;
    if (c->multiple && c->selected.contains(*path)) {
        deselectItem(*path, false);
        if (c->delegate) c->delegate->didDeselectItem(this, *path);
        return true;
    }
    if (!c->multiple)
        for (const auto& old : std::set<IndexPath>(c->selected)) {
            if (old == *path) continue;
            deselectItem(old, false);
            if (c->delegate) c->delegate->didDeselectItem(this, old);
        }
    c->selected.insert(*path);
    if (auto* cell = cellForItem(*path)) cell->setSelected(true);
    if (c->delegate) c->delegate->didSelectItem(this, *path);
    return true;
}

} // namespace kit
