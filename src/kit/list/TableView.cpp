#include "kit/list/TableView.h"

#include "kit/Label.h"
#include "kit/list/BatchUpdate.h"
#include "kit/list/CellMeasure.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/ReusePool.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/scroll/Tween.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace kit {

namespace {

constexpr int sparesPerIdentifier = 4;
constexpr double defaultRowHeight = 44;
constexpr double updateAnimationMs = 300;
constexpr double swipeActionWidth = 74;

struct Section {
    int rows = 0;
    double top = 0;     // y of the header
    double headerH = 0;
    double rowsTop = 0; // y of the first row
    double footerH = 0;
    std::vector<double> heights;
    std::vector<double> ys; // relative to rowsTop
    std::vector<char> measured;
    double rowsHeight() const { return ys.empty() ? 0 : ys.back() + heights.back(); }
    double bottom() const { return rowsTop + rowsHeight() + footerH; }
};

using Update = BatchUpdate;

} // namespace

struct TableView::Private {
    TableView* q;
    TableStyle style;
    TableViewDataSource* dataSource = nullptr;
    TableViewDelegate* delegate = nullptr;
    std::unordered_map<QString, std::function<TableViewHeaderFooterView*()>> headerFactories;
    ReusePool<TableViewCell> pool{sparesPerIdentifier};
    std::unordered_map<QString, std::vector<TableViewHeaderFooterView*>> headerPool;
    double rowHeight = defaultRowHeight, estimated = 0, headerHeight = 0, footerHeight = 0;
    QPointer<View> tableHeader, tableFooter;
    bool separators = true;
    QColor separatorColor = QColor(128, 128, 128, 80);
    Insets separatorInset{0, 15, 0, 0};
    bool allowsSelection = true, multiple = false, reordering = false;
    std::set<IndexPath> selected;
    std::optional<IndexPath> highlighted;

    std::vector<Section> sections;
    bool loaded = false;
    std::map<IndexPath, TableViewCell*> visible;
    std::map<int, QPointer<View>> headers, footers;
    bool laying = false;

    // Batch updates.
    int batchDepth = 0;
    Update pending;
    std::vector<std::function<void(bool)>> batchCompletions;
    RowAnimation batchAnimation = RowAnimation::None;
    Tween updateTween;
    std::vector<TableViewCell*> dying;

    // Swipe actions.
    std::optional<IndexPath> swipeRow;
    std::vector<ContextualAction> swipeActions;
    QPointer<View> swipeView;
    double swipeOffset = 0, swipeStart = 0;

    // Reordering.
    std::optional<IndexPath> moveFrom, moveTo;
    double moveGrab = 0;

    explicit Private(TableView* t, TableStyle s) : q(t), style(s) {}

    double rowHeightAt(IndexPath p, bool* automatic) {
        *automatic = false;
        if (delegate)
            if (auto h = delegate->heightForRow(q, p)) {
                if (*h >= 0) return *h;
                *automatic = true;
            }
        if (!*automatic && rowHeight >= 0) return rowHeight;
        *automatic = true;
        if (delegate)
            if (auto e = delegate->estimatedHeightForRow(q, p); e && *e > 0) return *e;
        return estimated > 0 ? estimated : defaultRowHeight;
    }

    void rebuild() {
        loaded = true;
        const int n = dataSource ? std::max(0, dataSource->numberOfSections(q)) : 0;
        sections.assign(size_t(n), Section{});
        for (int s = 0; s < n; ++s) {
            Section& sec = sections[size_t(s)];
            sec.rows = std::max(0, dataSource->numberOfRows(q, s));
            sec.headerH = delegate ? delegate->heightForHeader(q, s).value_or(headerHeight) : headerHeight;
            sec.footerH = delegate ? delegate->heightForFooter(q, s).value_or(footerHeight) : footerHeight;
            sec.heights.resize(size_t(sec.rows));
            sec.measured.assign(size_t(sec.rows), 1);
            for (int r = 0; r < sec.rows; ++r) {
                bool automatic = false;
                sec.heights[size_t(r)] = rowHeightAt({s, r}, &automatic);
                sec.measured[size_t(r)] = !automatic;
            }
        }
        place(0);
    }

