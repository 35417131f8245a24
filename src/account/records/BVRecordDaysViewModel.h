#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVRefreshViewModel.h"
#include "base/recordfilter/BVDetailTimeRange.h"
#include "rx/Fwd.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>

class BVClock;
class BVToastService;
struct BVPageModel;
namespace sys { class JSON; }

// The engine of the deposit and withdrawal records lists: days of 100 records a page, narrowed by
// date range and status (and what a subclass adds), with the total of the same query. Every load
// goes through one switch: a newer first page abandons older loads, and the page counter rises
// only when a page arrives. Deleting an order sends its id once; a refusal puts the row back, a
// lost answer reloads page 1. Live results settle shown orders and add to the total. The subclass
// keeps the days and tells the engine its requests through a `Days` table.
class BVRecordDaysViewModel : public BVRefreshViewModel {
public:
    ~BVRecordDaysViewModel() override;

    ActivityIndicator deleteLoading;

    static constexpr int pageSize = 100;

protected:
    BVRecordDaysViewModel();

    struct Days {
        std::shared_ptr<BVToastService> toast;
        std::shared_ptr<BVClock> clock;
        rx::SchedulerPtr scheduler;  // the toast's delay after a deletion
        // The page `page` of the range in seconds, with the status and the subclass's filters in force.
        std::function<rx::Observable<sys::JSON>(double start, double end, const QString& status, int page)> pageRequest;
        // The total of the same range ("fundsAllAmount").
        std::function<rx::Observable<sys::JSON>(double start, double end)> totalRequest;
        std::function<rx::Observable<sys::JSON>(const QString& id)> deleteRequest;
        // The tracker of the loads a filter change starts.
        const ActivityIndicator* filterTracker = nullptr;
        // Which list is in force now (a page asked for another is dropped); "" when there is one.
        std::function<QString()> listInForce;
        // A page's days take the place of the shown ones (opening the leading days), or follow them
        // (`more`); the count of the page's days.
        std::function<qsizetype(const BVPageModel& page, bool more)> show;
        // A day of the list in force opens or closes; false when there is no such day.
        std::function<bool(int day)> toggle;
        // The orders that can be deleted and settled.
        std::function<QString(std::pair<int, int> at)> idAt;
        std::function<void(const QString& id)> remove;
        std::function<bool(QString& total, const QString& id, const QString& state)> settle;
        std::function<void()> publish;
    };
    struct DaysInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        rx::Observable<BVDetailTimeRange> queryTime;
        rx::Observable<QString> queryState;
        rx::Observable<int> itemSelected;
        rx::Observable<std::pair<int, int>> deleteItem;
        // The subclass's own filters, already taken.
        rx::Observable<rx::Unit> otherFilters;
    };

    // Binds the loads, the day taps and the deletions; the total as plain decimal text, empty
    // totals not sent.
    rx::Observable<QString> bindDays(Days days, const DaysInput& input);
    // A live result for the order `id`.
    void settleResult(const QString& id, const QString& state);

private:
    struct Private;
    std::shared_ptr<Private> d;
};
