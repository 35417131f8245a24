/*
 * Shows a long list with few cells: the data source's counts and heights become a layout of
 * positions, and each layout pass compares the rows in the visible rect with the cells it holds,
 * putting away those that left and asking for those that came. Scrolling, resizing and reloading
 * all end in that same pass, which reads the layout, the cell map and the selection from the
 * shared private data. Row changes are gathered into a batch, checked against the data source's
 * new counts, and then carry cells and selection over to their new paths. Touches go to an open
 * swipe, a reorder or the selection, depending on which is active.
 */
#include "kit/list/TableView.h"

#include "kit/gesture/GestureRecognizer.h"
#include "kit/list/BatchUpdate.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/RowReordering.h"
#include "kit/list/SectionViews.h"
#include "kit/list/SwipeActions.h"
#include "kit/list/TableLayout.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/list/VisibleItems.h"
#include "kit/Touch.h"
#include "kit/scroll/ScrollViewPrivate.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>
#include <map>
#include <set>

namespace kit {

namespace {

constexpr int sparesPerIdentifier = 4;

} // namespace

// Extends the scroll view's private data, so that one object serves both classes and d_func can
// cast down to it. Everything keyed by IndexPath here (cells, selection, highlight) holds for the
// current numbering of rows, so a change of the counts has to clear it or carry it over.
struct TableView::Private : ScrollView::Private {
    TableView* q;
    TableStyle style;
    // Plain pointers that the table does not delete. Whoever sets them has to set them to null, or
    // destroy the table, before the objects go.
    TableViewDataSource* dataSource = nullptr;
    TableViewDelegate* tableDelegate = nullptr;
    // In the order of Heights: rows of 44, then estimate, header and footer at 0 until they are
    // set.
    TableLayout::Heights heights{TableLayout::defaultRowHeight, 0, 0, 0};
    QPointer<View> tableHeader, tableFooter;
    bool separators = true;
    QColor separatorColor = QColor(128, 128, 128, 80);
    Insets separatorInset{0, 15, 0, 0};
    bool allowsSelection = true, reordering = false;
    double reorderGrip = 0;
    std::set<IndexPath> selected;
    std::optional<IndexPath> highlighted;

    TableLayout layout;
    // False until the first rebuild. Until then the layout has no sections, so the setters that
    // would move things skip placing, and a batch update has no old counts to compare with.
    bool loaded = false;
    VisibleItems<TableViewCell> rows{sparesPerIdentifier};
    SectionViews sectionViews;
    // True during layoutRows. A delegate callback in the pass can change the offset and come back
    // in through contentOffsetChanged; the nested call then returns at once instead of changing
    // the cell map under the running loop.
    bool laying = false;

    BatchUpdates batches;
    RowAnimation batchAnimation = RowAnimation::None;

    SwipeActions swipe;
    QPointer<GestureRecognizer> swipeGuard;
    RowReordering reorder;

    explicit Private(TableView* t, TableStyle s) : q(t), style(s), swipe(t), reorder(t) {}

    // Replaces counts and positions but leaves the cells alone, so a caller with cells on screen
    // must clear them or remap their paths as well. The layout's own rebuild does not place
    // sections, hence the place(0).
    void rebuild() {
        loaded = true;
        layout.rebuild(q, dataSource, tableDelegate, heights);
        place(0);
    }

    // Positions from section `from` on, the table header and footer at the table's width, and the
    // content size.
    void place(int from) {
        if (tableHeader && tableHeader->frame().width() != q->frame().width())
            tableHeader->setFrame(QRectF(0, 0, q->frame().width(), tableHeader->frame().height()));
        // Sections before `from` keep their places. With a table header 60 high, from 0 starts at
        // y 60; from 2 starts at the bottom of section 1.
        const double top = from == 0 ? (tableHeader ? tableHeader->frame().height() : 0) : layout.section(from - 1).bottom();
        double y = layout.place(from, top);
        if (tableFooter) {
            const QRectF f = tableFooter->frame();
            tableFooter->setFrame(QRectF(0, y, q->frame().width(), f.height()));
            y += f.height();
        }
        // The content is exactly as wide as the frame. layoutSubviews relies on this: a content
        // width that differs from the frame's tells it that the table was resized since the last
        // placing.
        q->setContentSize(QSizeF(q->frame().width(), y));
    }

