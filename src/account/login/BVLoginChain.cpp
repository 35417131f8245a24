/*
 * Carries a sign-in from its first request to a session with user and trade data. signIn() sends
 * the request, handleLoginAnswer() stores the token or stops, and runPostLoginChain() then loads
 * the rest in dependent stages. Failed requests end as empty streams rather than errors, so a
 * missing value anywhere stops the stages after it. In the post-login chain, such a stop also
 * rolls the stored token back. outsideSignIns() feeds tokens from other providers into the same
 * path.
 */
#include "account/login/BVLoginChain.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/BVBaseViewModel.h"
#include "base/alert/BVToastService.h"
#include "foundation/device/BVClock.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/models/account/BVLatestCouponModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/device/DeviceUUID.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVAPI.h"
#include "network/BVRecordRequests.h"
#include "network/BVResponseRecords.h"
#include "network/BVRequestService.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVUserTradeData.h"
#include "socket/BVUserSocketManager.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/BVOutsideServices.h"
#include "sys/Device.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"

namespace {

// The part of the first stage's answers that later steps use; the two record-only answers are
// dropped.
struct LoginStageA {
    BVUserModel user;
    BVLatestCouponModel coupon;
};

struct LoginStageC {
    QList<BVPSPositionModel> positions;
    QList<BVPSPositionItemModel> pending;
    QList<BVProductModel> products;
};

// A request whose failure ends it without a value (the request manager has shown its toast).
// Sent when subscribed, not when made.
rx::Observable<sys::JSON> quietJSON(const BVLoginServices& s, const BVAPI& api) {
    // catchError swaps the failure for an empty stream, so a subscriber sees completion without a
    // value and needs no error handler.
    return rx::deferred([s, api] {
        return s.requests->requestJSON(api).asObservable().catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
    });
}

// The same, the answer as a record.
template <class R>
rx::Observable<R> quietRecord(const BVLoginServices& s, const BVAPI& api) {
    return rx::deferred([s, api] {
        return requestRecord<R>(*s.requests, api).asObservable().catchError([](const rx::Error&) { return rx::empty<R>(); });
    });
}

template <class R>
rx::Observable<QList<R>> quietRecords(const BVLoginServices& s, const BVAPI& api) {
    // A failure gives no value at all, which differs from a successful answer with an empty list:
    // the list lets a waiting combineLatest go on, the failure ends it.
    return rx::deferred([s, api] {
        return requestRecords<R>(*s.requests, api).asObservable().catchError([](const rx::Error&) { return rx::empty<QList<R>>(); });
    });
}

// Ends the stream's effects when it stops before its value: `rollback` runs once on an ending
// without a value or a disposal before one.
rx::Observable<rx::Unit> rolledBackUnlessFinished(const rx::Observable<rx::Unit>& chain, std::function<void()> rollback) {
    return rx::Observable<rx::Unit>::create([chain, rollback](const rx::Observer<rx::Unit>& observer) {
        // Shared by the handlers and the disposal, so that whichever comes first settles the
        // outcome. The later ones find it true and do nothing, which is why a normal completion
        // after the value does not roll back.
        auto finished = std::make_shared<bool>(false);
        auto undo = [finished, rollback] {
            if (*finished) return;
            *finished = true;
            if (rollback) rollback();
        };
        rx::Disposable inner = chain.subscribe(
            [finished, observer](const rx::Unit& u) {
                *finished = true;
                // The flag is set before the value is passed on, because the receiver may dispose
                // the stream from inside onNext, and that must count as finished.
                observer.onNext(u);
            },
            [undo, observer](const rx::Error& e) {
                // The rollback comes before the error, so the receiver already sees the undone
                // state.
                undo();
                observer.onError(e);
            },
            [undo, observer] {
                // Reached without a value when a quiet request failed. For the chain this is the
                // usual form of failure, as those requests do not pass errors on.
                undo();
                observer.onCompleted();
            });
        // The inner stream is stopped first, so no step of it can go on storing data after the
        // rollback.
        return rx::Disposable::create([inner, undo] {
            inner.dispose();
            undo();
        });
    });
}

} // namespace

// The trackers are held by reference, so the view model that owns them must outlive this object,
// its copies and the streams made from it.
BVLoginChain::BVLoginChain(BVLoginServices services, BVBaseViewModel& trackers)
    : m_services(std::move(services)), m_trackers(trackers) {}

