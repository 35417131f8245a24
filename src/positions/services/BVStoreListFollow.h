#pragma once

#include "positions/services/BVPositionsServices.h"
#include "rx/DisposeBag.h"
#include "rx/Scheduler.h"
#include "rx/Unit.h"

#include <functional>
#include <memory>

// What the positions tab's list view models do alike with their store list. `Shared` holds
// `account`, `work` (the rows quotes reprice on the list queue), `shown`, and the relays `list`
// and `reload`. The account follows the services' account; each list `lists` sends replaces the
// rows on the list queue first (`work`, then `onWork`), so that no quote writes into a replaced
// list, then on the main queue the rows shown, the list out and a reload.
template <class Shared, class Rows>
void followStoreList(const BVPositionsServices& services, const rx::Observable<Rows>& lists, const std::weak_ptr<Shared>& weak,
                     rx::DisposeBag& bag, std::function<void(Shared&)> onWork = {}) {
    const rx::SchedulerPtr listQueue = services.backgroundScheduler;
    const rx::SchedulerPtr main = services.mainScheduler;
    bag.insert(demoFlags(services).subscribe([weak](const QString& account) {
        if (auto shared = weak.lock()) shared->account = account;
    }));
    bag.insert(lists.subscribe([weak, listQueue, main, onWork](const Rows& rows) {
        listQueue->schedule([weak, main, rows, onWork] {
            auto shared = weak.lock();
            if (!shared) return;
            shared->work = rows;
            if (onWork) onWork(*shared);
            main->schedule([weak, rows] {
                auto shared = weak.lock();
                if (!shared) return;
                shared->shown = rows;
                shared->list.accept(rows);
                shared->reload.accept(rx::Unit());
            });
        });
    }));
}
