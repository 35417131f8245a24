#include "shell/tabbar/BVTabBarViewModel.h"

#include "foundation/BVStatementModel.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

BVTabBarViewModel::BVTabBarViewModel()
    : BVTabBarViewModel(BVRequestService::app()) {}

BVTabBarViewModel::BVTabBarViewModel(std::shared_ptr<BVRequestService> requests) : m_requests(std::move(requests)) {}

// A failed request was already shown by the request manager; the sign-out goes on.
rx::Observable<rx::Unit> BVTabBarViewModel::attempt(const BVAPI& api) {
    auto loading = m_hudLoading;
    return m_requests->requestJSON(api)
        .asObservable()
        .map([](const sys::JSON&) { return rx::Unit{}; })
        .doOn({}, {}, {}, [loading] { loading.accept(true); }, [loading] { loading.accept(false); })
        .catchAndReturn(rx::Unit{});
}

BVTabBarViewModel::TabBarOutput BVTabBarViewModel::transform(const TabBarInput& input) {
    return {input.logoutTrigger.flatMapLatest([this](const rx::Unit&) {
        return attempt(BVAPI::unBindFCM()).flatMap([this](const rx::Unit&) { return attempt(BVAPI::logout()); });
    })};
}

bool statementConsentDue(bool isLoggedIn, bool isShowing, bool isPresenting, const std::optional<BVStatementModel>& statement,
                         const QString& agreedAnnouncementId) {
    if (!isLoggedIn || isShowing || isPresenting || !statement || !statement->hasUpdate) return false;
    return agreedAnnouncementId.isEmpty() || agreedAnnouncementId != statement->announcement.id;
}
