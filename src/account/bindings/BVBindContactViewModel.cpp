/*
 * Turns the texts and taps of a binding screen into checked requests: one to send a code, one to
 * bind, and one to fetch the user record again. transform merges the typed account, the dialling
 * code, the flags from the session's user record and the bound mark into one BindForm, which a
 * send or a confirmation reads at the moment it is asked for. BVCodeStep turns the taps and the
 * typed code into sends and submits, and BindRequests does the work. Results go back through the
 * expired and success subjects, while bound carries a half-finished binding over to the next
 * confirmation.
 */
#include "account/bindings/BVBindContactViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/login/BVCodeStep.h"
#include "account/login/BVLoginAccount.h"
#include "base/alert/BVToastService.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/device/BVClock.h"
#include "foundation/formatting/PhoneNumberParser.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"

#include <QRegularExpression>

namespace {

// What a send or a confirmation reads when it runs: the latest texts and what the user record says.
struct BindForm {
    QString account, dialingCode;
    bool originalIsEmpty = false;
    bool noContact = false;
    bool bound = false;  // the server accepted the binding; only the user record is still missing
};

} // namespace

BVBindContactViewModel::BVBindContactViewModel(Channel channel, BVLoginServices services)
    : m_channel(channel), m_services(std::move(services)) {}

BVBindMobileViewModel::BVBindMobileViewModel() : BVBindMobileViewModel(BVLoginServices::live()) {}
BVBindMobileViewModel::BVBindMobileViewModel(BVLoginServices services) : BVBindContactViewModel(Channel::mobile, std::move(services)) {}
BVBindEmailViewModel::BVBindEmailViewModel() : BVBindEmailViewModel(BVLoginServices::live()) {}
BVBindEmailViewModel::BVBindEmailViewModel(BVLoginServices services) : BVBindContactViewModel(Channel::email, std::move(services)) {}

bool BVBindContactViewModel::isValidEmail(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    return pattern.match(text).hasMatch();
}

std::expected<QString, QString> BVBindContactViewModel::requestAccount(Channel channel, const QString& dialingCode, const QString& text,
                                                                        const QString& region) {
    if (channel == Channel::email) {
        if (!isValidEmail(text)) return std::unexpected(QStringLiteral("邮箱格式不正确"));
        return text;
    }
    // Without a country there is no dialling code to send: such a number is refused, never sent as "-<number>".
    if (dialingCode.isEmpty() || !PhoneNumberParser::parse(dialingCode + QLatin1Char(' ') + text, region))
        return std::unexpected(QStringLiteral("请输入有效的手机号"));
    return phoneAccountText(dialingCode, text);
}

// These names go out with the code request. The change names have no underscore, so they cannot be
// derived from the first-binding names.
QString BVBindContactViewModel::codeEvent(Channel channel, bool originalIsEmpty) {
    if (channel == Channel::mobile) return originalIsEmpty ? QStringLiteral("bind_mobile") : QStringLiteral("changemobile");
    return originalIsEmpty ? QStringLiteral("bind_email") : QStringLiteral("changeemail");
}

namespace {

// The requests of one screen's binding, each sent with the form as it stands.
struct BindRequests {
    BVLoginServices s;
    BVBindContactViewModel::Channel channel;
    std::optional<BVCodeCredentials> model;
    // Points at the view model's own indicator, so the requests must not outlive the view model;
    // transform keeps its running subscriptions in that model's bag.
    const ActivityIndicator* hud;
    // transform copies this struct into its lambdas but takes the outputs from its own instance,
    // so the subjects and the relay have to share their state between copies.
    rx::PublishSubject<rx::Unit> expired, success;
    rx::BehaviorRelay<bool> bound{false};

