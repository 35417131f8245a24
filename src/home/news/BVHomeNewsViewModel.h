#pragma once

#include "base/model/BVRefreshViewModel.h"
#include "home/news/BVHomeNewsModel.h"
#include "rx/Rx.h"

#include <QList>
#include <memory>

class BVRequestService;
// The news categories, with "all" (an empty id) in front; a newer load abandons a running one and
// a failure shows nothing new.
class BVHomeNewsViewModel : public BVBaseViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> getDataTrigger;
    };
    struct Output {
        rx::Observable<QList<BVHomeNewsCategoryModel>> list;  // never empty
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        // The app's request service.
        static Services live();
    };
    explicit BVHomeNewsViewModel(Services services = Services::live());
    ~BVHomeNewsViewModel() override;
    Output transform(const Input& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
    std::shared_ptr<rx::BehaviorRelay<QList<BVHomeNewsCategoryModel>>> m_list;
};

// The articles of one category in pages of 20. Four kinds of load, each abandoning only its own
// older request: the first load and its retry (page 1, under the loading placeholder too), a pull
// (page 1, then the pull ends), a load-more (the next page, appended) and the home page's
// "newsListRefresh" (page 1; neither the pull nor the footer is touched). A first page or a pull
// leaves the footer hidden when empty and ready otherwise; a further page of fewer than 15 rows ends
// the list. The page counter names the last page shown: it rises only when a further page arrives,
// so a failed load-more asks the same page again; a load-more still running when a page 1 starts
// belonged to the list that page replaces and is dropped.
class BVHomeNewsListViewModel : public BVRefreshViewModel {
public:
    struct Input {
        QString cateId;                       // sent as "cate_id"; empty for every category
        rx::Observable<rx::Unit> reloadTrigger; // the screen's retries
        rx::Observable<rx::Unit> getData;
    };
    struct Output {
        rx::Observable<QList<BVHomeNewsModel>> list;
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::Observable<rx::Unit> refreshes;  // the home page's pulls ("newsListRefresh" in the app)
        static Services live();
    };

    explicit BVHomeNewsListViewModel(Services services = Services::live());
    ~BVHomeNewsListViewModel() override;
    Output transform(const Input& input);
    static constexpr int pageSize = 20;
    // A further page of fewer rows than this ends the list.
    static constexpr int fullPage = 15;

private:
    struct Private;
    Private* d_func() const;
};