    QRectF rowRect(IndexPath p) const { return layout.rowRect(p, q->frame().width()); }

    // Leaves the entry in rows.cells, because callers are walking that map; they erase or clear it
    // themselves afterwards.
    void recycle(TableViewCell* cell, IndexPath path) {
        if (tableDelegate) tableDelegate->didEndDisplayingCell(q, cell, path);
        rows.putAway(cell, path);
    }

    // Sets all the state that depends on the row, since a reused cell still carries the frame,
    // selection and separator of its last one. The delegate comes last, so what it changes on the
    // cell is not overwritten here.
    void show(TableViewCell* cell, IndexPath path) {
        if (cell->superview() != q) q->insertSubview(cell, 0);
        cell->setFrame(rowRect(path));
        cell->setHidden(false);
        cell->setSelected(selected.contains(path));
        // A plain table leaves out the line under the last row of a section, except in the last
        // section. With sections of 3 and 2 rows, row 2 of section 0 has none, while row 1 of
        // section 1 has one. Grouped tables draw it under each row.
        cell->setSeparator(separators && (style == TableStyle::Grouped || path.row + 1 < layout.rowCount(path.section) ||
                                          path.section + 1 == layout.sectionCount()),
                           separatorColor);
        if (tableDelegate) tableDelegate->willDisplayCell(q, cell, path);
    }

    TableViewCell* makeCell(IndexPath path) {
        TableViewCell* cell = dataSource->cellForRow(q, path);
        if (!cell) {
            qWarning() << "TableView: the data source gave no cell for" << path.section << path.row;
            return nullptr;
        }
        // Measuring comes before show, so the cell gets its real height from the start. If a row
        // estimated at 44 measures 70, the rows below it move down by 26; placing from its own
        // section on passes that to later sections and to the content size, which layoutRows
        // watches.
        if (layout.needsMeasuring(path) && layout.measure(path, cell->fittingHeight(q->frame().width())))
            place(path.section);
        return cell;
    }

    // Brings the cells in line with the visible rect. Without a data source it does nothing, and
    // it rebuilds first if nothing has been loaded yet.
    void layoutRows() {
        if (laying || !dataSource) return;
        laying = true;
        // The rows that leave in this pass wait for the ones that come (see the collection view).
        rows.hold();
        if (!loaded) rebuild();
        const QRectF vis = q->visibleRect();
        // The row being dragged keeps its cell even when its place in the layout scrolls out of
        // view, and its frame is left alone below, because the drag positions it.
        const auto held = reorder.held();
        // Measuring rows can move the ones below: a few rounds settle it.
        for (int round = 0; round < 4; ++round) {
            const auto wanted = layout.rowsIn(vis.top(), vis.bottom());
            const std::set<IndexPath> want(wanted.begin(), wanted.end());
            for (auto it = rows.cells.begin(); it != rows.cells.end();) {
                if (want.contains(it->first) || it->first == held) {
                    ++it;
                    continue;
                }
                recycle(it->second, it->first);
                it = rows.cells.erase(it);
            }
            // An unchanged content size after the loop means that no measurement moved anything,
            // and the rounds end. Say 440 points are visible and rows are estimated at 44: the
            // first round makes rows 0 to 9. If each measures 88, the second round wants just rows
            // 0 to 4 and puts the other five away.
            const QSizeF before = q->contentSize();
            for (const IndexPath& p : wanted) {
                auto it = rows.cells.find(p);
                if (it == rows.cells.end()) {
                    TableViewCell* cell = makeCell(p);
                    // The row stays without an entry in the map, so a later round or pass asks for
                    // it again.
                    if (!cell) continue;
                    rows.cells[p] = cell;
                    show(cell, p);
                } else if (it->second->frame() != rowRect(p) && p != held) {
                    // A row that already has its cell is moved without another willDisplayCell.
                    it->second->setFrame(rowRect(p));
                }
            }
            if (q->contentSize() == before) break;
        }
        // Headers and footers come after the rows, when measuring has settled where the sections
        // lie.
        sectionViews.layout(q, tableDelegate, layout, style, vis);
        swipe.raise();
        rows.release(ExcessSpares::kept);
        laying = false;
    }

