// The sign-in records and the rules every login and registration screen applies to what is typed.
#include "account/login/BVCountryViewModel.h"
#include "account/login/BVLoginAccount.h"
#include "foundation/models/account/BVCodeCredentials.h"
#include "foundation/models/account/BVLatestCouponModel.h"
#include "foundation/models/account/BVLoginInfoModel.h"
#include "foundation/rules/PasswordRules.h"
#include "support/JsonText.h"
#include "sys/IndexedCollation.h"
#include "sys/JSON.h"

#include <gtest/gtest.h>

namespace {

sys::JSON loginRecordJson(const char* text) { return sys::JSON::parse(QByteArray(text)); }

// Fills only the three fields that grouping, searching and the default choice are tested on.
BVCountryModel countryOf(const QString& code, const QString& name, const QString& dialingCode) {
    BVCountryModel c;
    c.countryCode = code;
    c.countryName = name;
    c.dialingCode = dialingCode;
    return c;
}

BVIpInfoModel addressIn(const QString& country) {
    BVIpInfoModel ip;
    ip.ip = QStringLiteral("1.2.3.4");
    ip.country = country;
    return ip;
}

} // namespace

// The token is read as text whatever scalar it arrives as, so 123 becomes "123", while null and an
// array give an empty string. The channel must match in exact lower case, and anything else counts
// as email. A new user is marked by 1 or "1"; the JSON value true and the text "true" do not
// count.
TEST(LoginRecords, TheLoginAnswerDecodesLenientlyAndOnlyExactChannelNames) {
    struct Case {
        const char* json;
        QString token;
        BVLoginType channel;
        bool newUser;
    };
    const Case cases[] = {
        {"{}", "", BVLoginType::email, false},
        {R"({"token":123,"two_step_verify":"mobile","is_new_user":1})", "123", BVLoginType::mobile, true},
        {R"({"token":"t","two_step_verify":"MOBILE","is_new_user":"1"})", "t", BVLoginType::email, true},
        {R"({"two_step_verify":"sms","is_new_user":"0"})", "", BVLoginType::email, false},
        {R"({"token":null,"is_new_user":true})", "", BVLoginType::email, false},
        {R"({"token":[1],"is_new_user":"true"})", "", BVLoginType::email, false},
    };
    for (const Case& c : cases) {
        const BVLoginInfoModel model(loginRecordJson(c.json));
        EXPECT_EQ(model.token, c.token) << c.json;
        EXPECT_EQ(model.twoStepVerify, c.channel) << c.json;
        EXPECT_EQ(model.isNewUser, c.newUser) << c.json;
    }
    const BVLoginInfoModel full(loginRecordJson(R"({"credentials":"c","expiretime":1700000000,"account":"a@b.co"})"));
    EXPECT_EQ(full.credentials, "c");
    EXPECT_EQ(full.expireTime, "1700000000");
    EXPECT_EQ(full.account, "a@b.co");
    EXPECT_EQ(loginTypeFromRaw("email"), BVLoginType::email);
    // Read on its own, an unknown channel name gives no value; falling back to email is what the
    // login model adds.
    EXPECT_EQ(loginTypeFromRaw("Email"), std::nullopt);
    // A missing expiry time becomes an empty string, which checkCredentialsExpiry treats as
    // expired.
    EXPECT_EQ(BVCodeCredentials(loginRecordJson(R"({"credentials":"c"})")).expiretime, "");
    const BVLatestCouponModel coupon(loginRecordJson(R"({"nums":2,"has_latest":"1"})"));
    EXPECT_EQ(coupon.nums, "2");
    EXPECT_EQ(coupon.hasLatest, "1");
}

TEST(LoginRecords, ACredentialExpiresAfterItsSecondAndUnreadableTimesHaveExpired) {
    const qint64 now = 1'700'000'000;
    struct Case {
        QString expiretime;
        bool expired;
    };
    // The boundary belongs to the valid side: a credential expiring at this very second still
    // holds, and one from a second ago does not. The text must be a whole number and nothing more,
    // so a trailing space makes it unreadable, though a leading plus sign is accepted. The twenty
    // nines do not fit in 64 bits and count as expired instead of lasting for ever.
    const Case cases[] = {
        {QString::number(now - 1), true}, {QString::number(now), false}, {QString::number(now + 600), false},
        {"", true},  {"abc", true}, {"+" + QString::number(now), false}, {"-5", true}, {"99999999999999999999", true},
        {QString::number(now) + " ", true},
    };
    for (const Case& c : cases) EXPECT_EQ(checkCredentialsExpiry(c.expiretime, now), c.expired) << qPrintable(c.expiretime);
}

