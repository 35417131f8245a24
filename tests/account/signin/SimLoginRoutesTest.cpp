// The simulated broker's sign-in rules, over HTTP on the loopback interface.
#include "foundation/formatting/PhoneNumberParser.h"
#include "support/SimulatorCallTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <phonenumbers/phonenumberutil.h>

namespace {

// The helpers keep no state of their own. They act through post() and outbox(), so what a test
// gets back depends on the calls it has already made to the broker.
class SimLoginRoutesTest : public bvtest::SimulatorCallTest {
protected:
    // The newest code sent to the account.
    QString codeFor(const QString& account) {
        QString code;
        // The loop runs to the end and overwrites earlier matches, so the last one in the outbox
        // wins. This relies on the outbox listing messages oldest first. An account that was sent
        // nothing gets an empty string.
        for (const QJsonValue& v : outbox())
            if (v["to"].toString() == account) code = v["code"].toString();
        return code;
    }
    // Moves the broker's clock, so limits of a minute or a quarter of an hour are crossed without
    // waiting. The answer is not checked here.
    void advance(int seconds) { post("/sim/clock", {{"advance", seconds}}); }
    // Trades an emailed code for a credential, the short-lived pass that the credentials_* routes
    // take. The scene has to name the event the code was sent for, such as "register" or
    // "resetpwd". The status is left for the caller to check.
    bvtest::SimAnswer credential(const QString& scene, const QString& email, const QString& captcha) {
        return post("app.user/get_credentials", {{"scene", scene}, {"email", email}, {"mobile", ""}, {"captcha", captcha}, {"method", "email"}});
    }
};

} // namespace

TEST_F(SimLoginRoutesTest, CodesGoOnlyWhereTheEventFitsTheAccountAndNotTooOften) {
    struct Case {
        const char* path;
        QJsonObject body;
        int status;
    };
    // The rows run in order against one broker, and the last depends on the one before it: the
    // same register request is accepted once and then refused as too soon.
    const Case cases[] = {
        {"app.sms/send", {{"mobile", "44-7400123456"}, {"event", "register"}}, 400},  // taken
        {"app.ems/send", {{"email", "nobody@x.example"}, {"event", "login"}}, 400},   // unknown
        {"app.ems/send", {{"email", "nobody@x.example"}, {"event", "resetpwd"}}, 400},
        {"app.ems/send", {{"email", "demo@brisvale.example"}, {"event", "resetpwd"}}, 200},
        {"app.ems/send", {{"email", "new@x.example"}, {"event", "register"}}, 200},
        {"app.ems/send", {{"email", "new@x.example"}, {"event", "register"}}, 429},  // within 60 s
    };
    for (const Case& c : cases) EXPECT_EQ(post(c.path, c.body).status, c.status) << c.path << " " << QJsonDocument(c.body).toJson().constData();

    // One second past the 60-second gap. The sends accepted for this address are one in the table,
    // one here and eight in the loop, ten in all. The refused one in the table does not count, or
    // the last turn of the loop would already fail.
    advance(61);
    EXPECT_EQ(post("app.ems/send", {{"email", "new@x.example"}, {"event", "register"}}).status, 200);
    for (int i = 0; i < 8; ++i) {
        advance(61);
        EXPECT_EQ(post("app.ems/send", {{"email", "new@x.example"}, {"event", "register"}}).status, 200) << i;
    }
    advance(61);
    // The gap has passed again, so this refusal comes from the hourly limit. The clock has moved
    // ten times 61 seconds, 610 in all, which keeps every send within the same hour.
    EXPECT_EQ(post("app.ems/send", {{"email", "new@x.example"}, {"event", "register"}}).status, 429);  // the eleventh in an hour
    EXPECT_EQ(codeFor("new@x.example").size(), 6);
}

