#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVFooterState.h"
#include "base/model/BVRefreshViewModel.h"
#include "rx/Fwd.h"

#include <QList>
#include <functional>
#include <memory>

class BVClock;
class BVRequestService;
namespace sys { class JSON; }

// The engine of the record lists paged by count (the funds changes, the transaction records):
// pages of the server's "list" until every record of its "total" is shown. Every load (first load,
// retry, a new filter value, a silent reload, pull-to-refresh, load more) goes through one switch:
// a newer load drops the answer of an older one, so the list always belongs to the filters in
// force; the page counter rises only when a page arrives; a load more with every record shown
// sends nothing. The subclass keeps the rows and tells the engine its request through `Pages`.
class BVRecordPagesViewModel : public BVRefreshViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVClock> clock;
        static Services live();
    };
    ~BVRecordPagesViewModel() override;

    // The blocking overlay of loads a filter change starts.
    ActivityIndicator queryLoading;

    // The footer after a further page of `count` records.
    static BVFooterState moreRecordsFooterState(qsizetype count);

protected:
    // The engine's data (BVRecordPagesViewModelPrivate.h), which a record list's own derives from.
    struct Private;
    BVRecordPagesViewModel(Services services, std::shared_ptr<Private> data);
    const Services& services() const { return m_services; }

    struct Pages {
        // The page `page` with the filters in force now.
        std::function<rx::Observable<sys::JSON>(int page)> request;
        // A page's rows take the place of the shown ones, or follow them (`more`), and show.
        std::function<void(const QList<sys::JSON>& rows, bool more)> show;
        // A failed filter load goes to the error tracker.
        bool filterErrorsTracked = true;
        // A pull keeps the total the first page gave.
        bool pullKeepsTotal = false;
    };
    struct PagesInput {
        rx::Observable<rx::Unit> firstLoads;     // the first load and a retry, under the blocking cover
        rx::Observable<rx::Unit> filters;        // a filter changed (its value already taken)
        rx::Observable<rx::Unit> silentReloads;  // page 1 again, keeping the total and the footer
    };
    void bindPages(Pages pages, const PagesInput& input);

private:
    Private* d_func() const;

    Services m_services;
};