    void clearVisible() {
        for (auto& [p, cell] : rows.cells) recycle(cell, p);
        rows.cells.clear();
        sectionViews.clear();
    }

    void applyUpdate(const BatchUpdate& u, RowAnimation animation, std::vector<std::function<void(bool)>> completions);
};

// The private data is built before the ScrollView base, so at that point it may store the pointer
// to the table but not call it. Passing this Private type to the base is what makes the cast in
// d_func valid.
TableView::TableView(TableStyle style, QWidget* parent) : ScrollView(std::make_unique<Private>(this, style), parent) {
    setAlwaysBounceVertical(true);
    setShowsHorizontalScrollIndicator(false);
}

// Runs while the table is still whole; the base destructors take down the private data and the
// child views after it.
TableView::~TableView() {
    auto* d = d_func();
    d->rows.animation.stop();
    d->rows.pool.clear();
}

TableView::Private* TableView::d_func() const { return static_cast<Private*>(viewPrivate()); }

TableStyle TableView::style() const { return d_func()->style; }
TableViewDataSource* TableView::dataSource() const { return d_func()->dataSource; }
// Reloads at once, so the data source must be ready to answer when it is set. With null, the cells
// on screen are put away and none are made.
void TableView::setDataSource(TableViewDataSource* ds) {
    d_func()->dataSource = ds;
    reloadData();
}
TableViewDelegate* TableView::tableDelegate() const { return d_func()->tableDelegate; }
void TableView::setTableDelegate(TableViewDelegate* delegate) {
    auto* d = d_func();
    d->tableDelegate = delegate;
    setDelegate(delegate);
    // A delegate set before the first load costs no reload. Afterwards the heights and cells may
    // depend on it, so both are asked for again.
    if (d->loaded) reloadData();
}

void TableView::registerCell(const QString& id, std::function<TableViewCell*()> make) {
    d_func()->rows.pool.registerFactory(id, std::move(make));
}
void TableView::registerHeaderFooter(const QString& id, std::function<TableViewHeaderFooterView*()> make) {
    d_func()->sectionViews.registerFactory(id, std::move(make));
}

TableViewCell* TableView::dequeueReusableCell(const QString& id, IndexPath path) { return d_func()->rows.dequeue(this, id, path); }

TableViewHeaderFooterView* TableView::dequeueReusableHeaderFooter(const QString& id) {
    return d_func()->sectionViews.dequeue(id);
}

double TableView::rowHeight() const { return d_func()->heights.row; }
// The height setters just store their value; the layout reads it at the next rebuild, so a loaded
// table needs reloadData to show it.
void TableView::setRowHeight(double h) { d_func()->heights.row = h; }
void TableView::setEstimatedRowHeight(double h) { d_func()->heights.estimatedRow = h; }
double TableView::sectionHeaderHeight() const { return d_func()->heights.header; }
void TableView::setSectionHeaderHeight(double h) { d_func()->heights.header = h; }
void TableView::setSectionFooterHeight(double h) { d_func()->heights.footer = h; }

View* TableView::tableHeaderView() const { return d_func()->tableHeader; }
// The table deletes the view it replaces, while setting the same view again keeps it. That also
// serves to apply a new height: the view's own height is kept, its width becomes the table's, and
// the sections are placed anew below it.
void TableView::setTableHeaderView(View* v) {
    auto* d = d_func();
    if (d->tableHeader && d->tableHeader != v) d->tableHeader->deleteLater();
    d->tableHeader = v;
    if (v) {
        addSubview(v);
        v->setFrame(QRectF(0, 0, frame().width(), v->frame().height()));
    }
    if (d->loaded) d->place(0);
    setNeedsLayout();
}
View* TableView::tableFooterView() const { return d_func()->tableFooter; }
void TableView::setTableFooterView(View* v) {
    auto* d = d_func();
    if (d->tableFooter && d->tableFooter != v) d->tableFooter->deleteLater();
    d->tableFooter = v;
    if (v) addSubview(v);
    if (d->loaded) d->place(0);
    setNeedsLayout();
}

// Visibility and colour reach a cell in show, so cells already on screen keep their line until
// they are shown again.
void TableView::setSeparatorsVisible(bool on) { d_func()->separators = on; }
QColor TableView::separatorColor() const { return d_func()->separatorColor; }
void TableView::setSeparatorColor(const QColor& c) { d_func()->separatorColor = c; }
Insets TableView::separatorInset() const { return d_func()->separatorInset; }
void TableView::setSeparatorInset(const Insets& inset) { d_func()->separatorInset = inset; }

void TableView::reloadData() {
    auto* d = d_func();
    d->swipe.close();
    // The rows on screen wait for the new items instead of being deleted and made again.
    d->rows.hold();
    d->clearVisible();
    d->selected.clear();
    d->rebuild();
    // The offset has to be brought into range before the rows are laid out. If the content shrinks
    // from 2000 to 300 while the offset is 1000, the visible rect would otherwise lie below the
    // last row and no cells would be made.
    keepContentOffsetInRange();
    d->layoutRows();
    d->rows.release();
}

// A batch with nothing but reloaded rows: their cells are put away and new ones asked for, and
// their selection is dropped. The counts must be the same as before, or the whole table reloads.
void TableView::reloadRows(const std::vector<IndexPath>& paths, RowAnimation) {
    BatchUpdate u;
    u.reloaded.insert(paths.begin(), paths.end());
    d_func()->applyUpdate(u, RowAnimation::None, {});
}

// Called alone, this is a batch of its own; inside performBatchUpdates it adds to the one that is
// open. The rows are kept in sets, so a path given twice counts once. The data source must already
// report the new counts when the batch is applied.
void TableView::insertRows(const std::vector<IndexPath>& paths, RowAnimation a) {
    auto* d = d_func();
    performBatchUpdates([&] {
        for (const auto& p : paths) d->batches.pending().insertedRows[p.section].insert(p.row);
        // Set inside the closure, because the outermost performBatchUpdates resets the animation
        // to None before it runs the updates.
        d->batchAnimation = a;
    });
}
void TableView::deleteRows(const std::vector<IndexPath>& paths, RowAnimation a) {
    auto* d = d_func();
    performBatchUpdates([&] {
        for (const auto& p : paths) d->batches.pending().deletedRows[p.section].insert(p.row);
        d->batchAnimation = a;
    });
}
void TableView::insertSections(const std::vector<int>& sections, RowAnimation a) {
    auto* d = d_func();
    performBatchUpdates([&] {
        d->batches.pending().insertedSections.insert(sections.begin(), sections.end());
        d->batchAnimation = a;
    });
}

// One animation holds for the whole batch, and the last insert or delete decides it: an insert
// with Fade followed by a delete with None shows both without animation.
void TableView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    auto* d = d_func();
    if (d->batches.isOutermost()) d->batchAnimation = RowAnimation::None;
    d->batches.perform(updates, std::move(completion), [d](const BatchUpdate& u, std::vector<std::function<void(bool)>> completions) {
        d->applyUpdate(u, d->batchAnimation, std::move(completions));
    });
}

