/*
 * Turns each trigger into a server sign-out that reports its progress through the loading relay,
 * and decides whether the statement sheet is due.
 */
#include "shell/tabbar/BVTabBarViewModel.h"

#include "foundation/models/account/BVStatementModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/BVSignOut.h"

BVTabBarViewModel::Services BVTabBarViewModel::Services::live() { return {BVRequestService::app()}; }

BVTabBarViewModel::BVTabBarViewModel() : BVTabBarViewModel(Services::live()) {}

BVTabBarViewModel::BVTabBarViewModel(Services services) : m_services(std::move(services)) {}

BVTabBarViewModel::Output BVTabBarViewModel::transform(const Input& input) {
    // The lambda captures these two copies instead of `this`, so a subscription holds no pointer
    // to the view model.
    auto requests = m_services.requests;
    auto loading = m_hudLoading;
    return {input.logoutTrigger.flatMapLatest(
        [requests, loading](const rx::Unit&) { return BVSignOut::endServerSession(requests, loading); })};
}

bool statementConsentDue(bool isLoggedIn, bool isShowing, bool isPresenting, const std::optional<BVStatementModel>& statement,
                         const QString& agreedAnnouncementId) {
    // The test for a missing statement stands before the first `->`, so an empty optional is never
    // dereferenced.
    if (!isLoggedIn || isShowing || isPresenting || !statement || !statement->hasUpdate) return false;
    return agreedAnnouncementId.isEmpty() || agreedAnnouncementId != statement->announcement.id;
}
