#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/BehaviorRelay.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

#include <memory>

class BVRequestService;

// The settings screen's logout: for each confirmed prompt it ends the server session (the
// cloud-messaging token first, then the session; a newer prompt replaces a running chain) and
// reports when the device may sign out. A failed request does not keep the user signed in.
class BVAccountSetViewModel : public BVBaseViewModel {
public:
    struct AccountSetInput {
        rx::Observable<rx::Unit> logoutTrigger;
    };
    struct AccountSetOutput {
        rx::Observable<rx::Unit> logoutSuccess;
    };

    BVAccountSetViewModel();
    explicit BVAccountSetViewModel(std::shared_ptr<BVRequestService> requests);

    AccountSetOutput transform(const AccountSetInput& input);
    // True while a logout request runs (the blocking overlay).
    rx::Observable<bool> signOutLoading() const { return m_signOutLoading.asObservable(); }

private:
    std::shared_ptr<BVRequestService> m_requests;
    rx::BehaviorRelay<bool> m_signOutLoading{false};
};