    // Positions from section `from` on, and the content size.
    void place(int from) {
        double y = from == 0 ? (tableHeader ? tableHeader->frame().height() : 0)
                             : sections[size_t(from - 1)].bottom();
        for (size_t s = size_t(from); s < sections.size(); ++s) {
            Section& sec = sections[s];
            sec.top = y;
            sec.rowsTop = y + sec.headerH;
            sec.ys.resize(sec.heights.size());
            double acc = 0;
            for (size_t r = 0; r < sec.heights.size(); ++r) {
                sec.ys[r] = acc;
                acc += sec.heights[r];
            }
            y = sec.bottom();
        }
        if (tableFooter) {
            QRectF f = tableFooter->frame();
            tableFooter->setFrame(QRectF(0, y, q->frame().width(), f.height()));
            y += f.height();
        }
        q->setContentSize(QSizeF(q->frame().width(), y));
    }

    QRectF rowRect(IndexPath p) const {
        if (p.section < 0 || p.section >= int(sections.size())) return {};
        const Section& sec = sections[size_t(p.section)];
        if (p.row < 0 || p.row >= sec.rows) return {};
        return QRectF(0, sec.rowsTop + sec.ys[size_t(p.row)], q->frame().width(), sec.heights[size_t(p.row)]);
    }

    std::vector<IndexPath> rowsIn(double top, double bottom) const {
        std::vector<IndexPath> out;
        for (size_t s = 0; s < sections.size(); ++s) {
            const Section& sec = sections[s];
            if (sec.rows == 0 || sec.rowsTop + sec.rowsHeight() <= top || sec.rowsTop >= bottom) continue;
            const double rel = top - sec.rowsTop;
            auto it = std::upper_bound(sec.ys.begin(), sec.ys.end(), rel);
            int r = std::max(0, int(it - sec.ys.begin()) - 1);
            for (; r < sec.rows && sec.rowsTop + sec.ys[size_t(r)] < bottom; ++r)
                if (sec.rowsTop + sec.ys[size_t(r)] + sec.heights[size_t(r)] > top) out.push_back({int(s), r});
        }
        return out;
    }

    void recycle(TableViewCell* cell, IndexPath path) {
        if (delegate) delegate->didEndDisplayingCell(q, cell, path);
        cell->setHidden(true);
        cell->setHighlighted(false);
        cell->clearPresentationFrame();
        cell->clearPresentationAlpha();
        pool.recycle(cell);
    }

    void show(TableViewCell* cell, IndexPath path) {
        if (cell->superview() != q) q->insertSubview(cell, 0);
        cell->setFrame(rowRect(path));
        cell->setHidden(false);
        cell->setSelected(selected.contains(path));
        const Section& sec = sections[size_t(path.section)];
        cell->setSeparator(separators && (style == TableStyle::Grouped || path.row + 1 < sec.rows ||
                                          path.section + 1 == int(sections.size())),
                           separatorColor);
        if (delegate) delegate->willDisplayCell(q, cell, path);
    }

    TableViewCell* makeCell(IndexPath path) {
        TableViewCell* cell = dataSource->cellForRow(q, path);
        if (!cell) {
            qWarning() << "TableView: the data source gave no cell for" << path.section << path.row;
            return nullptr;
        }
        Section& sec = sections[size_t(path.section)];
        if (!sec.measured[size_t(path.row)]) {
            sec.measured[size_t(path.row)] = 1;
            const double h = fittingHeight(cell, cell->contentView(), q->frame().width());
            if (h > 0 && h != sec.heights[size_t(path.row)]) {
                sec.heights[size_t(path.row)] = h;
                place(path.section);
            }
        }
        return cell;
    }

    void layoutRows() {
        if (laying || !dataSource) return;
        laying = true;
        if (!loaded) rebuild();
        const QRectF vis = q->visibleRect();
        // Measuring rows can move the ones below: a few rounds settle it.
        for (int round = 0; round < 4; ++round) {
            const auto wanted = rowsIn(vis.top(), vis.bottom());
            const std::set<IndexPath> want(wanted.begin(), wanted.end());
            for (auto it = visible.begin(); it != visible.end();) {
                if (want.contains(it->first) || it->first == moveFrom) {
                    ++it;
                    continue;
                }
                recycle(it->second, it->first);
                it = visible.erase(it);
            }
            const QSizeF before = q->contentSize();
            for (const IndexPath& p : wanted) {
                auto it = visible.find(p);
                if (it == visible.end()) {
                    TableViewCell* cell = makeCell(p);
                    if (!cell) continue;
                    visible[p] = cell;
                    show(cell, p);
                } else if (it->second->frame() != rowRect(p) && p != moveFrom) {
                    it->second->setFrame(rowRect(p));
                }
            }
            if (q->contentSize() == before) break;
        }
        layoutHeaders(vis);
        if (swipeView) q->bringSubviewToFront(swipeView);
        laying = false;
    }

