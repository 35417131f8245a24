/*
 * Wires header and footer to the view model in both directions, putting each subscription into the
 * caller's bag, whose lifetime then bounds them. Events flow in through refreshInputs; answers and
 * errors flow back.
 */
#include "base/refresh/BVRefreshBinding.h"

#include "base/model/BVListRefresh.h"
#include "base/model/BVRefreshViewModel.h"
#include "base/model/ErrorTracker.h"
#include "base/model/SubscribeFor.h"
#include "base/refresh/BVRefreshFooter.h"
#include "kit/refresh/RefreshHeader.h"
#include "kit/refresh/RefreshingEvents.h"

void BVRefreshBinding::bind(BVRefreshViewModel& vm, kit::RefreshHeader* header, BVRefreshFooter* footer,
                            rx::DisposeBag& bag) const {
    if (header) {
        kit::refreshingEvents(header).bind(vm.refreshInputs.beginHeaderRefresh).disposed(bag);
        subscribeFor(header, vm.refreshOutputs.endHeaderRefreshRespond, [](kit::RefreshHeader& h) { h.endRefreshing(); }).disposed(bag);
        subscribeFor(header, vm.error.asDriver(), [](kit::RefreshHeader& h) { h.endRefreshing(); }).disposed(bag);
    }
    if (footer) {
        kit::refreshingEvents(footer).bind(vm.refreshInputs.beginFooterRefresh).disposed(bag);
        subscribeFor(footer, vm.refreshOutputs.endFooterRefreshRespond, [](BVRefreshFooter& f, BVFooterState state) { f.apply(state); })
            .disposed(bag);
        // The two callbacks are copied, so the binding object may go after bind(), but they are
        // called only when an error arrives and so see the rows of that moment. A missing rowCount
        // counts as 0 rows, which hides the footer.
        subscribeFor(footer, vm.error.asDriver(), [rows = rowCount, skeleton = isLoadingSkeleton](BVRefreshFooter& f) {
            f.apply(footerStateAfterError(skeleton && skeleton(), rows ? rows() : 0));
        }).disposed(bag);
    }
}
