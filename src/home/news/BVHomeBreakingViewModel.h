#pragma once

#include "base/model/BVRefreshViewModel.h"
#include "home/news/BVHomeNewsModel.h"
#include "rx/Rx.h"

#include <QList>
#include <memory>

class BVRequestService;

// The flash-news list in pages of 20. Every request asks for the items the "只看重要" switch names
// ("important" "1" on, "0" off). Five kinds of load, each abandoning only its own older request:
// the first load and its retry (under the blocking overlay), each state of the switch (the first one
// included; tracked by `importantLoading` alone), a pull, a load-more, and the home page's
// "newsListRefresh" (which touches neither the pull header nor the footer). Only an empty page ends
// the list. The page counter names the last page shown: a first page sets it to 1 and a further
// page to its number when it arrives, so a failed load-more asks the same page again.
class BVHomeBreakingViewModel : public BVRefreshViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> getData;
        rx::Observable<bool> important;  // delivers its current value at once
    };
    struct Output {
        rx::Observable<QList<BVHomeBreakingModel>> list;
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::Observable<rx::Unit> refreshes;  // the home page's pulls ("newsListRefresh" in the app)
        static Services live();
    };

    explicit BVHomeBreakingViewModel(Services services = Services::live());
    ~BVHomeBreakingViewModel() override;

    // True while a load for a switch of the filter runs; nothing on screen shows it. It lives in d.
    ActivityIndicator& importantLoading;

    Output transform(const Input& input);
    static constexpr int pageSize = 20;

private:
    struct Private;
    Private* d_func() const;
};
