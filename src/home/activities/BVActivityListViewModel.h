#pragma once

#include "base/model/BVRefreshViewModel.h"
#include "home/activities/BVActivityModel.h"
#include "rx/Rx.h"

#include <QList>
#include <memory>

class BVRequestService;

// The activity centre in pages (the server sends 15 a page): a first load or a retry asks for
// page 1 and takes the server's total; a sign-in and a pull ask for page 1 again and keep it;
// load-more asks for the next page while fewer activities are loaded than the total. The page
// counter rises only when a page arrives, so a failed load-more asks for the same page again.
class BVActivityListViewModel : public BVRefreshViewModel {
public:
    struct ActivityListInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
    };
    struct ActivityListOutput {
        rx::Observable<QList<BVActivityModel>> list;  // starts empty, on the main scheduler
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::Observable<rx::Unit> loginSuccess;  // "loginSuccess" postings
        static Services live();
    };

    explicit BVActivityListViewModel(Services services = Services::live());
    ~BVActivityListViewModel() override;

    ActivityListOutput transform(const ActivityListInput& input);
    int page() const;
    int total() const;

    static constexpr int pageSize = 15;

private:
    struct Private;
    Private* d_func() const;
};