    View* sectionView(int s, bool header) {
        auto& map = header ? headers : footers;
        if (auto it = map.find(s); it != map.end() && it->second) return it->second;
        if (!delegate) return nullptr;
        View* v = header ? delegate->viewForHeader(q, s) : delegate->viewForFooter(q, s);
        if (!v) return nullptr;
        map[s] = v;
        if (v->superview() != q) q->addSubview(v);
        v->setHidden(false);
        return v;
    }

    void dropSectionView(std::map<int, QPointer<View>>& map, int s) {
        auto it = map.find(s);
        if (it == map.end()) return;
        if (View* v = it->second) {
            v->setHidden(true);
            if (auto* hf = qobject_cast<TableViewHeaderFooterView*>(v); hf && !hf->reuseIdentifier().isEmpty()) {
                auto& list = headerPool[hf->reuseIdentifier()];
                if (std::find(list.begin(), list.end(), hf) == list.end()) list.push_back(hf);
            }
        }
        map.erase(it);
    }

    void layoutHeaders(const QRectF& vis) {
        const double pinTop = vis.top() + q->adjustedContentInset().top;
        for (int s = 0; s < int(sections.size()); ++s) {
            const Section& sec = sections[size_t(s)];
            const bool headerShown = sec.headerH > 0 && sec.top < vis.bottom() && sec.bottom() > vis.top();
            if (headerShown) {
                if (View* v = sectionView(s, true)) {
                    double y = sec.top;
                    // Plain tables keep the header of the section under way at the top.
                    if (style == TableStyle::Plain)
                        y = std::clamp(pinTop, sec.top, std::max(sec.top, sec.bottom() - sec.footerH - sec.headerH));
                    v->setFrame(QRectF(0, y, q->frame().width(), sec.headerH));
                    q->bringSubviewToFront(v);
                }
            } else {
                dropSectionView(headers, s);
            }
            const double fy = sec.rowsTop + sec.rowsHeight();
            if (sec.footerH > 0 && fy < vis.bottom() && fy + sec.footerH > vis.top()) {
                if (View* v = sectionView(s, false)) v->setFrame(QRectF(0, fy, q->frame().width(), sec.footerH));
            } else {
                dropSectionView(footers, s);
            }
        }
    }

    void clearVisible() {
        for (auto& [p, cell] : visible) recycle(cell, p);
        visible.clear();
        for (auto& [s, v] : std::map<int, QPointer<View>>(headers)) dropSectionView(headers, s);
        for (auto& [s, v] : std::map<int, QPointer<View>>(footers)) dropSectionView(footers, s);
    }

    void clampOffset() {
        const QPointF lo = q->minimumContentOffset(), hi = q->maximumContentOffset(), o = q->contentOffset();
        if (q->isDragging() || q->isDecelerating()) return;
        const QPointF c(std::clamp(o.x(), lo.x(), hi.x()), std::clamp(o.y(), lo.y(), hi.y()));
        if (c != o) q->setContentOffset(c);
    }

    void closeSwipe() {
        if (swipeRow)
            if (auto it = visible.find(*swipeRow); it != visible.end()) it->second->clearPresentationFrame();
        if (swipeView) swipeView->deleteLater();
        swipeView = nullptr;
        swipeRow.reset();
        swipeActions.clear();
        swipeOffset = 0;
    }

    void placeSwipe(double offset) {
        swipeOffset = offset;
        auto it = swipeRow ? visible.find(*swipeRow) : visible.end();
        if (it == visible.end() || !swipeView) return;
        const QRectF r = rowRect(*swipeRow);
        it->second->setPresentationFrame(r.translated(offset, 0));
        swipeView->setFrame(QRectF(r.right() + offset, r.top(), -offset, r.height()));
        const auto buttons = swipeView->subviews();
        const double w = buttons.empty() ? 0 : -offset / double(buttons.size());
        for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->setFrame(QRectF(w * double(i), 0, w, r.height()));
    }

    void applyUpdate(const Update& u, RowAnimation animation, std::vector<std::function<void(bool)>> completions);
};