    bool isMobile() const { return channel == BVBindContactViewModel::Channel::mobile; }
    // The account as the server takes it, or nothing after the toast that refuses it.
    std::optional<QString> target(const BindForm& form) const {
        const auto account =
            BVBindContactViewModel::requestAccount(channel, form.dialingCode, form.account, PhoneNumberParser::defaultRegion());
        if (account) return *account;
        if (s.toast) s.toast->show(BVToastService::Message, sys::localized(account.error()));
        return std::nullopt;
    }
    rx::Observable<rx::Unit> sendCode(const BindForm& form) const {
        const auto account = target(form);
        // A refused account ends the send without a value, and no request goes out.
        if (!account) return rx::empty<rx::Unit>();
        const QString event = BVBindContactViewModel::codeEvent(channel, form.originalIsEmpty);
        if (isMobile()) return quietRequest(s, BVEndpoint::sendSms(*account, event), *hud);
        // A sent e-mail code is confirmed in words a moment after its countdown has started.
        return quietRequest(s, BVEndpoint::sendEms(*account, event), *hud).map([services = s](const rx::Unit& sent) {
            sys::Dispatch::mainAfter(std::chrono::milliseconds(100), [services] {
                if (services.toast) services.toast->show(BVToastService::Message, sys::localized(QStringLiteral("发送成功")));
            });
            return sent;
        });
    }
    // The fetched record is published after bindSuccess has been told.
    rx::Observable<rx::Unit> fetchUser() const {
        return quietRequestJSON(s, BVEndpoint::userInfo(), *hud).map([services = s, success = success, bound = bound](const sys::JSON& json) {
            // This runs only when a record arrives; after a failed fetch bound stays true, and the
            // next confirmation comes straight back here. Publishing the record before success
            // would change the flags and could retitle the screen before it was told to close.
            bound.accept(false);
            success.onNext(rx::Unit{});
            services.session->userModel().accept(BVUserModel(json));
            return rx::Unit{};
        });
    }
    rx::Observable<rx::Unit> confirm(const BindForm& form, const QString& code) const {
        // The binding is already done, so neither the credential's expiry nor the account is
        // checked again.
        if (form.bound) return fetchUser();
        QString credential;
        if (!form.noContact) {
            if (!model) return rx::empty<rx::Unit>();
            // Expiry is checked before the account, so an outdated credential is reported without
            // a toast about the number or address. An account with no contact at all skips this
            // block and sends the credential empty.
            if (checkCredentialsExpiry(model->expiretime, s.clock->secondsSinceEpoch())) {
                expired.onNext(rx::Unit{});
                return rx::empty<rx::Unit>();
            }
            credential = model->credentials;
        }
        const auto account = target(form);
        if (!account) return rx::empty<rx::Unit>();
        const BVAPI api = isMobile() ? BVEndpoint::bindMobile(*account, code, credential) : BVEndpoint::bindEmail(*account, code, credential);
        return quietRequest(s, api, *hud).flatMap([self = *this](const rx::Unit&) {
            // Set before the fetch starts, so that a failure there does not lead to a second
            // binding.
            self.bound.accept(true);
            return self.fetchUser();
        });
    }
};

} // namespace

BVBindContactViewModel::Output BVBindContactViewModel::transform(const Input& input) {
    const Channel channel = m_channel;
    const BindRequests requests{m_services, channel, input.model, &hudLoading};
    rx::DisposeBag& bag = disposeBag();

    const rx::Observable<QString> account = input.account.startWith(QString()).shareReplay(1);
    const rx::Observable<QString> captcha = input.captcha.startWith(QString()).shareReplay(1);
    // The e-mail channel gets a fixed empty value, since combineLatest gives nothing until each of
    // its sources has emitted. On the phone channel the empty start value makes requestAccount
    // refuse the number until a country is known.
    const rx::Observable<QString> dialingCode = channel == Channel::mobile ? input.dialingCode.startWith(QString()) : rx::just(QString());
    // The channel's own flag and whether nothing at all is bound, from each user record.
    const rx::Observable<std::pair<bool, bool>> flags =
        m_services.session->userModel()
            .asObservable()
            .filter([](const std::optional<BVUserModel>& user) { return user.has_value(); })
            .map([channel](const std::optional<BVUserModel>& user) {
                const QString& own = channel == Channel::mobile ? user->mobile : user->email;
                // With no phone but an e-mail on record, the phone channel gives {true, false}:
                // the code is requested as "bind_mobile", yet the confirmation still needs a
                // credential.
                return std::pair{own.isEmpty(), user->mobile.isEmpty() && user->email.isEmpty()};
            })
            .shareReplay(1);
    // Until a user record arrives the flags count as {false, false}: a change rather than a first
    // binding, with a credential required.
    const auto form = rx::combineLatest(account, dialingCode, flags.startWith(std::pair{false, false}), requests.bound.asObservable(),
                                        [](const QString& a, const QString& code, const std::pair<bool, bool>& f, bool bound) {
                                            return BindForm{a, code, f.first, f.second, bound};
                                        })
                          .shareReplay(1);
    // This subscription keeps the form current, so that take(1) in a send finds the latest values
    // at once.
    rx::keepRunning(bag, form);

    // A send reads the form as it stands when the step asks for it.
    const BVCodeStep::Output step = BVCodeStep::wire({captcha, input.sendCode, input.confirm}, [form, requests] {
        return form.take(1).flatMap([requests](const BindForm& now) { return requests.sendCode(now); });
    });
    // The code is paired with the form as it stands at that submit. flatMapFirst drops further
    // submits while a confirmation runs, so a tap right after the sixth character does not bind
    // twice.
    const auto confirmations = step.submits.withLatestFrom(form, [](const QString& code, const BindForm& now) { return std::pair{code, now}; })
                                   .flatMapFirst([requests](const std::pair<QString, BindForm>& ask) { return requests.confirm(ask.second, ask.first); });
    rx::keepRunning(bag, confirmations);

    Output out;
    out.originalIsEmpty = flags.map([](const std::pair<bool, bool>& f) { return f.first; }).startWith(false).distinctUntilChanged();
    // Only emptiness counts for the two buttons; a badly formed account is caught at sending or
    // confirming, with a toast.
    out.codeButtonEnable = account.map([](const QString& text) { return !text.isEmpty(); }).distinctUntilChanged();
    out.submitEnable = rx::combineLatest(account, captcha, [](const QString& a, const QString& c) { return !a.isEmpty() && !c.isEmpty(); })
                           .distinctUntilChanged();
    out.startCountdown = step.startCountdown;
    out.credentialsExpires = requests.expired.asObservable();
    out.bindSuccess = requests.success.asObservable();
    out.hideKeyboard = step.submits.mapToUnit();
    return out;
}
