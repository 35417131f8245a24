#pragma once

#include "base/model/BVFooterState.h"
#include "base/model/BVRefreshViewModel.h"
#include "rx/Rx.h"

#include <QList>
#include <functional>
#include <memory>

class BVAPI;
class BVRequestService;
namespace sys {
class JSON;
}

// A rebates list loaded in pages of 15 (the rebates and the commission transfers). The first load
// and a retry ask for page 1 and take the server's total; a pull-down asks for page 1 again and
// takes its total too; load-more asks for the next page while fewer rows are loaded than the total.
// The page counter moves on only when a page arrives, so a failed load-more asks for the same page
// again. Rows pushed from outside replace the list and start the pages again.
class BVRebatePagedViewModel : public BVRefreshViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        rx::Observable<QList<sys::JSON>> replaceRows;  // a first page fetched elsewhere
    };
    struct Output {
        rx::Observable<QList<sys::JSON>> list;  // the whole list, on the main scheduler
    };
    using PageRequest = std::function<BVAPI(int page)>;

    BVRebatePagedViewModel(std::shared_ptr<BVRequestService> requests, PageRequest request);
    ~BVRebatePagedViewModel() override;

    Output transform(const Input& input);
    int page() const;
    int total() const;

    static constexpr int pageSize = 15;
    // The footer after a further page of `count`.
    static BVFooterState nextPageFooter(int count);

private:
    struct Private;
    Private* d_func() const;
};