BVLoginChain::Answer BVLoginChain::handleLoginAnswer(const BVLoginInfoModel& answer, const QString& method,
                                                     bool allowTwoStep) const {
    // Without a token there are two cases. Credentials with allowTwoStep set ask for the second
    // step, and nothing is stored or shown; anything else is a refusal with a toast.
    if (answer.token.isEmpty()) {
        if (allowTwoStep && !answer.credentials.isEmpty()) return Answer::twoStep;
        if (m_services.toast) m_services.toast->show(BVToastService::Failure, sys::localized(QStringLiteral("授权失败")));
        return Answer::refused;
    }
    // Stored before the answer is returned, because the post-login requests are sent only after it
    // and belong to the signed-in user.
    m_services.storeToken(answer.token);
    // Registration is reported only for a new user with a named method; an empty method turns the
    // reporting off.
    if (answer.isNewUser && !method.isEmpty()) {
        if (m_services.trackAttribution) m_services.trackAttribution(QString::fromLatin1(newUserEventToken));
        if (m_services.logAppEvent)
            m_services.logAppEvent(QStringLiteral("CompleteRegistration"), {{QStringLiteral("method"), method}});
    }
    return Answer::signedIn;
}

// Emits one Unit when all stages have succeeded. On any other ending, including disposal halfway,
// the token is cleared and the session is reset.
rx::Observable<rx::Unit> BVLoginChain::runPostLoginChain() const {
    const BVLoginServices s = m_services;
    BVBaseViewModel* vm = &m_trackers;
    BVCountryStore* countries = s.countries;

    // The chain needs the device's IP information; without it the chain asks for it first.
    const rx::Observable<BVIpInfoModel> ipInfo = rx::deferred([s, countries, vm]() -> rx::Observable<BVIpInfoModel> {
        // The store is read on subscription, not when the chain is built, so information that
        // arrived in the meantime saves the request.
        if (const auto known = countries->ipInfo().value()) return rx::just(*known);
        return trackActivity(quietRecord<BVIpInfoModel>(s, BVEndpoint::iPInfo()), vm->hudLoading).map([countries](const BVIpInfoModel& info) {
            // Also put in the store, so its other readers get it and a later run finds it there.
            countries->ipInfo().accept(info);
            return info;
        });
    });

    // Sends four requests side by side and waits for all of them. If one fails, its stream is
    // empty, combineLatest completes without a value and the whole login is rolled back, even when
    // only the coupon or push-token request was the cause.
    const auto stageA = [s, vm](const BVIpInfoModel& ip) {
        auto record = trackActivity(quietRecord<BVResponseNormalModel>(s, BVEndpoint::loginStatusRecord(sys::Device::isPad() ? "2" : "1", sys::Device::model(),
                                                                          ip.country, ip.ip, s.deviceIdentifier())),
                                    vm->hudLoading);
        auto fcm = trackActivity(quietRecord<BVResponseNormalModel>(s, BVEndpoint::addFCMToken(s.outsideServices->FCMToken(), s.pushRegistrationID(), s.language())),
                                 vm->loading);
        auto user = trackActivity(quietRecord<BVUserModel>(s, BVEndpoint::userInfo()), vm->hudLoading);
        auto coupon = trackActivity(quietRecord<BVLatestCouponModel>(s, BVEndpoint::latestCoupons()), vm->loading);
        return rx::combineLatest(record, fcm, user, coupon,
                                 [](const BVResponseNormalModel&, const BVResponseNormalModel&, const BVUserModel& u, const BVLatestCouponModel& c) {
                                     return LoginStageA{u, c};
                                 })
            .take(1);
    };

    // Loads positions, pending orders and products for the account mode named by the user record,
    // which is why it cannot start alongside the first stage. The same all-or-nothing rule
    // applies.
    const auto stageC = [s, vm](const QString& demoMode) {
        auto positions = trackActivity(quietRecords<BVPSPositionModel>(s, BVEndpoint::positionList(QString(), demoMode)), vm->loading);
        auto pending = trackActivity(quietRecords<BVPSPositionItemModel>(s, BVEndpoint::entrustOrderList(QString(), demoMode)), vm->loading);
        auto products = trackActivity(quietRecords<BVProductModel>(s, BVEndpoint::userProduct(demoMode)), vm->hudLoading);
        return rx::combineLatest(positions, pending, products,
                                 [](const QList<BVPSPositionModel>& p, const QList<BVPSPositionItemModel>& e, const QList<BVProductModel>& u) {
                                     return LoginStageC{p, e, u};
                                 })
            .take(1);
    };

    const auto chain = ipInfo.take(1)
                           .flatMap(stageA)
                           .flatMap([s, stageC](const LoginStageA& a) {
                               BVUserModel user = a.user;
                               // The coupon fields come from a separate request and are copied
                               // into the user before it is stored, so the session receives one
                               // complete record.
                               user.coupons = a.coupon.nums;
                               user.hasLatest = a.coupon.hasLatest;
                               // The user is stored before the trade requests are made, and the
                               // trade data is applied only after them.
                               storeSignedInUser(*s.session, *s.account, *s.funds, user);
                               return stageC(user.demoMode);
                           })
                           .map([s](const LoginStageC& c) {
                               applyUserTradeData(*s.positions, *s.instruments, c.positions, c.pending, c.products, s.connectUser);
                               return rx::Unit{};
                           });
    // Covers every stage, so a failure in the last one still removes the token that
    // handleLoginAnswer() stored before the first.
    return rolledBackUnlessFinished(chain, [s] {
        s.storeToken(QString());
        if (s.clearLoginSession) s.clearLoginSession();
    });
}

