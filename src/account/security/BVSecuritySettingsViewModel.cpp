#include "account/security/BVSecuritySettingsViewModel.h"

#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/BVUserModel.h"
#include "sys/Localization.h"

BVSecuritySettingsViewModel::BVSecuritySettingsViewModel(rx::BehaviorRelay<std::optional<BVUserModel>> user) : m_user(std::move(user)) {}

BVSecuritySettingsViewModel::Cards BVSecuritySettingsViewModel::cards(const BVUserModel& user) {
    Cards c;
    c.allNoBind = user.mobile.isEmpty() && user.email.isEmpty();
    c.isEmptyPassword = user.emptyPassword == QLatin1String("1");
    c.mobileValue = user.mobile.isEmpty() ? sys::localized(QStringLiteral("验证手机号")) : maskedPhoneNumber(user.mobile);
    c.mobileIsVaild = !user.mobile.isEmpty();
    c.emailValue = user.email.isEmpty() ? sys::localized(QStringLiteral("验证邮箱")) : maskedEmail(user.email);
    c.emailIsVaild = !user.email.isEmpty();
    return c;
}

BVSecuritySettingsViewModel::CardTarget BVSecuritySettingsViewModel::cardTarget(bool bound, bool allNoBind, bool isEmptyPassword) {
    if (bound) return CardTarget::verified;
    if (allNoBind) return CardTarget::bind;
    if (isEmptyPassword) return CardTarget::setPassword;
    return CardTarget::verifyPassword;
}

BVSecuritySettingsViewModel::SecurityOutput BVSecuritySettingsViewModel::transform() {
    const rx::Observable<Cards> all = m_user.asObservable()
                                          .filter([](const std::optional<BVUserModel>& user) { return user.has_value(); })
                                          .map([](const std::optional<BVUserModel>& user) { return cards(*user); })
                                          .shareReplay(1);
    SecurityOutput out;
    out.mobileValue = all.map([](const Cards& c) { return c.mobileValue; });
    out.emailValue = all.map([](const Cards& c) { return c.emailValue; });
    out.mobileIsVaild = all.map([](const Cards& c) { return c.mobileIsVaild; });
    out.emailIsVaild = all.map([](const Cards& c) { return c.emailIsVaild; });
    out.isEmptyPassword = all.map([](const Cards& c) { return c.isEmptyPassword; });
    out.allNoBind = all.map([](const Cards& c) { return c.allNoBind; });
    return out;
}
