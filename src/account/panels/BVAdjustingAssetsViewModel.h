#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Fwd.h"
#include "rx/Rx.h"

#include <QString>
#include <memory>
#include <optional>

class BVFundsStore;
class BVRequestService;
class BVToastService;

// Whether the demo assets (the bill's "mamount") allow a reset: a text that reads as a number below
// 50,000, or one that does not read as a number at all (empty, letters, a leading space, a grouping
// comma); the server decides then.
bool demoResetAllowed(const QString& mAmount);

// The demo-asset reset: whether it is allowed by the store's bill, and the reset itself. One
// request at a time (taps while one runs are ignored), none abandoned; after a reset the bill is
// reloaded into the store, and the reset is done once the new bill is there (a failed reload ends
// it without). A lost answer reloads the bill under the "not confirmed" notice.
class BVAdjustingAssetsViewModel : public BVBaseViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> resetTrigger;
    };
    struct Output {
        rx::Observable<bool> enableReset;
        rx::Observable<rx::Unit> resetSuccess;
    };

    BVAdjustingAssetsViewModel();
    BVAdjustingAssetsViewModel(std::shared_ptr<BVRequestService> requests, BVFundsStore* funds,
                               std::shared_ptr<BVToastService> toast = nullptr);
    ~BVAdjustingAssetsViewModel() override;

    Output transform(const Input& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
    BVFundsStore* m_funds;
    std::shared_ptr<BVToastService> m_toast;
};
