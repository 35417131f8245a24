#include "shared/market/BVTradeGate.h"

#include "base/ActivityIndicator.h"
#include "foundation/records/BVRealStatusModel.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

void storeRealNameStatus(BVSessionStore& session, const QString& status) {
    std::optional<BVUserModel> user = session.userModel().value();
    if (!user) return;
    user->isRealName = status;
    session.userModel().accept(user);
}

rx::Observable<bool> isVerifiedOrLoggedOut(const BVSessionStore& session) {
    return session.userModel().asObservable().map(
        [](const std::optional<BVUserModel>& user) { return !user || user->isRealName == QLatin1String("1"); });
}

rx::Observable<BVTradeGateOutcome> checkTradeAccess(const QString& demoFlag, const BVUserModel& user,
                                                    BVRequestService& requests, BVSessionStore& session,
                                                    const ActivityIndicator& tracker) {
    using Kind = BVTradeGateOutcome::Kind;
    if (demoFlag == QLatin1String("1")) return rx::just(BVTradeGateOutcome{Kind::allowed, {}});
    if (user.isRealName == QLatin1String("1")) {
        if (user.email.isEmpty()) return rx::just(BVTradeGateOutcome{Kind::bindContact, QStringLiteral("2")});
        if (user.mobile.isEmpty()) return rx::just(BVTradeGateOutcome{Kind::bindContact, QStringLiteral("1")});
        return rx::just(BVTradeGateOutcome{Kind::allowed, {}});
    }
    BVSessionStore* target = &session;
    return tracker.track(requests.requestJSON(BVAPI::getRealauthStatus()).asObservable())
        .map([target](const sys::JSON& json) {
            const QString status = BVRealStatusModel(json).status;
            storeRealNameStatus(*target, status);
            return status == QLatin1String("1") ? BVTradeGateOutcome{Kind::allowed, {}}
                                                : BVTradeGateOutcome{Kind::verifyIdentity, status};
        })
        .catchError([](const rx::Error&) { return rx::empty<BVTradeGateOutcome>(); });
}