TableView::TableView(TableStyle style, QWidget* parent) : ScrollView(parent), t(std::make_unique<Private>(this, style)) {
    setAlwaysBounceVertical(true);
    setShowsHorizontalScrollIndicator(false);
}

TableView::~TableView() {
    t->updateTween.stop();
    t->pool.clear();
}

TableStyle TableView::style() const { return t->style; }
TableViewDataSource* TableView::dataSource() const { return t->dataSource; }
void TableView::setDataSource(TableViewDataSource* ds) {
    t->dataSource = ds;
    reloadData();
}
TableViewDelegate* TableView::tableDelegate() const { return t->delegate; }
void TableView::setTableDelegate(TableViewDelegate* d) {
    t->delegate = d;
    setDelegate(d);
    if (t->loaded) reloadData();
}

void TableView::registerCell(const QString& id, std::function<TableViewCell*()> make) {
    t->pool.registerFactory(id, std::move(make));
}
void TableView::registerHeaderFooter(const QString& id, std::function<TableViewHeaderFooterView*()> make) {
    t->headerFactories[id] = std::move(make);
}

TableViewCell* TableView::dequeueReusableCell(const QString& id, IndexPath) {
    bool fresh = false;
    TableViewCell* cell = t->pool.dequeue(id, &fresh);
    if (!cell) {
        qWarning() << "TableView: no cell registered as" << id;
        return nullptr;
    }
    if (fresh) {
        insertSubview(cell, 0);
        cell->setHidden(true);
    }
    return cell;
}

TableViewHeaderFooterView* TableView::dequeueReusableHeaderFooter(const QString& id) {
    auto& list = t->headerPool[id];
    if (!list.empty()) {
        auto* v = list.back();
        list.pop_back();
        v->prepareForReuse();
        return v;
    }
    auto f = t->headerFactories.find(id);
    return f == t->headerFactories.end() ? nullptr : f->second();
}

double TableView::rowHeight() const { return t->rowHeight; }
void TableView::setRowHeight(double h) { t->rowHeight = h; }
double TableView::estimatedRowHeight() const { return t->estimated; }
void TableView::setEstimatedRowHeight(double h) { t->estimated = h; }
double TableView::sectionHeaderHeight() const { return t->headerHeight; }
void TableView::setSectionHeaderHeight(double h) { t->headerHeight = h; }
double TableView::sectionFooterHeight() const { return t->footerHeight; }
void TableView::setSectionFooterHeight(double h) { t->footerHeight = h; }

View* TableView::tableHeaderView() const { return t->tableHeader; }
void TableView::setTableHeaderView(View* v) {
    if (t->tableHeader && t->tableHeader != v) t->tableHeader->deleteLater();
    t->tableHeader = v;
    if (v) {
        addSubview(v);
        v->setFrame(QRectF(0, 0, frame().width(), v->frame().height()));
    }
    if (t->loaded) t->place(0);
    setNeedsLayout();
}
View* TableView::tableFooterView() const { return t->tableFooter; }
void TableView::setTableFooterView(View* v) {
    if (t->tableFooter && t->tableFooter != v) t->tableFooter->deleteLater();
    t->tableFooter = v;
    if (v) addSubview(v);
    if (t->loaded) t->place(0);
    setNeedsLayout();
}

bool TableView::separatorsVisible() const { return t->separators; }
void TableView::setSeparatorsVisible(bool on) { t->separators = on; }
QColor TableView::separatorColor() const { return t->separatorColor; }
void TableView::setSeparatorColor(const QColor& c) { t->separatorColor = c; }
Insets TableView::separatorInset() const { return t->separatorInset; }
void TableView::setSeparatorInset(const Insets& inset) { t->separatorInset = inset; }

void TableView::reloadData() {
    t->closeSwipe();
    t->clearVisible();
    t->selected.clear();
    t->rebuild();
    t->clampOffset();
    t->layoutRows();
}

void TableView::reloadSections(const std::vector<int>& sections, RowAnimation) {
    Update u;
    for (int s : sections)
        for (int r = 0; s < int(t->sections.size()) && r < t->sections[size_t(s)].rows; ++r) u.reloaded.insert({s, r});
    t->applyUpdate(u, RowAnimation::None, {});
}

void TableView::reloadRows(const std::vector<IndexPath>& paths, RowAnimation) {
    Update u;
    u.reloaded.insert(paths.begin(), paths.end());
    t->applyUpdate(u, RowAnimation::None, {});
}