// Applies a finished batch in a fixed order: old counts, rebuild, check, remap, layout. Each
// completion is called with true when the change is shown at once, with false when the counts
// disagree, and otherwise with the animation's result.
void TableView::Private::applyUpdate(const BatchUpdate& u, RowAnimation animation,
                                     std::vector<std::function<void(bool)>> completions) {
    rows.animation.stop();
    swipe.close();
    if (!loaded || !dataSource) {
        rebuild();
        layoutRows();
        for (auto& c : completions) c(true);
        return;
    }
    // Taken before the rebuild, which overwrites them; both the check and the remapping need the
    // old numbering.
    const std::vector<int> oldCounts = layout.rowCounts();
    const int oldCount = int(oldCounts.size());
    rebuild();
    // The data source must agree with the update; otherwise show what it says now.
    if (!u.agrees(oldCounts, layout.rowCounts())) {
        qWarning() << "TableView: rows inserted or deleted do not match the data source; reloading";
        clearVisible();
        selected.clear();
        layoutRows();
        for (auto& c : completions) c(false);
        return;
    }
    // Follow the rows on screen and the selection to their new places.
    std::map<IndexPath, TableViewCell*> moved;
    std::map<View*, QRectF> before;
    std::vector<std::pair<TableViewCell*, IndexPath>> gone;
    // The paths are still the old ones here, and so are those in u.reloaded. If a row is inserted
    // at the top of section 0, the cell at row 2 is filed under row 3 with its old frame in
    // `before`; layoutRows then moves it to its new place and the animation starts from the old
    // one.
    for (auto& [p, cell] : rows.cells) {
        auto sec = u.newSection(p.section, oldCount);
        auto row = sec ? u.newRow(p.section, *sec, p.row) : std::nullopt;
        if (!row || u.reloaded.contains(p)) {
            gone.push_back({cell, p});
            continue;
        }
        moved[{*sec, *row}] = cell;
        before[cell] = cell->frame();
    }
    std::set<IndexPath> sel;
    for (const auto& p : selected) {
        auto sec = u.newSection(p.section, oldCount);
        auto row = sec ? u.newRow(p.section, *sec, p.row) : std::nullopt;
        if (row && !u.reloaded.contains(p)) sel.insert({*sec, *row});
    }
    selected = std::move(sel);
    // From here on the cells in `gone` are in no map, so layoutRows cannot put them away. Each
    // branch below has to hand them on itself.
    rows.cells = std::move(moved);
    sectionViews.clear();
    if (animation == RowAnimation::None) {
        for (auto& [cell, p] : gone) recycle(cell, p);
        q->keepContentOffsetInRange();
        layoutRows();
        // Cells that were carried over do not go through show again, so their selected look is
        // brought in line here.
        for (auto& [p, c] : rows.cells) c->setSelected(selected.contains(p));
        for (auto& c : completions) c(true);
        return;
    }
    for (auto& [cell, p] : gone) {
        if (tableDelegate) tableDelegate->didEndDisplayingCell(q, cell, p);
        // Handed to the animation instead of the pool, so that layoutRows cannot give a new row a
        // cell that is still on its way out.
        rows.animation.addDying(cell);
    }
    q->keepContentOffsetInRange();
    layoutRows();
    for (auto& [p, c] : rows.cells) c->setSelected(selected.contains(p));
    // Read after the layout, so it includes the cells of new rows; those have no entry in
    // `before`.
    const auto shown = rows.all();
    rows.animation.start(before, std::vector<View*>(shown.begin(), shown.end()), [completions = std::move(completions)](bool finished) {
        for (auto& c : completions) c(finished);
    });
}

