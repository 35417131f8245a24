#include "account/bindings/BVBindContactViewModel.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/login/BVCodeStep.h"
#include "account/login/BVLoginAccount.h"
#include "base/alert/BVToastService.h"
#include "foundation/device/BVClock.h"
#include "foundation/formatting/PhoneNumberParser.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "sys/Dispatch.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QRegularExpression>

namespace {

// The latest texts and what the user record says, read when a send or a confirmation runs.
struct BindState {
    QString account, dialingCode;
    bool originalIsEmpty = false;
    bool noContact = false;
    bool bound = false;  // the server accepted the binding; only the user record is still missing
};

} // namespace

BVBindContactViewModel::BVBindContactViewModel(Channel channel, BVLoginServices services)
    : m_channel(channel), m_services(std::move(services)) {}

BVBindMobileViewModel::BVBindMobileViewModel() : BVBindMobileViewModel(BVLoginServices::app()) {}
BVBindMobileViewModel::BVBindMobileViewModel(BVLoginServices services) : BVBindContactViewModel(Channel::mobile, std::move(services)) {}
BVBindEmailViewModel::BVBindEmailViewModel() : BVBindEmailViewModel(BVLoginServices::app()) {}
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

QString BVBindContactViewModel::codeEvent(Channel channel, bool originalIsEmpty) {
    if (channel == Channel::mobile) return originalIsEmpty ? QStringLiteral("bind_mobile") : QStringLiteral("changemobile");
    return originalIsEmpty ? QStringLiteral("bind_email") : QStringLiteral("changeemail");
}

BVBindContactViewModel::Output BVBindContactViewModel::transform(const Input& input) {
    const BVLoginServices s = m_services;
    const Channel channel = m_channel;
    const std::optional<BVCodeCredentials> model = input.model;
    const ActivityIndicator* hud = &hudLoading;
    auto state = std::make_shared<BindState>();
    rx::DisposeBag& bag = disposeBag();

    const rx::Observable<QString> account = input.account.startWith(QString()).shareReplay(1);
    const rx::Observable<QString> captcha = input.captcha.startWith(QString()).shareReplay(1);
    bag.insert(account.subscribe([state](const QString& text) { state->account = text; }));
    if (channel == Channel::mobile)
        bag.insert(input.dialingCode.subscribe([state](const QString& code) { state->dialingCode = code; }));

    // The channel's own flag and whether nothing at all is bound, from each user record.
    const rx::Observable<std::pair<bool, bool>> flags =
        s.session->userModel()
            .asObservable()
            .filter([](const std::optional<BVUserModel>& user) { return user.has_value(); })
            .map([channel](const std::optional<BVUserModel>& user) {
                const QString& own = channel == Channel::mobile ? user->mobile : user->email;
                return std::pair{own.isEmpty(), user->mobile.isEmpty() && user->email.isEmpty()};
            })
            .shareReplay(1);
    bag.insert(flags.subscribe([state](const std::pair<bool, bool>& f) {
        state->originalIsEmpty = f.first;
        state->noContact = f.second;
    }));

    const auto refuse = [s](const QString& source) {
        if (s.toast) s.toast->show(BVToastService::Message, sys::localized(source));
    };
    const BVCodeStep::Output step = BVCodeStep::wire({captcha, input.sendCode, input.confirm}, [=]() -> rx::Observable<rx::Unit> {
        const auto target = requestAccount(channel, state->dialingCode, state->account, PhoneNumberParser::defaultRegion());
        if (!target) {
            refuse(target.error());
            return rx::empty<rx::Unit>();
        }
        const QString event = codeEvent(channel, state->originalIsEmpty);
        const BVAPI api = channel == Channel::mobile ? BVEndpoint::sendSms(*target, event) : BVEndpoint::sendEms(*target, event);
        if (channel == Channel::mobile) return quietRequest(s, api, *hud);
        // A sent e-mail code is confirmed in words a moment after its countdown has started.
        return quietRequest(s, api, *hud).map([s](const rx::Unit& sent) {
            sys::Dispatch::mainAfter(std::chrono::milliseconds(100), [s] {
                if (s.toast) s.toast->show(BVToastService::Message, sys::localized(QStringLiteral("发送成功")));
            });
            return sent;
        });
    });

    rx::PublishSubject<rx::Unit> expired, success;
    // The fetched record is published after bindSuccess has been told.
    const auto fetchUser = [s, hud, success, state]() {
        return quietRequestJSON(s, BVEndpoint::userInfo(), *hud).map([s, success, state](const sys::JSON& json) {
            state->bound = false;
            success.onNext(rx::Unit{});
            s.session->userModel().accept(BVUserModel(json));
            return rx::Unit{};
        });
    };
    const rx::Observable<rx::Unit> confirmations = step.submits.flatMapFirst([=](const QString& code) -> rx::Observable<rx::Unit> {
        if (state->bound) return fetchUser();
        QString credential;
        if (!state->noContact) {
            if (!model) return rx::empty<rx::Unit>();
            if (checkCredentialsExpiry(model->expiretime, s.clock->secondsSinceEpoch())) {
                expired.onNext(rx::Unit{});
                return rx::empty<rx::Unit>();
            }
            credential = model->credentials;
        }
        const auto target = requestAccount(channel, state->dialingCode, state->account, PhoneNumberParser::defaultRegion());
        if (!target) {
            refuse(target.error());
            return rx::empty<rx::Unit>();
        }
        const BVAPI api = channel == Channel::mobile ? BVEndpoint::bindMobile(*target, code, credential)
                                                     : BVEndpoint::bindEmail(*target, code, credential);
        return quietRequest(s, api, *hud).flatMap([state, fetchUser](const rx::Unit&) {
            state->bound = true;
            return fetchUser();
        });
    });
    bag.insert(confirmations.subscribe([](const rx::Unit&) {}));

    Output out;
    out.originalIsEmpty = flags.map([](const std::pair<bool, bool>& f) { return f.first; }).startWith(false).distinctUntilChanged();
    out.codeButtonEnable = account.map([](const QString& text) { return !text.isEmpty(); }).distinctUntilChanged();
    out.submitEnable = rx::combineLatest(account, captcha, [](const QString& a, const QString& c) { return !a.isEmpty() && !c.isEmpty(); })
                           .distinctUntilChanged();
    out.startCountdown = step.startCountdown;
    out.credentialsExpires = expired.asObservable();
    out.bindSuccess = success.asObservable();
    out.hideKeyboard = step.submits.mapToUnit();
    return out;
}