void TableView::insertRows(const std::vector<IndexPath>& paths, RowAnimation a) {
    performBatchUpdates([&] {
        for (const auto& p : paths) t->pending.insertedRows[p.section].insert(p.row);
        t->batchAnimation = a;
    });
}
void TableView::deleteRows(const std::vector<IndexPath>& paths, RowAnimation a) {
    performBatchUpdates([&] {
        for (const auto& p : paths) t->pending.deletedRows[p.section].insert(p.row);
        t->batchAnimation = a;
    });
}
void TableView::insertSections(const std::vector<int>& sections, RowAnimation a) {
    performBatchUpdates([&] {
        t->pending.insertedSections.insert(sections.begin(), sections.end());
        t->batchAnimation = a;
    });
}
void TableView::deleteSections(const std::vector<int>& sections, RowAnimation a) {
    performBatchUpdates([&] {
        t->pending.deletedSections.insert(sections.begin(), sections.end());
        t->batchAnimation = a;
    });
}

void TableView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    if (t->batchDepth == 0) t->batchAnimation = RowAnimation::None;
    ++t->batchDepth;
    if (updates) updates();
    if (completion) t->batchCompletions.push_back(std::move(completion));
    if (--t->batchDepth > 0) return;
    Update u = std::move(t->pending);
    t->pending = Update{};
    auto completions = std::move(t->batchCompletions);
    t->batchCompletions.clear();
    t->applyUpdate(u, t->batchAnimation, std::move(completions));
}

void TableView::Private::applyUpdate(const Update& u, RowAnimation animation,
                                     std::vector<std::function<void(bool)>> completions) {
    updateTween.stop();
    closeSwipe();
    if (!loaded || !dataSource) {
        rebuild();
        layoutRows();
        for (auto& c : completions) c(true);
        return;
    }
    const std::vector<Section> old = sections;
    const int oldCount = int(old.size());
    rebuild();
    // The data source must agree with the update; otherwise show what it says now.
    bool consistent = true;
    std::vector<int> expected;
    for (int s = 0; s < oldCount; ++s) {
        if (u.deletedSections.contains(s)) continue;
        auto del = u.deletedRows.find(s);
        expected.push_back(old[size_t(s)].rows - (del == u.deletedRows.end() ? 0 : int(del->second.size())));
    }
    for (int ins : u.insertedSections) expected.insert(expected.begin() + std::min<size_t>(size_t(ins), expected.size()), 0);
    if (expected.size() != sections.size()) consistent = false;
    for (size_t s = 0; consistent && s < sections.size(); ++s) {
        if (u.insertedSections.contains(int(s))) continue;
        auto ins = u.insertedRows.find(int(s));
        if (expected[s] + (ins == u.insertedRows.end() ? 0 : int(ins->second.size())) != sections[s].rows)
            consistent = false;
    }
    if (!consistent) {
        qWarning() << "TableView: rows inserted or deleted do not match the data source; reloading";
        clearVisible();
        selected.clear();
        layoutRows();
        for (auto& c : completions) c(false);
        return;
    }
    // Follow the rows on screen and the selection to their new places.
    std::map<IndexPath, TableViewCell*> moved;
    std::vector<std::pair<TableViewCell*, QRectF>> slides;
    std::vector<std::pair<TableViewCell*, IndexPath>> gone;
    for (auto& [p, cell] : visible) {
        auto sec = u.newSection(p.section, oldCount);
        auto row = sec ? u.newRow(p.section, *sec, p.row) : std::nullopt;
        if (!row || u.reloaded.contains(p)) {
            gone.push_back({cell, p});
            continue;
        }
        moved[{*sec, *row}] = cell;
        slides.push_back({cell, cell->frame()});
    }
    std::set<IndexPath> sel;
    for (const auto& p : selected) {
        auto sec = u.newSection(p.section, oldCount);
        auto row = sec ? u.newRow(p.section, *sec, p.row) : std::nullopt;
        if (row && !u.reloaded.contains(p)) sel.insert({*sec, *row});
    }
    selected = std::move(sel);
    visible = std::move(moved);
    for (auto& [s, v] : std::map<int, QPointer<View>>(headers)) dropSectionView(headers, s);
    for (auto& [s, v] : std::map<int, QPointer<View>>(footers)) dropSectionView(footers, s);
    const bool animate = animation != RowAnimation::None;
    std::set<TableViewCell*> before;
    for (auto& [p, c] : visible) before.insert(c);
    if (!animate) {
        for (auto& [cell, p] : gone) recycle(cell, p);
        clampOffset();
        layoutRows();
        for (auto& [p, c] : visible) c->setSelected(selected.contains(p));
        for (auto& c : completions) c(true);
        return;
    }
    for (auto& [cell, p] : gone) {
        if (delegate) delegate->didEndDisplayingCell(q, cell, p);
        dying.push_back(cell);
    }
    clampOffset();
    layoutRows();
    std::vector<TableViewCell*> appearing;
    for (auto& [p, c] : visible) {
        c->setSelected(selected.contains(p));
        if (!before.contains(c)) appearing.push_back(c);
    }
    std::vector<std::pair<QPointer<TableViewCell>, std::pair<QRectF, QRectF>>> paths;
    for (auto& [cell, from] : slides)
        if (cell->frame() != from) paths.push_back({cell, {from, cell->frame()}});
    std::vector<QPointer<TableViewCell>> fadeIn(appearing.begin(), appearing.end());
    std::vector<QPointer<TableViewCell>> fadeOut(dying.begin(), dying.end());
    auto tick = [paths, fadeIn, fadeOut](double k) {
        for (auto& [cell, fr] : paths)
            if (cell) cell->setPresentationFrame(QRectF(fr.first.topLeft() + (fr.second.topLeft() - fr.first.topLeft()) * k,
                                                        fr.first.size() + (fr.second.size() - fr.first.size()) * k));
        for (auto& c : fadeIn)
            if (c) c->setPresentationAlpha(k);
        for (auto& c : fadeOut)
            if (c) c->setPresentationAlpha(1 - k);
    };
    tick(0);
    QPointer<TableView> self(q);
    updateTween.start(updateAnimationMs, TweenCurve::EaseInOut, tick,
                      [self, paths, fadeIn, completions = std::move(completions)](bool finished) {
                          if (!self) return;
                          for (auto& [cell, fr] : paths)
                              if (cell) cell->clearPresentationFrame();
                          for (auto& c : fadeIn)
                              if (c) c->clearPresentationAlpha();
                          auto dying = std::move(self->t->dying);
                          self->t->dying.clear();
                          for (auto* c : dying) {
                              c->setHidden(true);
                              c->clearPresentationAlpha();
                              self->t->pool.recycle(c);
                          }
                          for (auto& c : completions) c(finished);
                      });
}

