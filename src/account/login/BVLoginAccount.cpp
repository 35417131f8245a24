/*
 * Classifies a typed login account as phone or e-mail, and works out which country supplies the
 * dialling code. The functions keep no state of their own.
 */
#include "account/login/BVLoginAccount.h"

#include "foundation/formatting/PhoneNumberParser.h"
#include "foundation/stores/BVCountryStore.h"
#include "rx/Rx.h"

#include <QRegularExpression>

BVAccountVerdict checkLoginAccount(const QString& dialingCode, const QString& account, const QString& region) {
    if (account.isEmpty()) return {};
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression email(QStringLiteral("^[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    // Shorter digit strings fall through to the e-mail check, so "12" gets the e-mail message,
    // while "123" goes to the phone parser.
    if (account.size() >= 3 && digits.match(account).hasMatch()) {
        const auto parsed = PhoneNumberParser::parse(dialingCode + QLatin1Char(' ') + account, region);
        if (!parsed) return {std::nullopt, QStringLiteral("请输入有效的手机号"), {}, parsed.error()};
        return {BVLoginType::mobile, {}, *parsed, {}};
    }
    if (!email.match(account).hasMatch()) return {std::nullopt, QStringLiteral("邮箱格式不正确")};
    return {BVLoginType::email, {}};
}

std::optional<BVCountryModel> pickDefaultCountry(const BVIpInfoModel& ipInfo, const QList<BVCountryModel>& countries) {
    if (countries.isEmpty()) return std::nullopt;
    for (const BVCountryModel& country : countries)
        if (country.countryCode == ipInfo.country) return country;
    return countries.first();
}

// "+86" and "13800000000" give "86-13800000000".
QString phoneAccountText(const QString& dialingCode, const QString& number) {
    QString code = dialingCode;
    code.remove(QLatin1Char('+'));
    return code + QLatin1Char('-') + number;
}

// The country of the IP information (or the list's first) each time either changes, and the
// picker's choice in between.
rx::Observable<BVCountryModel> selectedLoginCountry(const BVCountryStore& countries, const rx::Observable<BVCountryModel>& picked) {
    // Nothing is emitted until both the IP information and a non-empty list are there; compactMap
    // drops the empty results before that. In the merge the latest value wins, so a later store
    // change replaces an earlier pick.
    auto byAddress = rx::combineLatest(countries.ipInfo().asObservable(), countries.countryList().asObservable(),
                                       [](const std::optional<BVIpInfoModel>& ip, const QList<BVCountryModel>& list) {
                                           return ip ? pickDefaultCountry(*ip, list) : std::nullopt;
                                       })
                         .compactMap([](const std::optional<BVCountryModel>& c) { return c; });
    return rx::merge(byAddress, picked);
}
