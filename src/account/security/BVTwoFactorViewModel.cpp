/*
 * Turns switch requests, confirmations and codes into account requests, and keeps the shared user
 * relay in step with their results. BVTwoFactorViewModel derives the on/off state from that relay
 * and sorts each request into one of three answers; a confirmed one sends the change and writes
 * the channel back. BVTwoFactorCodeViewModel sends a code to the bound contact, trades the entered
 * code for a credential and uses it to turn the channel off. Failed requests end as empty streams,
 * so the steps chained after them do not run and nothing is reported as a success.
 */
#include "account/security/BVTwoFactorViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/login/BVCodeStep.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/models/account/BVCodeCredentials.h"
#include "foundation/models/account/BVUserModel.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "shared/order/BVLostAnswer.h"

namespace {

// Runs one request under the loading indicator. Deferring it means the request is made on
// subscription, and an error becomes a stream without values, so a later map or flatMap is simply
// not reached.
rx::Observable<sys::JSON> quiet(const std::shared_ptr<BVRequestService>& requests, const BVAPI& api, const ActivityIndicator& hud) {
    return trackActivity(rx::deferred([requests, api] {
                             return requests->requestJSON(api).asObservable().catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                         }),
                         hud);
}

// A change of two-step verification: one whose answer was lost may have been made, so the user
// record is loaded again into `users` under the "not confirmed" notice; other failures end quietly.
rx::Observable<sys::JSON> changeTwoStep(const std::shared_ptr<BVRequestService>& requests, const BVAPI& api, const ActivityIndicator& hud,
                                        const std::shared_ptr<BVToastService>& toast,
                                        const rx::BehaviorRelay<std::optional<BVUserModel>>& users) {
    // Loads the record and puts it into the relay; it is handed on as a function, so nothing is
    // requested unless reloadIfLost uses it.
    const auto reloadUser = [requests, users] {
        return requests->requestJSON(BVEndpoint::userInfo()).asObservable().map([users](const sys::JSON& json) {
            users.accept(BVUserModel(json));
            return rx::Unit{};
        });
    };
    return trackActivity(rx::deferred([requests, api, toast, reloadUser] {
                             return requests->requestJSON(api).asObservable().catchError([toast, reloadUser](const rx::Error& e) {
                                 BVLostAnswer::reloadIfLost(e, toast, reloadUser);
                                 // Even for a lost answer no value is passed on, so the caller
                                 // does not write the channel as if the change were confirmed; the
                                 // reloaded record decides.
                                 return rx::empty<sys::JSON>();
                             });
                         }),
                         hud);
}

// The user record with its two-step channel set to `value`.
void writeTwoStep(const rx::BehaviorRelay<std::optional<BVUserModel>>& users, const QString& value) {
    // Works on a copy and hands it back through accept, which is what makes the relay emit to its
    // subscribers. With no record there is nothing to change.
    std::optional<BVUserModel> user = users.value();
    if (!user) return;
    user->twoStepVerify = value;
    users.accept(user);
}

} // namespace

BVTwoFactorViewModel::Services BVTwoFactorViewModel::Services::live() { return {BVRequestService::app(), BVToastService::app()}; }

BVTwoFactorViewModel::BVTwoFactorViewModel(rx::BehaviorRelay<std::optional<BVUserModel>> user, Services services)
    : m_requests(std::move(services.requests)), m_user(std::move(user)), m_toast(std::move(services.toast)) {}

