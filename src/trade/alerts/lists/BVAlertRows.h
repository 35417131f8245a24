#pragma once

#include "kit/empty/EmptyState.h"
#include "kit/list/TableView.h"
#include "rx/DisposeBag.h"
#include "rx/Driver.h"
#include "rx/PublishSubject.h"
#include "trade/alerts/lists/BVAlertsListTipVie.h"
#include "trade/alerts/lists/BVAlertsListViews.h"

#include <QList>
#include <QPointer>

// What an alert list keeps on its screen: the table, its empty state, the rows the view model
// sent last and the removals the user confirmed.
template <class Row>
struct BVAlertRows {
    kit::TableView* table = nullptr;
    BVAlertsEmptyState empty;
    QList<Row> rows;
    rx::PublishSubject<int> removals;

    // Shows every list `list` sends while `owner` lives: the rows, then the table and its empty
    // state reloaded.
    void follow(QObject* owner, const rx::Driver<QList<Row>>& list, rx::DisposeBag& bag) {
        QPointer<QObject> guard(owner);
        list.drive([this, guard](const QList<Row>& next) {
                if (!guard) return;
                rows = next;
                table->reloadData();
                kit::EmptyState::of(table)->reload();
            })
            .disposed(bag);
    }

    // The `Cell` at `path`, tagged with its row, reporting to `delegate`, filled from the row.
    template <class Cell, class Delegate>
    kit::TableViewCell* cell(kit::TableView* view, kit::IndexPath path, const QString& identifier, Delegate* delegate) const {
        auto* cell = static_cast<Cell*>(view->dequeueReusableCell(identifier, path));
        cell->setTag(path.row);
        cell->delegate = delegate;
        if (path.row < rows.size()) cell->configure(rows.at(path.row));
        return cell;
    }

    // A new scaling width (the screen turned) asks the table for its rows' and header's heights
    // again, and makes its rows and header anew.
    void followScale(double scale) {
        if (laidOutScale > 0 && scale != laidOutScale && table) table->reloadData();
        laidOutScale = scale;
    }
    double laidOutScale = 0;

    // Shows `tip`; while `owner` lives, its confirmation sends `index` to the removals, and its
    // cancel reloads the table when `reloadOnCancel` (a switch turned off turns on again).
    void confirmRemoval(QObject* owner, BVAlertsListTipVie* tip, int index, bool reloadOnCancel = false) const {
        std::function<void()> cancelled;
        if (reloadOnCancel) cancelled = [view = table] { view->reloadData(); };
        confirmAlertRemoval(owner, tip, removals, index, std::move(cancelled));
    }
};
