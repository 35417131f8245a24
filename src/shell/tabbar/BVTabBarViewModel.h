#pragma once

#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "rx/Single.h"
#include "rx/Unit.h"

#include <memory>

class BVRequestService;

// The sign-out of the tab shell (declining new legal statements): withdraws the device's
// cloud-messaging token, then ends the server session. The local session always ends afterwards,
// even when a request failed (offline, say): a user who declined is never left signed in.
class BVTabBarViewModel {
public:
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        static Services live();
    };
    struct Input {
        rx::Observable<rx::Unit> logoutTrigger;
    };
    struct Output {
        rx::Observable<rx::Unit> logoutSuccess;  // one per finished sign-out; a newer trigger replaces a running one
    };

    BVTabBarViewModel();
    explicit BVTabBarViewModel(Services services);

    Output transform(const Input& input);
    // True while a sign-out request runs (the blocking overlay).
    rx::Observable<bool> hudLoading() const { return m_hudLoading.asObservable(); }

private:
    Services m_services;
    rx::BehaviorRelay<bool> m_hudLoading{false};
};

// Whether the statement-update sheet is due for a signed-in user: an update whose announcement the
// user has not accepted yet.
struct BVStatementModel;
bool statementConsentDue(bool isLoggedIn, bool isShowing, bool isPresenting, const std::optional<BVStatementModel>& statement,
                         const QString& agreedAnnouncementId);