int TableView::numberOfSections() const { return int(t->sections.size()); }
int TableView::numberOfRows(int section) const {
    return section >= 0 && section < int(t->sections.size()) ? t->sections[size_t(section)].rows : 0;
}

QRectF TableView::rectForRow(IndexPath p) const { return t->rowRect(p); }
QRectF TableView::rectForSection(int s) const {
    if (s < 0 || s >= int(t->sections.size())) return {};
    const auto& sec = t->sections[size_t(s)];
    return QRectF(0, sec.top, frame().width(), sec.bottom() - sec.top);
}
QRectF TableView::rectForHeader(int s) const {
    if (s < 0 || s >= int(t->sections.size())) return {};
    return QRectF(0, t->sections[size_t(s)].top, frame().width(), t->sections[size_t(s)].headerH);
}

std::optional<IndexPath> TableView::indexPathForRow(QPointF p) const {
    const auto rows = t->rowsIn(p.y(), p.y() + 0.001);
    if (rows.empty() || p.x() < 0 || p.x() > frame().width()) return std::nullopt;
    return rows.front();
}

std::vector<IndexPath> TableView::indexPathsForRows(const QRectF& r) const { return t->rowsIn(r.top(), r.bottom()); }

TableViewCell* TableView::cellForRow(IndexPath p) const {
    auto it = t->visible.find(p);
    return it == t->visible.end() ? nullptr : it->second;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) const {
    for (auto& [p, c] : t->visible)
        if (c == cell) return p;
    return std::nullopt;
}

std::vector<TableViewCell*> TableView::visibleCells() const {
    std::vector<TableViewCell*> out;
    for (auto& [p, c] : t->visible) out.push_back(c);
    return out;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> out;
    for (auto& [p, c] : t->visible) out.push_back(p);
    return out;
}

View* TableView::headerView(int section) const {
    auto it = t->headers.find(section);
    return it == t->headers.end() ? nullptr : it->second.data();
}