TEST_F(SimLoginRoutesTest, ACodeGivesOneCredentialAndFiveWrongTriesVoidIt) {
    post("app.ems/send", {{"email", "new@x.example"}, {"event", "register"}});
    const QString code = codeFor("new@x.example");
    // The guess switches to "111111" if the real code happens to be "000000", so each of the five
    // tries is wrong whatever code was drawn.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(credential("register", "new@x.example", "000000" == code ? "111111" : "000000").status, 400);
    // The right code is now refused too: the five mistakes used it up.
    EXPECT_EQ(credential("register", "new@x.example", code).status, 400);

    // A fresh code is needed, and it can be sent only once the 60-second gap since the first has
    // passed.
    advance(61);
    post("app.ems/send", {{"email", "new@x.example"}, {"event", "register"}});
    const bvtest::SimAnswer ok = credential("register", "new@x.example", codeFor("new@x.example"));
    ASSERT_EQ(ok.status, 200);
    // Advancing by 0 reads the broker's clock without moving it. The expiry is compared with that
    // time, not the machine's, because the clock has been moved: at 1000 the credential would run
    // out at 1600.
    const QString now = post("/sim/clock", {{"advance", 0}}).field("now");
    EXPECT_EQ(ok.field("expiretime").toLongLong(), now.toLongLong() + 600);

    // Six letters without a digit. The good password below has the same length but contains
    // digits, so length is not what gets this one refused.
    const QJsonObject weak{{"credentials", ok.field("credentials")}, {"password", "abcdef"}, {"regcode", ""}, {"device_uuid", "D"}};
    EXPECT_EQ(post("app.user/credentials_register", weak).status, 400);
    // The same credential is sent again on purpose: a refused password must not use it up, while a
    // successful registration must.
    QJsonObject good = weak;
    good["password"] = "abc123";
    const bvtest::SimAnswer registered = post("app.user/credentials_register", good);
    ASSERT_EQ(registered.status, 200);
    EXPECT_FALSE(registered.field("token").isEmpty());
    EXPECT_EQ(registered.field("is_new_user"), "1");
    EXPECT_EQ(post("app.user/credentials_register", good).status, 400);  // single use
    const QJsonObject info = post("app.user/userinfo", {}, registered.field("token"), "GET").response.toObject();
    EXPECT_EQ(info["email"].toString(), "new@x.example");
    // A new user has sent nothing for the identity check: unverified, with an empty case.
    EXPECT_EQ(info["isrealname"].toString(), "3");
    const QJsonObject kyc = post("app.user/get_auth_status", {}, registered.field("token")).response.toObject();
    EXPECT_EQ(kyc["status"].toString(), "3");
    EXPECT_EQ(kyc["family_name"].toString(), "");
}