BVTwoFactorViewModel::TwoFactorOutput BVTwoFactorViewModel::transform(const TwoFactorInput& input) {
    const auto users = m_user;
    const auto requests = m_requests;
    // The closures keep this pointer to a member, so they depend on the view model being alive
    // while they run.
    const ActivityIndicator* hud = &hudLoading;
    // Empty records are filtered out first, so the dereference has a value. The replay gives the
    // latest record to each stream below, even when it is subscribed to later.
    const rx::Observable<BVUserModel> user = users.asObservable()
                                                 .filter([](const std::optional<BVUserModel>& u) { return u.has_value(); })
                                                 .map([](const std::optional<BVUserModel>& u) { return *u; })
                                                 .shareReplay(1);
    // The latest record, read when a switch is asked for.
    auto latest = std::make_shared<std::optional<BVUserModel>>();
    rx::DisposeBag& bag = disposeBag();
    // `latest` stays empty until the first record arrives. If the relay is emptied afterwards, the
    // last record is kept here, because the filter drops the empty one.
    bag.insert(user.subscribe([latest](const BVUserModel& u) { *latest = u; }));

    TwoFactorOutput out;
    // For a stored "mobile" this emits false, then true. For "none" it emits false once, since
    // distinctUntilChanged drops the repeat.
    out.mobileIsOpen = user.map([](const BVUserModel& u) { return u.twoStepVerify == QLatin1String("mobile"); }).startWith(false).distinctUntilChanged();
    out.emailIsOpen = user.map([](const BVUserModel& u) { return u.twoStepVerify == QLatin1String("email"); }).startWith(false).distinctUntilChanged();
    out.twoFactorIsOpen = user.map([](const BVUserModel& u) {
                                  return u.twoStepVerify == QLatin1String("mobile") || u.twoStepVerify == QLatin1String("email");
                              })
                              .startWith(false)
                              .distinctUntilChanged();

    enum class Tip { noBinding, otherWay, sure };
    struct Asked {
        Tip tip;
        bool value;
    };
    // Checks in a fixed order: binding first, then the other channel, then confirmation. If SMS is
    // asked for without a phone while e-mail is on, the answer is noBinding, not otherWay. The
    // asked value travels along but does not affect the choice.
    const auto decide = [latest](bool sms) {
        return [latest, sms](bool asked) {
            // Without a record both tests are false, so the request ends as noBinding.
            const bool bound = *latest && !(sms ? (*latest)->mobile : (*latest)->email).isEmpty();
            const bool otherOn = *latest && (*latest)->twoStepVerify == (sms ? QLatin1String("email") : QLatin1String("mobile"));
            if (!bound) return Asked{Tip::noBinding, asked};
            if (otherOn) return Asked{Tip::otherWay, asked};
            return Asked{Tip::sure, asked};
        };
    };
    // Three filters listen to each of these streams; sharing lets them use one decision per
    // request instead of each subscribing to the row again.
    const rx::Observable<Asked> sms = input.changeSmsOnSubject.map(decide(true)).share();
    const rx::Observable<Asked> email = input.changeEmailOnSubject.map(decide(false)).share();
    const auto only = [](Tip tip) { return [tip](const Asked& a) { return a.tip == tip; }; };
    out.openSmsSureTip = sms.filter(only(Tip::sure)).map([](const Asked& a) { return a.value; });
    out.openEmailSureTip = email.filter(only(Tip::sure)).map([](const Asked& a) { return a.value; });
    // The numbers are the ones the screen reads to choose its text: 1 for the SMS row, 2 for the
    // e-mail row.
    out.noBindingTip = rx::merge(sms.filter(only(Tip::noBinding)).map([](const Asked&) { return 1; }),
                                 email.filter(only(Tip::noBinding)).map([](const Asked&) { return 2; }));
    out.otherWayIsOpenTip = rx::merge(sms.filter(only(Tip::otherWay)).map([](const Asked&) { return 1; }),
                                      email.filter(only(Tip::otherWay)).map([](const Asked&) { return 2; }));

    // A lost answer loads the user record again, which tells whether the channel went on.
    const auto toast = m_toast;
    // Makes the confirmation handler for one channel. The record is written only after an answer
    // has come, so the switch turns on through the relay and not ahead of the request.
    const auto turnOn = [=](const QString& method) {
        return [=](const rx::Unit&) {
            return changeTwoStep(requests, BVEndpoint::setTwoStepVerify(method, QStringLiteral("1"), QString()), *hud, toast, users)
                .map([users, method](const sys::JSON&) {
                    writeTwoStep(users, method);
                    return rx::Unit{};
                });
        };
    };
    // flatMapFirst ignores further confirmations while a request is running. The empty observer is
    // needed: without a subscription no request would be sent.
    bag.insert(input.confirmOpenSMS.flatMapFirst(turnOn(QStringLiteral("mobile"))).subscribe([](const rx::Unit&) {}));
    bag.insert(input.confirmOpenEmail.flatMapFirst(turnOn(QStringLiteral("email"))).subscribe([](const rx::Unit&) {}));
    // Either code screen's success ends here. "none" is neither "mobile" nor "email", so all three
    // state streams turn false.
    bag.insert(rx::merge(input.smsCloseSuccessSubject, input.emailCloseSuccessSubject).subscribe([users](const rx::Unit&) {
        writeTwoStep(users, QStringLiteral("none"));
    }));
    return out;
}