void TableView::scrollToRow(IndexPath p, ScrollPosition position, bool animated) {
    if (!t->loaded) t->rebuild();
    const QRectF r = t->rowRect(p);
    if (r.isNull()) return;
    const Insets in = adjustedContentInset();
    const double h = frame().height();
    double y = contentOffset().y();
    const double pinned = t->style == TableStyle::Plain ? t->sections[size_t(p.section)].headerH : 0;
    switch (position) {
    case ScrollPosition::Top: y = r.top() - in.top - pinned; break;
    case ScrollPosition::Middle: y = r.center().y() - h / 2; break;
    case ScrollPosition::Bottom: y = r.bottom() - h + in.bottom; break;
    case ScrollPosition::None:
        if (r.top() - pinned < y + in.top) y = r.top() - in.top - pinned;
        else if (r.bottom() > y + h - in.bottom) y = r.bottom() - h + in.bottom;
        break;
    }
    y = std::clamp(y, minimumContentOffset().y(), maximumContentOffset().y());
    setContentOffset(QPointF(contentOffset().x(), y), animated);
}

bool TableView::allowsSelection() const { return t->allowsSelection; }
void TableView::setAllowsSelection(bool on) { t->allowsSelection = on; }
bool TableView::allowsMultipleSelection() const { return t->multiple; }
void TableView::setAllowsMultipleSelection(bool on) { t->multiple = on; }

void TableView::selectRow(std::optional<IndexPath> path, bool animated, ScrollPosition position) {
    if (!t->multiple || !path)
        for (const auto& p : std::set<IndexPath>(t->selected)) deselectRow(p, animated);
    if (!path) return;
    t->selected.insert(*path);
    if (auto* c = cellForRow(*path)) c->setSelected(true, animated);
    if (position != ScrollPosition::None) scrollToRow(*path, position, animated);
}

void TableView::deselectRow(IndexPath path, bool animated) {
    t->selected.erase(path);
    if (auto* c = cellForRow(path)) c->setSelected(false, animated);
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    if (t->selected.empty()) return std::nullopt;
    return *t->selected.begin();
}
std::vector<IndexPath> TableView::indexPathsForSelectedRows() const { return {t->selected.begin(), t->selected.end()}; }

bool TableView::reorderingEnabled() const { return t->reordering; }
void TableView::setReorderingEnabled(bool on) { t->reordering = on; }

int TableView::cellsCreated() const { return t->pool.created(); }
int TableView::cellsAlive() const { return t->pool.alive(); }

void TableView::layoutSubviews() {
    ScrollView::layoutSubviews();
    if (t->loaded && contentSize().width() != frame().width()) {
        // A new width changes every self-sized row and every frame.
        t->clearVisible();
        t->rebuild();
        if (t->tableHeader) t->tableHeader->setFrame(QRectF(0, 0, frame().width(), t->tableHeader->frame().height()));
    }
    t->layoutRows();
}

void TableView::contentOffsetChanged() { t->layoutRows(); }

void TableView::touchDown(QPointF p) {
    if (!t->allowsSelection || t->swipeRow) return;
    auto path = indexPathForRow(p);
    if (!path || (t->delegate && !t->delegate->shouldHighlightRow(this, *path))) return;
    t->highlighted = path;
    if (auto* c = cellForRow(*path)) c->setHighlighted(true);
}

void TableView::touchUp() {
    if (!t->highlighted) return;
    if (auto* c = cellForRow(*t->highlighted)) c->setHighlighted(false);
    t->highlighted.reset();
}

bool TableView::handleTap(QPointF p) {
    if (t->swipeRow) {
        // An open row: a tap on one of its buttons runs that action, any other tap closes it.
        const QRectF r = t->rowRect(*t->swipeRow);
        const double left = r.right() + t->swipeOffset;
        if (r.contains(p) && p.x() >= left && !t->swipeActions.empty()) {
            const double w = -t->swipeOffset / double(t->swipeActions.size());
            const size_t i = std::min(t->swipeActions.size() - 1, size_t((p.x() - left) / w));
            auto action = t->swipeActions[i];
            QPointer<TableView> self(this);
            if (action.handler)
                action.handler([self](bool close) {
                    if (self && close) self->t->closeSwipe();
                });
        } else {
            t->closeSwipe();
        }
        return true;
    }
    auto path = indexPathForRow(p);
    if (!path || !t->allowsSelection) return false;
    if (t->delegate && !t->delegate->shouldHighlightRow(this, *path)) return true;
    if (t->multiple && t->selected.contains(*path)) {
        deselectRow(*path, false);
        if (t->delegate) t->delegate->didDeselectRow(this, *path);
        return true;
    }
    if (!t->multiple)
        for (const auto& old : std::set<IndexPath>(t->selected)) {
            deselectRow(old, false);
            if (t->delegate) t->delegate->didDeselectRow(this, old);
        }
    t->selected.insert(*path);
    if (auto* c = cellForRow(*path)) c->setSelected(true);
    if (t->delegate) t->delegate->didSelectRow(this, *path);
    return true;
}