TEST(LoginRecords, PasswordRulesCountWhatTheUserSeesAndOnlyAsciiLettersAndDigits) {
    struct Case {
        QString password;
        bool length, letter, digit;
    };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x91\x8D");  // one character on screen, two UTF-16 units
    // The length runs from 6 to 18 inclusive, so nine letters and nine digits pass and one letter
    // more fails. Spaces count: " a 1 !" has exactly six characters. With 16 emoji after "a1"
    // there are 18 characters on screen but 34 UTF-16 units, so a rule based on QString::size()
    // would wrongly refuse it.
    const Case cases[] = {
        {"abc123", true, true, true},
        {"abc12", false, true, true},
        {QString(9, 'a') + QString(9, '1'), true, true, true},
        {QString(10, 'a') + QString(9, '1'), false, true, true},
        {"abcdef", true, true, false},
        {"123456", true, false, true},
        {QString::fromUtf8("éèêëüö"), true, false, false},
        {QString::fromUtf8("密码密码密码１２"), true, false, false},  // full-width digits are not digits here
        {"a1" + emoji.repeated(16), true, true, true},                // 18 characters on screen
        {"a1" + emoji.repeated(17), false, true, true},
        {" a 1 !", true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(passwordLengthRule(c.password), c.length) << qPrintable(c.password);
        EXPECT_EQ(passwordLetterRule(c.password), c.letter) << qPrintable(c.password);
        EXPECT_EQ(passwordDigitRule(c.password), c.digit) << qPrintable(c.password);
    }
}

// Phone numbers are checked as "<dialling code> <digits>"; anything else must be an address.
TEST(LoginRecords, TheAccountStepTellsPhoneNumbersFromAddresses) {
    // An empty toast with no type means the step stops without a message, as for an empty account.
    // Otherwise the toast tells which check refused the text: "123" is taken for a phone number
    // and fails as one, while "12", a leading space or a plus sign sends the text to the address
    // check.
    struct Case {
        const char* dialingCode;
        const char* account;
        std::optional<BVLoginType> type;
        const char* toast;
    };
    const Case cases[] = {
        {"+44", "", std::nullopt, ""},
        {"+44", "7400123456", BVLoginType::mobile, ""},
        {"+44", "123", std::nullopt, "请输入有效的手机号"},
        {"+1", "7400123456", std::nullopt, "请输入有效的手机号"},
        {"", "07400123456", BVLoginType::mobile, ""},  // the region's own numbers without a dialling code
        {"+44", "12", std::nullopt, "邮箱格式不正确"},
        {"+44", " 7400123456", std::nullopt, "邮箱格式不正确"},
        {"+44", "+447400123456", std::nullopt, "邮箱格式不正确"},
        {"+44", "a.b-c@mail.example.co", BVLoginType::email, ""},
        {"+44", "a@mail", std::nullopt, "邮箱格式不正确"},
        {"+44", "a@mail.c", std::nullopt, "邮箱格式不正确"},
    };
    for (const Case& c : cases) {
        // The region matters when there is no dialling code: "07400123456" is then read as a
        // national number of GB.
        const BVAccountVerdict verdict = checkLoginAccount(c.dialingCode, c.account, "GB");
        EXPECT_EQ(verdict.type, c.type) << c.account;
        EXPECT_EQ(verdict.toast, QString::fromUtf8(c.toast)) << c.account;
    }
    // The plus sign is optional on input and never part of the result, so both spellings lead to
    // the same account.
    EXPECT_EQ(phoneAccountText("+44", "7400123456"), "44-7400123456");
    EXPECT_EQ(phoneAccountText("44", "7400123456"), "44-7400123456");
}

TEST(LoginRecords, TheDefaultCountryFollowsTheAddressElseTheListsFirst) {
    // Germany stands first on purpose: when GB is picked, it cannot be the fallback to the first
    // entry. The match is exact, so "gb" finds nothing and falls back to DE, and an empty list
    // leaves nothing to pick.
    const QList<BVCountryModel> list{countryOf("DE", "Germany", "+49"), countryOf("GB", "United Kingdom", "+44")};
    EXPECT_EQ(pickDefaultCountry(addressIn("GB"), list)->countryCode, "GB");
    EXPECT_EQ(pickDefaultCountry(addressIn("gb"), list)->countryCode, "DE");
    EXPECT_EQ(pickDefaultCountry(addressIn("GB"), {}), std::nullopt);
}

TEST(CountryList, SectionsFollowTheLanguageWithOtherNamesLast) {
    const sys::IndexedCollation collation("en");
    EXPECT_EQ(collation.sectionTitles().last(), "#");
    // The input is deliberately unsorted, with Switzerland ahead of Sweden, so the order inside a
    // section has to come from the collation.
    const QList<BVCountryModel> countries{
        countryOf("ZW", "Zimbabwe", "+263"), countryOf("AX", QString::fromUtf8("Åland Islands"), "+358"),
        countryOf("X1", "1st Island", "+999"), countryOf("CH", "Switzerland", "+41"),
        countryOf("AL", "Albania", "+355"), countryOf("SE", "Sweden", "+46")};
    const QList<BVCountrySection> sections = groupCountries(countries, collation);
    QStringList headers;
    for (const auto& s : sections) headers.append(s.header);
    // Letters without a country get no section, and "#" gathers names that start with no letter,
    // such as "1st Island".
    EXPECT_EQ(headers, (QStringList{"A", "S", "Z", "#"}));
    ASSERT_EQ(sections.first().items.size(), 2);
    EXPECT_EQ(sections.first().items.at(0).countryCode, "AX");  // Å sorts with A, before "Al"
    EXPECT_EQ(sections.at(1).items.at(0).countryCode, "SE");
    EXPECT_EQ(sections.last().items.at(0).countryCode, "X1");

    // Returns the codes in the order of the search result, so the checks below cover the order as
    // well as the matches.
    auto codes = [&](const QString& q) {
        QStringList out;
        for (const auto& c : searchCountries(countries, q)) out.append(c.countryCode);
        return out;
    };
    EXPECT_EQ(codes("SW"), codes("sw"));
    // Searching keeps the order of the list it is given, unlike grouping: Switzerland comes before
    // Sweden here.
    EXPECT_EQ(codes("sw"), (QStringList{"CH", "SE"}));
    EXPECT_EQ(codes("35"), (QStringList{"AX", "AL"}));  // dialling codes, in the store's order
    // Accents are not folded in a search: several names contain a plain "e", yet none is found.
    EXPECT_TRUE(codes(QString::fromUtf8("é")).isEmpty());
    // The query is not trimmed, so a single space finds the two names that contain one.
    EXPECT_EQ(codes(" "), (QStringList{"AX", "X1"}));
}
