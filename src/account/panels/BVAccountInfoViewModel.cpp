#include "account/panels/BVAccountInfoViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/route/BVVerificationRoutes.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/BVSignOut.h"

#include <QDebug>

QString accountInfoRouteFor(int index, const QString& isRealName) {
    if (index == 0) return {};
    if (index == 1) return BVVerificationRoutes::routeForStatus(isRealName);
    return QStringLiteral("bv://account/security/settings");
}

BVAccountInfoViewModel::BVAccountInfoViewModel(std::shared_ptr<BVRequestService> requests, rx::BehaviorRelay<std::optional<BVUserModel>> user, std::function<void()> signOutLocally)
    : m_requests(std::move(requests)), m_user(std::move(user)), m_signOutLocally(std::move(signOutLocally)) {}

BVAccountInfoViewModel::~BVAccountInfoViewModel() { qInfo().noquote() << QStringLiteral("BVAccountInfoViewModel deinit"); }

BVAccountInfoViewModel::Output BVAccountInfoViewModel::transform(const Input& input) {
    const auto requests = m_requests;
    const auto signOut = m_signOutLocally;
    auto users = m_user.asObservable().compactMap([](const std::optional<BVUserModel>& user) { return user; });
    auto realName = users.map([](const BVUserModel& user) { return user.isRealName; }).startWith(QString());
    Output output;
    output.userInfo = users.map([](const BVUserModel& user) { return std::pair(user.groupName, user.isRealName); })
                          .startWith(std::pair(QString(), QString()))
                          .distinctUntilChanged();
    output.openNavigator = input.itemSelectedTrigger
                               .withLatestFrom(realName, [](int index, const QString& isRealName) { return accountInfoRouteFor(index, isRealName); })
                               .filter([](const QString& route) { return !route.isEmpty(); });
    // The one sign-out of the app: the push token and the server session are withdrawn (a failure of
    // either does not stop it), then the device's end.
    output.logoutSuccess = input.logoutTrigger
                               .flatMapFirst([this, requests, signOut](const rx::Unit&) {
                                   return hudLoading.track(BVSignOut::endServerSession(requests, rx::BehaviorRelay<bool>(false)))
                                       .map([signOut](const rx::Unit&) {
                                           if (signOut) signOut();
                                           return rx::Unit();
                                       });
                               })
                               .share();
    return output;
}