bool TableView::takeOverDrag(Axis axis, QPointF p) {
    if (axis != Axis::Horizontal || !t->delegate) return false;
    auto path = indexPathForRow(p);
    if (t->swipeRow && path == t->swipeRow) {
        t->swipeStart = t->swipeOffset;
        return true;
    }
    t->closeSwipe();
    if (!path) return false;
    auto actions = t->delegate->trailingSwipeActions(this, *path);
    if (actions.empty()) return false;
    t->swipeRow = path;
    t->swipeActions = actions;
    t->swipeStart = 0;
    auto* holder = new View;
    holder->setClipsToBounds(true);
    for (const auto& a : actions) {
        auto* label = new Label(a.title);
        label->setTextAlignment(TextAlignment::Center);
        label->setTextColor(Qt::white);
        label->setBackgroundColor(a.backgroundColor.isValid()
                                      ? a.backgroundColor
                                      : (a.style == ContextualAction::Style::Destructive ? QColor(0xE5, 0x3E, 0x3E)
                                                                                          : QColor(0x8E, 0x8E, 0x93)));
        holder->addSubview(label);
    }
    addSubview(holder);
    t->swipeView = holder;
    return true;
}

void TableView::customDragMoved(QPointF p, QPointF translation) {
    if (t->moveFrom) {
        // Reordering: the held row follows the finger, the others make room.
        auto it = t->visible.find(*t->moveFrom);
        if (it == t->visible.end()) return;
        const QRectF home = t->rowRect(*t->moveFrom);
        it->second->setPresentationFrame(home.translated(0, translation.y()));
        auto target = indexPathForRow(QPointF(frame().width() / 2, p.y()));
        if (target && target->section == t->moveFrom->section) t->moveTo = target;
        const double h = home.height();
        for (auto& [path, cell] : t->visible) {
            if (path == *t->moveFrom) continue;
            double dy = 0;
            if (path.section == t->moveFrom->section && t->moveTo) {
                if (t->moveFrom->row < path.row && path.row <= t->moveTo->row) dy = -h;
                if (t->moveTo->row <= path.row && path.row < t->moveFrom->row) dy = h;
            }
            if (dy != 0) cell->setPresentationFrame(t->rowRect(path).translated(0, dy));
            else cell->clearPresentationFrame();
        }
        return;
    }
    const double full = -swipeActionWidth * double(t->swipeActions.size());
    double x = t->swipeStart + translation.x();
    if (x > 0) x = 0;
    if (x < full) x = full + (x - full) * 0.3;
    t->placeSwipe(x);
}

void TableView::customDragEnded(QPointF velocity) {
    if (t->moveFrom) {
        const IndexPath from = *t->moveFrom;
        const IndexPath to = t->moveTo.value_or(from);
        t->moveFrom.reset();
        t->moveTo.reset();
        for (auto& [path, cell] : t->visible) cell->clearPresentationFrame();
        if (from != to && t->dataSource) t->dataSource->moveRow(this, from, to);
        reloadData();
        return;
    }
    const double full = -swipeActionWidth * double(t->swipeActions.size());
    const bool open = velocity.x() < -0.3 || (velocity.x() <= 0.3 && t->swipeOffset < full / 2);
    if (!open) return t->closeSwipe();
    t->placeSwipe(full);
}

void TableView::longPress(QPointF p) {
    auto path = indexPathForRow(p);
    if (!path) return;
    if (t->reordering && t->dataSource && t->dataSource->canMoveRow(this, *path)) {
        t->moveFrom = path;
        t->moveTo = path;
        if (auto* c = cellForRow(*path)) bringSubviewToFront(c);
        captureTouch();
        return;
    }
    if (!t->delegate) return;
    auto menu = t->delegate->contextMenu(this, *path);
    if (!menu) return;
    TableViewCell* cell = cellForRow(*path);
    ContextMenuOverlay::show(rootView(), cell, *menu);
}

} // namespace kit
