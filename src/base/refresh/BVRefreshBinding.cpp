#include "base/refresh/BVRefreshBinding.h"

#include "base/model/BVRefreshViewModel.h"
#include "base/refresh/BVRefreshFooter.h"
#include "kit/refresh/RefreshHeader.h"
#include "kit/refresh/RefreshingEvents.h"

#include <QPointer>

void BVRefreshBinding::bind(BVRefreshViewModel& vm, kit::RefreshHeader* header, BVRefreshFooter* footer,
                            rx::DisposeBag& bag) const {
    if (header) {
        QPointer<kit::RefreshHeader> h(header);
        kit::refreshingEvents(header).bind(vm.refreshInputs.beginHeaderRefresh).disposed(bag);
        vm.refreshOutputs.endHeaderRefreshRespond
            .drive([h](const rx::Unit&) {
                if (h) h->endRefreshing();
            })
            .disposed(bag);
        vm.error.asDriver()
            .drive([h](const rx::Error&) {
                if (h) h->endRefreshing();
            })
            .disposed(bag);
    }
    if (footer) {
        QPointer<BVRefreshFooter> f(footer);
        kit::refreshingEvents(footer).bind(vm.refreshInputs.beginFooterRefresh).disposed(bag);
        vm.refreshOutputs.endFooterRefreshRespond
            .drive([f](BVFooterState state) {
                if (f) f->apply(state);
            })
            .disposed(bag);
        vm.error.asDriver()
            .drive([f, rows = rowCount, skeleton = isLoadingSkeleton](const rx::Error&) {
                if (f) f->apply(footerStateAfterError(skeleton && skeleton(), rows ? rows() : 0));
            })
            .disposed(bag);
    }
}