BVTwoFactorCodeViewModel::Services BVTwoFactorCodeViewModel::Services::live() {
    return {BVRequestService::app(), BVToastService::app()};
}

BVTwoFactorCodeViewModel::BVTwoFactorCodeViewModel(QString method, rx::BehaviorRelay<std::optional<BVUserModel>> user, Services services)
    : m_method(std::move(method)), m_requests(std::move(services.requests)), m_user(std::move(user)),
      m_toast(std::move(services.toast)) {}

BVTwoFactorCodeViewModel::Output BVTwoFactorCodeViewModel::transform(const Input& input) {
    const QString method = m_method;
    const auto requests = m_requests;
    const auto toast = m_toast;
    const auto users = m_user;
    const ActivityIndicator* hud = &hudLoading;
    // Follows the contact of the chosen channel: the phone for "mobile", the e-mail address for
    // any other method. Empty contacts are dropped, so the screen is not given a blank one.
    const rx::Observable<QString> account =
        m_user.asObservable()
            .filter([](const std::optional<BVUserModel>& u) { return u.has_value(); })
            .map([method](const std::optional<BVUserModel>& u) { return method == QLatin1String("mobile") ? u->mobile : u->email; })
            .filter([](const QString& a) { return !a.isEmpty(); })
            .shareReplay(1);
    // Holds the contact for the send closure, which reads it at the moment of sending and so uses
    // a contact that changed after the screen opened.
    auto current = std::make_shared<QString>();
    disposeBag().insert(account.subscribe([current](const QString& a) { *current = a; }));
    const BVCodeStep::Output step = BVCodeStep::wire({input.code, input.sendCode, input.submit}, [=] {
        // The same event name is used when the code is traded for a credential below; the two must
        // stay equal.
        const QString event = QStringLiteral("close_two_step_verify");
        const BVAPI api = method == QLatin1String("mobile") ? BVEndpoint::sendSms(*current, event) : BVEndpoint::sendEms(*current, event);
        return quiet(requests, api, *hud).mapToUnit();
    });
    Output out;
    out.account = account;
    out.nextEnable = step.nextEnable;
    out.startCountdown = step.startCountdown;
    // One submission runs two requests in a row: code to credential, then "0" with that
    // credential. Another submission is ignored until both have ended. A failure in either gives
    // no value, so closeSuccess stays silent. Success does not write "none" here; that is left to
    // BVTwoFactorViewModel, which hears of it through the screen.
    out.closeSuccess = step.submits
                           .flatMapFirst([=](const QString& code) {
                               return quiet(requests, BVEndpoint::codeToCredential(QStringLiteral("close_two_step_verify"), code, method), *hud)
                                   .flatMap([=](const sys::JSON& json) {
                                       return changeTwoStep(requests, BVEndpoint::setTwoStepVerify(method, QStringLiteral("0"), BVCodeCredentials(json).credentials),
                                                            *hud, toast, users);
                                   })
                                   .mapToUnit();
                           })
                           .share();
    return out;
}