TEST_F(SimLoginRoutesTest, PasswordsLockAfterFiveMistakesAndTwoStepUsersGetACredential) {
    // Signs in by email and password. The mobile stays empty because the account is named by its
    // email.
    const auto login = [this](const QString& email, const QString& password) {
        return post("app.user/two_step_login", {{"mobile", ""}, {"email", email}, {"password", password}, {"device_uuid", "D"}});
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(login("demo@brisvale.example", "wrong1").status, 400);
    // The password is right, yet the answer is 429 and not 400: while the lock holds, a correct
    // password does not get through.
    EXPECT_EQ(login("demo@brisvale.example", "Demo1234!").status, 429);
    // 900 seconds to the second, so the lock must already be over when exactly 15 minutes have
    // passed.
    advance(15 * 60);
    EXPECT_EQ(login("demo@brisvale.example", "Demo1234!").status, 200);

    // A right password is only half of this sign-in: the answer is 200 but has no token. It
    // carries a credential, the way to verify and the account the code must go to.
    const bvtest::SimAnswer pending = login("twostep@brisvale.example", "Demo1234!");
    ASSERT_EQ(pending.status, 200);
    EXPECT_TRUE(pending.field("token").isEmpty());
    EXPECT_EQ(pending.field("two_step_verify"), "email");
    ASSERT_EQ(post("app.ems/send", {{"email", pending.field("account")}, {"event", "login"}}).status, 200);
    // The second step needs both halves: the credential that proves the password and the code from
    // the mailbox.
    const QJsonObject second{{"credentials", pending.field("credentials")}, {"captcha", codeFor("twostep@brisvale.example")},
                             {"device_uuid", "D"}};
    const bvtest::SimAnswer done = post("app.user/credentials_login", second);
    EXPECT_EQ(done.status, 200);
    EXPECT_FALSE(done.field("token").isEmpty());
    // The same pair is refused the second time, since the first sign-in used it up.
    EXPECT_EQ(post("app.user/credentials_login", second).status, 400);
}

TEST_F(SimLoginRoutesTest, AResetEndsTheSessionsAndRefusesTheOldPassword) {
    const auto login = [this](const QString& password) {
        return post("app.user/two_step_login", {{"mobile", ""}, {"email", "demo@brisvale.example"}, {"password", password}, {"device_uuid", "D"}});
    };
    // Taken before the reset, so that the 401 below shows an existing session being ended.
    const QString token = login("Demo1234!").field("token");
    post("app.ems/send", {{"email", "demo@brisvale.example"}, {"event", "resetpwd"}});
    const QString credentials = credential("resetpwd", "demo@brisvale.example", codeFor("demo@brisvale.example")).field("credentials");
    // The two passwords differ in the last character. The same credential succeeds in the next
    // call, so a mismatch does not use it up.
    EXPECT_EQ(post("app.user/credentials_resetpwd", {{"credentials", credentials}, {"newpassword", "New12345"}, {"repassword", "New1234"}}).status, 400);
    EXPECT_EQ(post("app.user/credentials_resetpwd", {{"credentials", credentials}, {"newpassword", "New12345"}, {"repassword", "New12345"}}).status, 200);
    EXPECT_EQ(post("app.user/userinfo", {}, token, "GET").status, 401);
    EXPECT_EQ(login("Demo1234!").status, 400);
    EXPECT_EQ(login("New12345").status, 200);
}

TEST_F(SimLoginRoutesTest, OutsideSignInsCreateOnFirstUseAndCheckTheirTokens) {
    const bvtest::SimAnswer first = post("app.user/google_auth", {{"id_token", "test-google-ann"}, {"device_uuid", "D"}, {"regcode", ""}, {"kind", "ios"}});
    EXPECT_EQ(first.field("is_new_user"), "1");
    // The same identity token as before: the second call must find the user the first one created,
    // not make another.
    const bvtest::SimAnswer again = post("app.user/google_auth", {{"id_token", "test-google-ann"}, {"device_uuid", "D"}, {"regcode", ""}, {"kind", "ios"}});
    EXPECT_EQ(again.field("is_new_user"), "0");
    EXPECT_FALSE(again.field("token").isEmpty());
    EXPECT_EQ(post("app.user/appleLogin", {{"code", "forged"}, {"regcode", ""}, {"device_uuid", "D"}}).status, 400);
    // The nonce sent along must match the one inside the token. Here the token ends in N1, so N2
    // is refused and N1 accepted.
    EXPECT_EQ(post("app.user/facebook_login2", {{"jwt", "test-facebook-bo.N1"}, {"nonce", "N2"}}).status, 400);
    EXPECT_EQ(post("app.user/facebook_login2", {{"jwt", "test-facebook-bo.N1"}, {"nonce", "N1"}}).status, 200);
    // Two-step verification also holds for an outside sign-in: the answer has a credential in
    // place of the token.
    const bvtest::SimAnswer twoStep = post("app.user/appleLogin", {{"code", "test-apple-2fa"}, {"regcode", ""}, {"device_uuid", "D"}});
    EXPECT_TRUE(twoStep.field("token").isEmpty());
    EXPECT_FALSE(twoStep.field("credentials").isEmpty());
    EXPECT_EQ(post("app.index/get_userip", {}).field("country"), "GB");
    const QJsonArray countries = post("app.index/get_region", {}, {}, "GET").response.toArray();
    // Also keeps the loop below from passing on an empty list.
    EXPECT_GE(countries.size(), 240);
    for (const QJsonValue& c : countries) EXPECT_TRUE(c["dialingCode"].toString().startsWith('+')) << qPrintable(c["countryCode"].toString());
}

// Every seeded user with a phone has a mobile number of the user's country, as the phone-number
// library reads it (the app's own check with it takes the number typed without its dialling code),
// and the broker finds the user by it.
TEST_F(SimLoginRoutesTest, EverySeededPhoneIsAValidMobileOfTheUsersCountry) {
    QFile file(QStringLiteral(":/sim/data/users.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray users = QJsonDocument::fromJson(file.readAll()).object().value("users").toArray();
    ASSERT_GE(users.size(), 16);
    const auto* util = i18n::phonenumbers::PhoneNumberUtil::GetInstance();
    int phones = 0;
    for (const QJsonValue& user : users) {
        const QString mobile = user["mobile"].toString(), country = user["country"].toString(), id = user["id"].toString();
        if (mobile.isEmpty()) continue;
        ++phones;
        // The file stores the dialling code and the number with a dash between them:
        // "44-7400123456" gives "44" and "7400123456", which the library reads as "+447400123456".
        // Without exactly two parts the indexing below would fail, hence the ASSERT.
        const QStringList parts = mobile.split('-');
        ASSERT_EQ(parts.size(), 2) << id.toStdString();
        i18n::phonenumbers::PhoneNumber number;
        ASSERT_EQ(util->Parse(("+" + parts[0] + parts[1]).toStdString(), country.toStdString(), &number), i18n::phonenumbers::PhoneNumberUtil::NO_PARSING_ERROR)
            << id.toStdString();
        EXPECT_TRUE(util->IsValidNumberForRegion(number, country.toStdString())) << id.toStdString() << ' ' << mobile.toStdString();
        const auto type = util->GetNumberType(number);
        // In some countries, such as the United States, the numbering plan does not tell mobiles
        // from fixed lines, and the library then answers FIXED_LINE_OR_MOBILE.
        EXPECT_TRUE(type == i18n::phonenumbers::PhoneNumberUtil::MOBILE || type == i18n::phonenumbers::PhoneNumberUtil::FIXED_LINE_OR_MOBILE)
            << id.toStdString() << ' ' << mobile.toStdString();
        EXPECT_TRUE(PhoneNumberParser::parse(parts[1], country).has_value()) << id.toStdString() << ' ' << mobile.toStdString();
        // The lookup reads the broker's state directly, not over HTTP, and takes the mobile in its
        // stored form with the dash.
        EXPECT_EQ(server->state().userIdForAccount({}, mobile), id) << mobile.toStdString();
    }
    // Users without a phone were skipped above, so this makes sure enough numbers were really
    // checked.
    EXPECT_GE(phones, 16);
}