int TableView::numberOfSections() const { return d_func()->layout.sectionCount(); }
int TableView::numberOfRows(int section) const { return d_func()->layout.rowCount(section); }

QRectF TableView::rectForRow(IndexPath p) const { return d_func()->rowRect(p); }
QRectF TableView::rectForHeader(int s) const {
    auto* d = d_func();
    // Checked here because the layout's section() indexes without a check.
    if (s < 0 || s >= d->layout.sectionCount()) return {};
    return QRectF(0, d->layout.section(s).top, frame().width(), d->layout.section(s).headerHeight);
}

std::optional<IndexPath> TableView::indexPathForRow(QPointF p) const {
    // A thin slice stands for the point, since rowsIn takes a half-open range. With rows of 44
    // from y 0, a point at 44 belongs to row 1, not row 0. A point on a header or footer finds no
    // row.
    const auto rows = d_func()->layout.rowsIn(p.y(), p.y() + 0.001);
    if (rows.empty() || p.x() < 0 || p.x() > frame().width()) return std::nullopt;
    return rows.front();
}

TableViewCell* TableView::cellForRow(IndexPath p) const { return d_func()->rows.at(p); }
std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) const {
    return d_func()->rows.pathOf(cell);
}
std::vector<TableViewCell*> TableView::visibleCells() const { return d_func()->rows.all(); }
std::vector<IndexPath> TableView::indexPathsForVisibleRows() const { return d_func()->rows.paths(); }

View* TableView::headerView(int section) const { return d_func()->sectionViews.header(section); }

