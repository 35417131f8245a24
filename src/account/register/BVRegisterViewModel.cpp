/*
 * Turns the registration form's input streams into what the screen shows and where it goes next.
 * transform keeps the latest account, invite code and country in relays, and the outputs read
 * those relays when a trigger fires. The subscriptions that fill the relays go into the view
 * model's dispose bag. Sign-in through an outside account runs on its own path through m_chain and
 * does not use the relays.
 */
#include "account/register/BVRegisterViewModel.h"

#include "account/login/BVLoginAccount.h"
#include "base/alert/BVToastService.h"
#include "foundation/formatting/PhoneNumberParser.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "network/BVConsole.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"
#include "sys/Localization.h"

BVRegisterViewModel::BVRegisterViewModel() : BVRegisterViewModel(BVLoginServices::live()) {}

// An empty region, which is the header's default argument, is replaced by the parser's default
// region.
BVRegisterViewModel::BVRegisterViewModel(BVLoginServices services, QString region)
    : m_chain(std::move(services), *this),
      m_region(region.isEmpty() ? PhoneNumberParser::defaultRegion() : std::move(region)) {}

BVRegisterViewModel::RegisterOutput BVRegisterViewModel::transform(const RegisterInput& input) {
    const BVLoginServices& s = m_chain.services();
    BVAppInfoStore* appInfo = s.appInfo;
    // Copies of the relays are captured by value below, and the code relies on those copies
    // sharing one current value.
    rx::BehaviorRelay<QString> account{QString()};
    rx::BehaviorRelay<QString> invite{QString()};
    rx::BehaviorRelay<std::optional<BVCountryModel>> country{std::nullopt};
    disposeBag().insert(input.accountInput.subscribe([account](const QString& a) { account.accept(a); }));
    disposeBag().insert(input.inviteCode.subscribe([invite](const QString& c) { invite.accept(c); }));
    disposeBag().insert(selectedLoginCountry(*s.countries, input.countrySelectResult).subscribe([country](const BVCountryModel& c) {
        country.accept(c);
    }));

    const QString region = m_region;
    const auto toast = s.toast;
    RegisterOutput out;
    // combineLatest emits nothing until both consent streams have a value, so startWith(false)
    // keeps the button off until then. With both boxes true, "1" gives false and "13" gives true.
    out.buttonEnabled = rx::combineLatest(account.asObservable(), input.agree, input.notAmerican,
                                          [](const QString& a, bool agree, bool notAmerican) {
                                              return a.size() >= 2 && agree && notAmerican;
                                          })
                            .startWith(false)
                            .distinctUntilChanged();
    out.countryModel = country.asObservable().compactMap([](const std::optional<BVCountryModel>& c) { return c; });
    out.pushCountryVC = input.phoneSelectTrigger.map([country](const rx::Unit&) {
        return country.value() ? country.value()->countryCode : QString();
    });
    // The relays are read at the moment of the tap. The hand-over carries the account as typed,
    // and only when the check yields a type; otherwise nothing is emitted.
    out.pushToNextVC =
        input.nextStepTrigger.compactMap([account, invite, country, region, toast](const rx::Unit&) -> std::optional<RegisterCodeHandOver> {
            const QString code = country.value() ? country.value()->dialingCode : QString();
            const BVAccountVerdict verdict = checkLoginAccount(code, account.value(), region);
            if (!verdict.phoneError.isEmpty()) BVConsole::print(QStringLiteral("无效的电话号码: ") + verdict.phoneError);
            else if (!verdict.phoneNumber.isEmpty()) BVConsole::print(QStringLiteral("验证成功: ") + verdict.phoneNumber);
            if (!verdict.type) {
                if (!verdict.toast.isEmpty() && toast) toast->show(BVToastService::Message, sys::localized(verdict.toast));
                return std::nullopt;
            }
            return RegisterCodeHandOver{*verdict.type, code, account.value(), invite.value()};
        });
    out.openStatement = input.statementTrigger.compactMap([appInfo](BVStatementType type) -> std::optional<BVStatementItemModel> {
        const auto statements = appInfo->statement().value();
        return statements ? statements->item(type) : std::nullopt;
    });
    // Shared because two outputs subscribe; without it each would start the chain's stream
    // separately. An outcome with a twoStep value goes to the first output and one without it to
    // the second, so none reaches both.
    const auto outcomes = m_chain.outsideSignIns(input.tokens).share();
    out.pushTwoStepVerify = outcomes.compactMap([](const BVSignInOutcome& o) { return o.twoStep; });
    out.loginSuccess = outcomes.filter([](const BVSignInOutcome& o) { return !o.twoStep; }).mapToUnit();
    return out;
}
