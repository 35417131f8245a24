#pragma once

#include "kit/image/Image.h"
#include "kit/list/ContextMenu.h"
#include "kit/list/IndexPath.h"
#include "kit/scroll/ScrollViewDelegate.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kit {

class TableView;
class TableViewCell;
class View;

// The rows of a table.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView*) { return 1; }
    virtual int numberOfRows(TableView*, int section) = 0;
    // Usually dequeueReusableCell, configured for the row.
    virtual TableViewCell* cellForRow(TableView*, IndexPath) = 0;
    virtual bool canMoveRow(TableView*, IndexPath) { return false; }
    // The user dropped a row elsewhere; the data follows.
    virtual void moveRow(TableView*, IndexPath /*from*/, IndexPath /*to*/) {}
};

// A button revealed by swiping a row to the side. The handler gets a completion to call when done
// (true closes the row).
struct ContextualAction {
    enum class Style { Normal, Destructive };
    Style style = Style::Normal;
    QString title;
    // Shown over the title (or alone, without one), centred.
    Image image;
    QColor backgroundColor;
    std::function<void(std::function<void(bool)> completion)> handler;
    // As the first action: a swipe across most of the row runs it without a tap.
    bool performsWithFullSwipe = false;
};

// Geometry and events of a table; every method is optional.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // Heights: nullopt uses the table's own (rowHeight, sectionHeaderHeight ...).
    virtual std::optional<double> heightForRow(TableView*, IndexPath) { return std::nullopt; }
    virtual std::optional<double> estimatedHeightForRow(TableView*, IndexPath) { return std::nullopt; }
    virtual std::optional<double> heightForHeader(TableView*, int /*section*/) { return std::nullopt; }
    virtual std::optional<double> heightForFooter(TableView*, int /*section*/) { return std::nullopt; }
    virtual View* viewForHeader(TableView*, int /*section*/) { return nullptr; }
    virtual View* viewForFooter(TableView*, int /*section*/) { return nullptr; }
    virtual void willDisplayCell(TableView*, TableViewCell*, IndexPath) {}
    virtual void didEndDisplayingCell(TableView*, TableViewCell*, IndexPath) {}
    virtual bool shouldHighlightRow(TableView*, IndexPath) { return true; }
    virtual void didSelectRow(TableView*, IndexPath) {}
    virtual void didDeselectRow(TableView*, IndexPath) {}
    // Where a row held for a move shows while the finger is over `proposed`: nullopt keeps the
    // place it has. The default follows the finger within the row's section and keeps the place
    // over another; a place in another section is never taken.
    virtual std::optional<IndexPath> targetForMove(TableView*, IndexPath from, IndexPath proposed) {
        if (proposed.section == from.section) return proposed;
        return std::nullopt;
    }
    virtual std::vector<ContextualAction> trailingSwipeActions(TableView*, IndexPath) { return {}; }
    // A row swiped open to show its actions, and the same row once they are gone again.
    virtual void willBeginEditingRow(TableView*, IndexPath) {}
    virtual void didEndEditingRow(TableView*, IndexPath) {}
    virtual std::optional<ContextMenuConfiguration> contextMenu(TableView*, IndexPath) { return std::nullopt; }
    // The user tapped the preview of `menu`; the menu has closed.
    virtual void willPerformPreviewAction(TableView*, const ContextMenuConfiguration& /*menu*/) {}
};

} // namespace kit