void TableView::scrollToRow(IndexPath p, ScrollPosition position, bool animated) {
    auto* d = d_func();
    if (!d->loaded) d->rebuild();
    const QRectF r = d->rowRect(p);
    // A path that is not in the table gives an empty rect, and the offset stays as it is. The
    // lookup of the section below relies on this check.
    if (r.isNull()) return;
    const Insets in = adjustedContentInset();
    const double h = frame().height();
    double y = contentOffset().y();
    // A plain table's header stays at the top and would cover the row. For a row at 500 with a top
    // inset of 20 and a header of 30, Top scrolls to 450: the header then fills 470 to 500 and the
    // row starts right below it.
    const double pinned = d->style == TableStyle::Plain ? d->layout.section(p.section).headerHeight : 0;
    switch (position) {
    case ScrollPosition::Top: y = r.top() - in.top - pinned; break;
    case ScrollPosition::Middle: y = r.center().y() - h / 2; break;
    case ScrollPosition::Bottom: y = r.bottom() - h + in.bottom; break;
    case ScrollPosition::None:
        // Scrolls the least that brings the row into view, and not at all if it already is.
        if (r.top() - pinned < y + in.top) y = r.top() - in.top - pinned;
        else if (r.bottom() > y + h - in.bottom) y = r.bottom() - h + in.bottom;
        break;
    }
    y = std::clamp(y, minimumContentOffset().y(), maximumContentOffset().y());
    setContentOffset(QPointF(contentOffset().x(), y), animated);
}

void TableView::setAllowsSelection(bool on) { d_func()->allowsSelection = on; }

void TableView::selectRow(std::optional<IndexPath> path, bool animated, ScrollPosition position) {
    auto* d = d_func();
    // Walks a copy, because deselectRow erases from the set. The delegate is not told of
    // selections made from code; handleTap tells it of those made by touch.
    for (const auto& p : std::set<IndexPath>(d->selected)) deselectRow(p, animated);
    if (!path) return;
    d->selected.insert(*path);
    if (auto* c = cellForRow(*path)) c->setSelected(true, animated);
    if (position != ScrollPosition::None) scrollToRow(*path, position, animated);
}

void TableView::deselectRow(IndexPath path, bool animated) {
    d_func()->selected.erase(path);
    if (auto* c = cellForRow(path)) c->setSelected(false, animated);
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    auto* d = d_func();
    if (d->selected.empty()) return std::nullopt;
    return *d->selected.begin();
}

void TableView::setReorderingEnabled(bool on) { d_func()->reordering = on; }
void TableView::setReorderGripWidth(double width) { d_func()->reorderGrip = width; }

void TableView::setSparesPerIdentifier(int spares) { d_func()->rows.pool.setSparesPerIdentifier(spares); }
int TableView::cellsCreated() const { return d_func()->rows.pool.created(); }
int TableView::cellsAlive() const { return d_func()->rows.pool.alive(); }

void TableView::layoutSubviews() {
    auto* d = d_func();
    ScrollView::layoutSubviews();
    // The rebuild makes the content as wide as the frame again, so this runs once for each change
    // of width.
    if (d->loaded && contentSize().width() != frame().width()) {
        // A new width changes every self-sized row and every frame.
        d->clearVisible();
        d->rebuild();
        if (d->tableHeader) d->tableHeader->setFrame(QRectF(0, 0, frame().width(), d->tableHeader->frame().height()));
    }
    d->layoutRows();
}

void TableView::contentOffsetChanged() { d_func()->layoutRows(); }

void TableView::touchDown(QPointF p) {
    auto* d = d_func();
    // While a row's swipe actions are open, a tap goes to them, so no row lights up.
    if (!d->allowsSelection || d->swipe.row()) return;
    auto path = indexPathForRow(p);
    if (!path || (d->tableDelegate && !d->tableDelegate->shouldHighlightRow(this, *path))) return;
    d->highlighted = path;
    if (auto* c = cellForRow(*path)) c->setHighlighted(true);
}

void TableView::touchUp() {
    auto* d = d_func();
    if (!d->highlighted) return;
    // The cell is looked up again by path, as the one that was highlighted may have scrolled away
    // since.
    if (auto* c = cellForRow(*d->highlighted)) c->setHighlighted(false);
    d->highlighted.reset();
}

