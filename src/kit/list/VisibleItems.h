#pragma once

#include "kit/list/IndexPath.h"
#include "kit/list/ReusePool.h"
#include "kit/scroll/Tween.h"

#include <QPointer>
#include <QRectF>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace kit {

class View;

// Shows a cell a list's pool just made (hidden, below everything, until it is placed); warns when
// nothing was registered under `identifier`.
void adoptDequeued(View* list, View* cell, bool fresh, const QString& identifier);

// What a list does with the cells on screen whatever their type: after a batch update the cells
// that stayed slide from where they were, new ones fade in and the dying fade out and are put
// away when the animation ends.
class CellUpdateAnimation {
public:
    explicit CellUpdateAnimation(std::function<void(View*)> putAway);
    ~CellUpdateAnimation();
    CellUpdateAnimation(const CellUpdateAnimation&) = delete;
    CellUpdateAnimation& operator=(const CellUpdateAnimation&) = delete;

    // A cell that left the list with the update: it fades out, then is put away.
    void addDying(View* cell);
    // Slides each cell of `now` found in `before` from that frame to its own and fades in the
    // others; `done` runs when the animation ends (finished = false when stopped).
    void start(const std::map<View*, QRectF>& before, const std::vector<View*>& now, std::function<void(bool)> done);
    // Ends a running animation at once: every cell in its place, the dying put away.
    void stop();

private:
    std::function<void(View*)> m_putAway;
    std::vector<QPointer<View>> m_dying;
    Tween m_tween;
};

// The cells a list shows now, by the index path they show: what tables and collection views keep
// alike, look up both ways, put away when they leave the screen and animate after an update.
template <class Cell>
class VisibleItems {
public:
    explicit VisibleItems(int sparesPerIdentifier) : pool(sparesPerIdentifier) {}

    // The cells on screen and the spares that wait for the next item of their identifier.
    std::map<IndexPath, Cell*> cells;
    ReusePool<Cell> pool;
    CellUpdateAnimation animation{[this](View* cell) { pool.recycle(static_cast<Cell*>(cell)); }};

    // A reload or a layout pass holds the cells it puts away: each stays shown where it was until
    // the pass ends, and the item it showed gets it back, so that a reload gives every item on
    // screen its own cell again, whose texts, sizes and pixels then stay as they were (rather than
    // each cell hidden, handed another item and shown again). The last release hides the cells
    // that no item took.
    void hold() { pool.hold(); }
    void release(ExcessSpares excess = ExcessSpares::deleted) {
        if (pool.holds() == 1) {
            for (const QPointer<Cell>& cell : m_waiting)
                if (cell) cell->setHidden(true);
            m_waiting.clear();
            m_heldFrom.clear();
        }
        pool.release(excess);
    }

    // A spare for `identifier` (the cell that showed `path` before, while held), or a new cell in
    // `list`; nullptr when none is registered.
    Cell* dequeue(View* list, const QString& identifier, std::optional<IndexPath> path = std::nullopt) {
        bool fresh = false;
        const Cell* before = nullptr;
        if (path)
            if (const auto it = m_heldFrom.find(*path); it != m_heldFrom.end()) before = it->second.data();
        Cell* cell = pool.dequeue(identifier, &fresh, before);
        std::erase(m_waiting, QPointer<Cell>(cell));
        adoptDequeued(list, cell, fresh, identifier);
        return cell;
    }
    Cell* at(IndexPath path) const {
        const auto it = cells.find(path);
        return it == cells.end() ? nullptr : it->second;
    }
    std::optional<IndexPath> pathOf(const Cell* cell) const {
        for (const auto& [path, shown] : cells)
            if (shown == cell) return path;
        return std::nullopt;
    }
    std::vector<Cell*> all() const {
        std::vector<Cell*> out;
        for (const auto& [path, cell] : cells) out.push_back(cell);
        return out;
    }
    std::vector<IndexPath> paths() const {
        std::vector<IndexPath> out;
        for (const auto& [path, cell] : cells) out.push_back(path);
        return out;
    }
    // Where each cell is drawn now, mid-animation included: what an update animates from.
    std::map<View*, QRectF> framesNow() const {
        std::map<View*, QRectF> out;
        for (const auto& [path, cell] : cells) out[cell] = cell->presentationFrame();
        return out;
    }
    // A cell that left the screen (its delegate already told) waits, reset, for reuse; `path` is
    // the item it showed.
    void putAway(Cell* cell, std::optional<IndexPath> path = std::nullopt) {
        if (pool.isHeld()) {
            if (path) m_heldFrom[*path] = cell;
            m_waiting.emplace_back(cell);
        } else {
            cell->setHidden(true);
        }
        cell->setHighlighted(false);
        cell->clearPresentationFrame();
        cell->clearPresentationAlpha();
        pool.recycle(cell);
    }

private:
    // While held: the cells put away by the item they showed, and those still shown that no item
    // has taken back.
    std::map<IndexPath, QPointer<Cell>> m_heldFrom;
    std::vector<QPointer<Cell>> m_waiting;
};

} // namespace kit