// Gives one outcome: holding the login answer when a second step is needed, or empty after a full
// sign-in. A failed or refused sign-in completes with no outcome.
rx::Observable<BVSignInOutcome> BVLoginChain::signIn(const BVAPI& request, const QString& method, bool allowTwoStep) const {
    // A copy, so the lambda does not depend on this object still existing when the answer arrives.
    // The trackers behind it remain the same ones.
    BVLoginChain chain = *this;
    // The indicator covers only this request; the requests of the post-login chain are tracked one
    // by one.
    return trackActivity(quietRecord<BVLoginInfoModel>(m_services, request), m_trackers.hudLoading)
        .flatMap([chain, method, allowTwoStep](const BVLoginInfoModel& answer) -> rx::Observable<BVSignInOutcome> {
            switch (chain.handleLoginAnswer(answer, method, allowTwoStep)) {
            case Answer::twoStep: return rx::just(BVSignInOutcome{answer});
            case Answer::refused: return rx::empty<BVSignInOutcome>();
            case Answer::signedIn: break;
            }
            return chain.runPostLoginChain().map([](const rx::Unit&) { return BVSignInOutcome{}; });
        });
}

namespace {
// The request is kept as a function, so the invite code and device identifier are read when the
// sign-in starts, not when the token arrives in the merge.
struct OutsideSignInRequest {
    std::function<BVAPI()> api;
    QString method;
};
} // namespace

rx::Observable<BVSignInOutcome> BVLoginChain::outsideSignIns(const BVSignInTokens& tokens) const {
    const BVLoginServices s = m_services;
    auto apple = tokens.appleCode.map([s](const QString& code) {
        return OutsideSignInRequest{[s, code] { return BVEndpoint::appleIDLogin(code, s.inviteCode(), s.deviceIdentifier()); },
                                    QStringLiteral("apple")};
    });
    auto google = tokens.googleIdToken.map([s](const QString& token) {
        return OutsideSignInRequest{[s, token] { return BVEndpoint::googleLogin(token, s.inviteCode(), s.deviceIdentifier()); },
                                    QStringLiteral("google")};
    });
    auto facebook = tokens.facebookAccessToken.map([s](const QString& token) {
        return OutsideSignInRequest{[s, token] { return BVEndpoint::facebookLogin(token, s.inviteCode(), s.deviceIdentifier()); },
                                    QStringLiteral("facebook")};
    });
    // The pair is passed on in order, first and second, and the method name is shared with the
    // access-token variant, so both are reported alike.
    auto limited = tokens.facebookJWT.map([s](const std::pair<QString, QString>& jwt) {
        return OutsideSignInRequest{
            [s, jwt] { return BVEndpoint::facebookJWTLogin(jwt.first, jwt.second, s.inviteCode(), s.deviceIdentifier()); },
            QStringLiteral("facebook")};
    });
    BVLoginChain chain = *this;
    // While one sign-in is running, including its post-login chain, tokens from any of the four
    // sources are dropped, not queued. This keeps two sign-ins from storing tokens and user data
    // over each other.
    return rx::merge(apple, google, facebook, limited).flatMapFirst([chain](const OutsideSignInRequest& r) {
        return chain.signIn(r.api(), r.method, true);
    });
}

// Emits one Unit on success and completes silently on failure, so a caller that must react to
// failure has to watch for completion without a value.
rx::Observable<rx::Unit> quietRequest(const BVLoginServices& services, const BVAPI& api, const ActivityIndicator& indicator) {
    return trackActivity(quietRecord<BVResponseNormalModel>(services, api).mapToUnit(), indicator);
}

// Like quietRequest(), but hands over the JSON answer.
rx::Observable<sys::JSON> quietRequestJSON(const BVLoginServices& services, const BVAPI& api, const ActivityIndicator& indicator) {
    return trackActivity(quietJSON(services, api), indicator);
}
