#include "account/login/BVLoginViewModel.h"

#include "account/login/BVLoginAccount.h"
#include "base/alert/BVToastService.h"
#include "foundation/formatting/PhoneNumberParser.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVLoginViewModel::BVLoginViewModel() : BVLoginViewModel(BVLoginServices::live()) {}

BVLoginViewModel::BVLoginViewModel(BVLoginServices services, QString region)
    : m_chain(std::move(services), *this),
      m_region(region.isEmpty() ? PhoneNumberParser::defaultRegion() : std::move(region)) {}

BVLoginViewModel::LoginV2Output BVLoginViewModel::transform(const LoginV2Input& input) {
    const BVLoginServices& s = m_chain.services();
    rx::BehaviorRelay<QString> account{QString()};
    rx::BehaviorRelay<std::optional<BVCountryModel>> country{std::nullopt};
    disposeBag().insert(input.accountInput.subscribe([account](const QString& a) { account.accept(a); }));
    disposeBag().insert(selectedLoginCountry(*s.countries, input.countrySelectResult).subscribe([country](const BVCountryModel& c) {
        country.accept(c);
    }));

    const QString region = m_region;
    const auto toast = s.toast;
    LoginV2Output out;
    out.loginEnable = account.asObservable().map([](const QString& a) { return !a.isEmpty(); }).distinctUntilChanged();
    out.countryModel = country.asObservable().compactMap([](const std::optional<BVCountryModel>& c) { return c; });
    out.pushCountryVC = input.phoneSelectTrigger.map([country](const rx::Unit&) {
        const auto c = country.value();
        return c ? c->countryCode : QString();
    });
    out.nextStep = input.nextStepTrigger.compactMap([account, country, region, toast](const rx::Unit&) -> std::optional<BVLoginNextStep> {
        const QString code = country.value() ? country.value()->dialingCode : QString();
        const BVAccountVerdict verdict = checkLoginAccount(code, account.value(), region);
        if (!verdict.type) {
            if (!verdict.toast.isEmpty() && toast) toast->show(BVToastService::Message, sys::localized(verdict.toast));
            return std::nullopt;
        }
        return BVLoginNextStep{*verdict.type, code, account.value()};
    });
    const auto outcomes = m_chain.outsideSignIns(input.tokens).share();
    out.pushTwoStepVerify = outcomes.compactMap([](const BVSignInOutcome& o) { return o.twoStep; });
    out.loginSuccess = outcomes.filter([](const BVSignInOutcome& o) { return !o.twoStep; }).mapToUnit();
    return out;
}
