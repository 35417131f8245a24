/*
 * Decides whether a trade tap may go on, from the demo flag, the session's user and, where needed,
 * the server's identity state. Both the trade gate and the identity check ask the server through
 * one helper, which writes the answer back to the session's user. The two banner streams map that
 * same user, so they follow each stored state without being told separately.
 */
#include "shared/market/BVTradeGate.h"

#include "base/model/ActivityIndicator.h"
#include "foundation/models/account/BVRealStatusModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"

void storeRealNameStatus(BVSessionStore& session, const QString& status) {
    std::optional<BVUserModel> user = session.userModel().value();
    // With nobody signed in there is nothing to store on, so an answer arriving after sign-out
    // does not bring a user back.
    if (!user) return;
    user->isRealName = status;
    // The changed copy has to be accepted again; editing the copy alone would neither store nor
    // publish it.
    session.userModel().accept(user);
}

rx::Observable<bool> isVerifiedOrLoggedOut(const BVSessionStore& session) {
    return session.userModel().asObservable().map(
        [](const std::optional<BVUserModel>& user) { return !user || user->isRealName == QLatin1String("1"); });
}

namespace {

// The server's identity state, stored on the signed-in user; none when the request failed.
rx::Observable<QString> askIdentityState(BVRequestService& requests, BVSessionStore& session, const ActivityIndicator& tracker) {
    // Held by pointer in the chain, so the session must outlive the request.
    BVSessionStore* target = &session;
    return tracker.track(requests.requestJSON(BVEndpoint::getRealauthStatus()).asObservable())
        .map([target](const sys::JSON& json) {
            const QString status = BVRealStatusModel(json).status;
            // Stored before the status is passed on, so whoever receives it already finds it on
            // the session's user.
            storeRealNameStatus(*target, status);
            return status;
        })
        .catchError([](const rx::Error&) { return rx::empty<QString>(); });
}

} // namespace

rx::Observable<QString> checkIdentity(BVRequestService& requests, BVSessionStore& session, const ActivityIndicator& tracker) {
    // The user is read when this is called, not when the result is subscribed to.
    const std::optional<BVUserModel> user = session.userModel().value();
    if (!user) return rx::empty<QString>();
    if (user->isRealName == QLatin1String("1")) return rx::just(user->isRealName);
    return askIdentityState(requests, session, tracker);
}

// No value means nobody is signed in; a signed-in user with an empty state gives an empty string
// instead.
rx::Observable<std::optional<QString>> realNameStatus(const BVSessionStore& session) {
    return session.userModel().asObservable().map(
        [](const std::optional<BVUserModel>& user) { return user ? std::optional(user->isRealName) : std::nullopt; });
}

rx::Observable<BVTradeGateOutcome> checkTradeAccess(const QString& demoFlag, const BVUserModel& user,
                                                    BVRequestService& requests, BVSessionStore& session,
                                                    const ActivityIndicator& tracker) {
    using Kind = BVTradeGateOutcome::Kind;
    // Comes first, so a demo trade needs neither contact details nor a request.
    if (demoFlag == QLatin1String("1")) return rx::just(BVTradeGateOutcome{Kind::allowed, {}});
    if (user.isRealName == QLatin1String("1")) {
        // The order decides which prompt shows: a verified user with neither contact gets "2" for
        // the e-mail first, and "1" for the phone on a later tap once the e-mail is there.
        if (user.email.isEmpty()) return rx::just(BVTradeGateOutcome{Kind::bindContact, QStringLiteral("2")});
        if (user.mobile.isEmpty()) return rx::just(BVTradeGateOutcome{Kind::bindContact, QStringLiteral("1")});
        return rx::just(BVTradeGateOutcome{Kind::allowed, {}});
    }
    // Any state but "1" travels on as the outcome's value, so the prompt can depend on it: "0"
    // gives verifyIdentity with "0". A failed request gives no outcome, and the tap leads nowhere.
    return askIdentityState(requests, session, tracker).map([](const QString& status) {
        return status == QLatin1String("1") ? BVTradeGateOutcome{Kind::allowed, {}} : BVTradeGateOutcome{Kind::verifyIdentity, status};
    });
}

rx::Observable<BVTradeGateOutcome> checkTradeAccess(const QString& demoFlag, BVRequestService& requests, BVSessionStore& session,
                                                    const ActivityIndicator& tracker) {
    const std::optional<BVUserModel> user = session.userModel().value();
    if (!user) return rx::empty<BVTradeGateOutcome>();
    return checkTradeAccess(demoFlag, *user, requests, session, tracker);
}