// True means that the tap is used up. That includes a tap while swipe actions are open and one on
// a row the delegate will not highlight, which selects nothing.
bool TableView::handleTap(QPointF p) {
    auto* d = d_func();
    if (d->swipe.row()) {
        d->swipe.tap(p);
        return true;
    }
    auto path = indexPathForRow(p);
    if (!path || !d->allowsSelection) return false;
    if (d->tableDelegate && !d->tableDelegate->shouldHighlightRow(this, *path)) return true;
    // Tapping the selected row again goes through this as well: the delegate hears of a
    // deselection and then of a selection.
    for (const auto& old : std::set<IndexPath>(d->selected)) {
        deselectRow(old, false);
        if (d->tableDelegate) d->tableDelegate->didDeselectRow(this, old);
    }
    d->selected.insert(*path);
    if (auto* c = cellForRow(*path)) c->setSelected(true);
    // Told last, when selection and cell agree, so the delegate can reload or change the selection
    // from here.
    if (d->tableDelegate) d->tableDelegate->didSelectRow(this, *path);
    return true;
}

bool TableView::takeOverDrag(Axis axis, QPointF p) {
    auto* d = d_func();
    if (axis == Axis::Vertical && d->reordering && d->reorderGrip > 0 && d->dataSource) {
        // Where the finger went down, not where it has moved to by now.
        Touch down;
        down.rootLocation = d->touchStartRoot;
        const double x = down.location(this).x();
        // The location is relative to the table's frame, and adding the offset makes it a content
        // point. The grip is tested without the offset: in a table 400 wide with a grip of 40, it
        // starts at x 360, or ends at x 40 when laid out right to left.
        const QPointF start = down.location(this) + contentOffset();
        const bool onGrip = isRightToLeft() ? x <= d->reorderGrip : x >= bounds().width() - d->reorderGrip;
        const auto path = indexPathForRow(start);
        if (onGrip && path && d->dataSource->canMoveRow(this, *path)) {
            d->reorder.begin(*path);
            return true;
        }
    }
    if (axis != Axis::Horizontal || !d->tableDelegate) return false;
    const auto path = indexPathForRow(p);
    // The test for a path matters: with no row under the finger and none open, two empty optionals
    // would compare equal.
    if (path && path == d->swipe.row()) {
        d->swipe.resume();
        return true;
    }
    d->swipe.close();
    // Comes after the check for the open row, which may thus be dragged on whatever the guard's
    // state. A guard that has been destroyed counts as none.
    if (d->swipeGuard) {
        const auto guardState = d->swipeGuard->state();
        if (guardState != GestureRecognizer::State::Began && guardState != GestureRecognizer::State::Changed) return false;
    }
    return path && d->swipe.open(*path, d->tableDelegate->trailingSwipeActions(this, *path));
}

void TableView::setSwipeGuard(GestureRecognizer* guard) { d_func()->swipeGuard = guard; }

void TableView::customDragMoved(QPointF p, QPointF translation) {
    auto* d = d_func();
    if (d->reorder.held()) d->reorder.drag(p, translation);
    else d->swipe.drag(translation.x());
}

void TableView::customDragEnded(QPointF velocity) {
    auto* d = d_func();
    if (!d->reorder.held()) return d->swipe.release(velocity.x());
    // The data source has to change its own order in moveRow, since the reload reads everything
    // from it anew. The reload also runs when there was no move, which puts the dragged cell back
    // in its row.
    if (const auto move = d->reorder.end(); move && d->dataSource) d->dataSource->moveRow(this, move->first, move->second);
    reloadData();
}

void TableView::longPress(QPointF p) {
    auto* d = d_func();
    auto path = indexPathForRow(p);
    if (!path) return;
    // Moving wins over the context menu, so a movable row shows no menu while reordering is on.
    if (d->reordering && d->dataSource && d->dataSource->canMoveRow(this, *path)) {
        d->reorder.begin(*path);
        captureTouch();
        return;
    }
    if (!d->tableDelegate) return;
    auto menu = d->tableDelegate->contextMenu(this, *path);
    if (!menu) return;
    // The menu stays up after this call returns, and the table may be gone by the time an action
    // is chosen.
    QPointer<TableView> self(this);
    ContextMenuOverlay::show(rootView(), cellForRow(*path), *menu, [self](const ContextMenuConfiguration& m) {
        if (self && self->d_func()->tableDelegate) self->d_func()->tableDelegate->willPerformPreviewAction(self, m);
    });
}

} // namespace kit

#include "moc_TableView.cpp"
