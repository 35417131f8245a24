#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVRefreshViewModel.h"
#include "base/recordfilter/BVDetailTimeRange.h"
#include "rx/Fwd.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class BVClock;
class BVToastService;
struct BVPageModel;
namespace sys { class JSON; }

// The engine of the deposit and withdrawal records lists: days of 100 records a page, narrowed by
// date range and status (and what a subclass adds), with the total of the same query. Each kind of
// load (the first page or a reload, a range, a status, each of the subclass's filters, a pull, the
// next page) keeps only its own newest request, and the kinds run side by side; a page that comes
// for a list no longer in force is dropped. The page counter rises only when a page arrives.
// Deleting an order sends its id once; a refusal puts the row back (the card took it out), a lost
// answer reloads page 1. Live results settle shown orders and add to the total. The subclass keeps
// the days and tells the engine its requests through a `Days` table.
class BVRecordDaysViewModel : public BVRefreshViewModel {
public:
    ~BVRecordDaysViewModel() override;

    ActivityIndicator deleteLoading;

    static constexpr int pageSize = 100;

protected:
    // The engine's data (BVRecordDaysViewModelPrivate.h), which a records list's own derives from.
    struct Private;
    explicit BVRecordDaysViewModel(std::shared_ptr<Private> data);

    // What a load is for, and so how its page changes the list.
    enum class Load { First, Time, State, Other, Refresh, More };

    struct Days {
        std::shared_ptr<BVToastService> toast;
        std::shared_ptr<BVClock> clock;
        rx::SchedulerPtr scheduler;  // the toast's delay after a deletion
        // The page `page` of `list`'s range in seconds, with the status and the subclass's filters.
        std::function<rx::Observable<sys::JSON>(const QString& list, double start, double end, const QString& status, int page)> pageRequest;
        // The total of the same list and range ("fundsAllAmount").
        std::function<rx::Observable<sys::JSON>(const QString& list, double start, double end)> totalRequest;
        std::function<rx::Observable<sys::JSON>(const QString& id)> deleteRequest;
        // The tracker of the loads a filter change starts.
        const ActivityIndicator* filterTracker = nullptr;
        // The list a load of this kind asks for now; "" when there is one.
        std::function<QString(Load kind)> listFor;
        // Whether a page of `list` asked for by a load of this kind still belongs when it arrives.
        std::function<bool(Load kind, const QString& list)> accepts;
        // A page's days placed as its kind says (a first page opens the leading days, a further one
        // follows the shown ones), from the page's `list` or `data` rows; the count of the page's days.
        std::function<qsizetype(Load kind, const QString& list, const QList<sys::JSON>& listRows, const QList<sys::JSON>& dataRows)> show;
        // The day at (section, item) opens or closes; false when there is no such day.
        std::function<bool(int section, int item)> toggle;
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
        // A tap on a day: (section, item).
        rx::Observable<std::pair<int, int>> itemSelected;
        rx::Observable<std::pair<int, int>> deleteItem;
        // The subclass's own filters, already taken: each stream is a kind of load of its own.
        std::vector<rx::Observable<rx::Unit>> otherFilters;
    };

    // Binds the loads, the day taps and the deletions; the total as plain decimal text, empty
    // totals not sent.
    rx::Observable<QString> bindDays(Days days, const DaysInput& input);
    // A live result for the order `id`.
    void settleResult(const QString& id, const QString& state);

private:
    Private* d_func() const;
};
