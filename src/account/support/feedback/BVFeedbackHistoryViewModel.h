#pragma once

#include "account/support/feedback/BVFeedbackHistoryModel.h"
#include "base/model/BVRefreshViewModel.h"
#include "rx/Rx.h"

#include <QList>
#include <memory>

class BVRequestService;

// The user's suggestions, 15 a page. The first load (and a reload) takes page 1 and the server's
// total; a pull to refresh takes page 1 again and keeps the total; load-more asks for the next
// page while the list holds fewer entries than the total and appends it. The page number moves on
// only when a page has come, so a failed load-more asks for the same page next time. The footer
// follows each answer; a flip expands or collapses one entry.
class BVFeedbackHistoryViewModel : public BVRefreshViewModel {
public:
    struct FundsDetailInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        rx::Observable<int> tiggerIndex;
    };
    struct FundsDetailOutput {
        rx::Observable<QList<BVFeedbackHistoryModel>> list;  // starts empty, replays the latest
    };

    static constexpr int pageSize = 15;

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        // The app's request service.
        static Services live();
    };
    explicit BVFeedbackHistoryViewModel(Services services = Services::live());
    ~BVFeedbackHistoryViewModel() override;
    FundsDetailOutput transform(const FundsDetailInput& input);


private:
    std::shared_ptr<BVRequestService> m_requests;
};
