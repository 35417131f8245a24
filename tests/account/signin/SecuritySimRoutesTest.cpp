// The simulated broker's security-centre rules over HTTP: credentials by password and by code,
// bindings, password changes, two-step verification, login devices and closing the account.
#include "support/SimulatorCallTest.h"

namespace {

// Drives the simulated broker through its HTTP routes and reads the server's state directly where
// the answer alone is not enough. Tests start a session for a known user without signing in,
// obtain a credential by password or by a code taken from the outbox, and spend it on the
// protected call. Status codes show what was refused, while the user's record shows what was
// really stored.
class SecuritySimRoutesTest : public bvtest::SimulatorCallTest {
protected:
    // The loop does not stop at the first match, so the last entry for this account and event wins
    // when several were sent. The result is empty when there is none.
    QString codeFor(const QString& account, const QString& event) {
        QString code;
        for (const QJsonValue& v : outbox())
            if (v["to"].toString() == account && v["event"].toString() == event) code = v["code"].toString();
        return code;
    }
    // Each call starts a session, so calling it twice for one user stands for two signed-in
    // devices.
    QString tokenOf(const char* userId) { return server->state().startSession(QString::fromLatin1(userId)); }
    QJsonObject user(const char* userId) { return server->state().userRecord(QString::fromLatin1(userId)); }
    // Returns an empty string when the request is refused, which tests use as the sign of refusal.
    QString passwordCredential(const QString& token, const char* scene, const char* password) {
        return post("app.user/get_credentials", {{"scene", scene}, {"password", password}}, token).field("credentials");
    }
    // Sends the code of the event to the contact and binds it.
    int bind(const QString& token, const char* channel, const QString& account, const char* event, const QString& credential) {
        // The channel serves twice: it selects the SMS or e-mail routes, and it is the name of the
        // field that carries the contact.
        const bool mobile = QLatin1String(channel) == QLatin1String("mobile");
        const int sent = post(mobile ? "app.sms/send" : "app.ems/send", {{channel, account}, {"event", event}}, token).status;
        // A refused send ends the binding, so the returned status may come from either request. A
        // test expecting a refusal does not learn which of the two gave it.
        if (sent != 200) return sent;
        return post(mobile ? "app.user/bind_mobile" : "app.user/bind_email",
                    {{channel, account}, {"captcha", codeFor(account, QLatin1String(event))}, {"credentials", credential}}, token)
            .status;
    }
};

} // namespace

TEST_F(SecuritySimRoutesTest, AnAccountWithoutContactBindsAPhoneWithoutCredentialAndItSignsIn) {
    const QString token = tokenOf("10147");
    // The empty credential is accepted because this user has no contact yet that could prove who
    // they are.
    EXPECT_EQ(bind(token, "mobile", "44-7700900999", "bind_mobile", {}), 200);
    EXPECT_EQ(user("10147").value("mobile").toString(), "44-7700900999");
    // The lookup is by phone, with the e-mail left empty, and shows that the new number now leads
    // to this account at sign-in.
    EXPECT_EQ(server->state().userIdForAccount({}, "44-7700900999"), QStringLiteral("10147"));
    // Now that a contact is bound, the next binding needs a credential; another account's number is refused.
    EXPECT_EQ(post("app.user/bind_email", {{"email", "x@y.example"}, {"captcha", "123456"}, {"credentials", ""}}, token).status, 400);
    EXPECT_EQ(post("app.sms/send", {{"mobile", "44-7400123456"}, {"event", "changemobile"}}, token).status, 400);
    // The events of a signed-in user need the session; other events stay refused.
    EXPECT_EQ(post("app.sms/send", {{"mobile", "44-7700900998"}, {"event", "bind_mobile"}}).status, 401);
    EXPECT_EQ(post("app.sms/send", {{"mobile", "44-7700900998"}, {"event", "unknown"}}, token).status, 400);
}

TEST_F(SecuritySimRoutesTest, APhoneOnlyUserWithoutPasswordSetsOneThenBindsAnEmail) {
    const QString token = tokenOf("10146");
    // Having no password does not make an empty one correct: no credential is given for it.
    EXPECT_TRUE(passwordCredential(token, "bind_email", "").isEmpty());
    // The two entries differ in their last character, and the refusal must leave the account
    // without a password, or the next call could not succeed.
    EXPECT_EQ(post("app.user/change_emptypwd", {{"password", "abc123"}, {"repassword", "abc124"}}, token).status, 400);
    EXPECT_EQ(post("app.user/change_emptypwd", {{"password", "abc123"}, {"repassword", "abc123"}}, token).status, 200);
    EXPECT_EQ(user("10146").value("empty_password").toString(), "0");
    // The same request fails the second time, because this route serves accounts with no password
    // and the user now has one.
    EXPECT_EQ(post("app.user/change_emptypwd", {{"password", "abc123"}, {"repassword", "abc123"}}, token).status, 400);
    const QString credential = passwordCredential(token, "bind_email", "abc123");
    ASSERT_FALSE(credential.isEmpty());
    // The credential is for its scene and is used once.
    EXPECT_EQ(bind(token, "mobile", "44-7700900997", "changemobile", credential), 400);
    EXPECT_EQ(bind(token, "email", "priya@x.example", "bind_email", credential), 200);
    EXPECT_EQ(user("10146").value("email").toString(), "priya@x.example");
    EXPECT_EQ(post("app.user/bind_email", {{"email", "p2@x.example"}, {"captcha", "1"}, {"credentials", credential}}, token).status, 400);
}

TEST_F(SecuritySimRoutesTest, AnEmailIsChangedAndWrongPasswordsLockTheCheck) {
    const QString token = tokenOf("10086");
    // The scene stays bind_email although the code's event is changeemail: one scene covers adding
    // an address and replacing it.
    const QString credential = passwordCredential(token, "bind_email", "Demo1234!");
    ASSERT_FALSE(credential.isEmpty());
    EXPECT_EQ(bind(token, "email", "demo.new@x.example", "changeemail", credential), 200);
    EXPECT_EQ(user("10086").value("email").toString(), "demo.new@x.example");

    // Five wrong attempts are each answered with 400. The sixth carries the right password and
    // still gets 429, so the lock is checked before the password.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(post("app.user/get_credentials", {{"scene", "edit_pwd"}, {"password", "wrong1"}}, token).status, 400) << i;
    EXPECT_EQ(post("app.user/get_credentials", {{"scene", "edit_pwd"}, {"password", "Demo1234!"}}, token).status, 429);
    // Asked as another user, who is not locked; the 400 is for a scene that gives out no
    // credentials.
    EXPECT_EQ(post("app.user/get_credentials", {{"scene", "login"}, {"password", "Demo1234!"}}, tokenOf("10101")).status, 400);
}

TEST_F(SecuritySimRoutesTest, AChangedPasswordSignsOutEveryDeviceAndTheOldOneIsRefused) {
    // Two sessions of the same user, so that the change made through one can be seen to end the
    // other as well.
    const QString token = tokenOf("10086"), other = tokenOf("10086");
    const QString credential = passwordCredential(token, "edit_pwd", "Demo1234!");
    // The password is refused for its form and the credential survives, because the next line uses
    // it again and succeeds.
    EXPECT_EQ(post("app.user/credentials_editpwd", {{"credentials", credential}, {"password", "short"}, {"repassword", "short"}}, token).status, 400);
    EXPECT_EQ(post("app.user/credentials_editpwd", {{"credentials", credential}, {"password", "New12345"}, {"repassword", "New12345"}}, token).status, 200);
    EXPECT_EQ(post("app.user/userinfo", {}, token, "GET").status, 401);
    EXPECT_EQ(post("app.user/userinfo", {}, other, "GET").status, 401);
    // The two sign-ins differ in nothing but the password, so their different results can come
    // from that alone.
    const QJsonObject login{{"email", "demo@brisvale.example"}, {"mobile", ""}, {"device_uuid", "d1"}};
    QJsonObject old = login, fresh = login;
    old.insert("password", "Demo1234!");
    fresh.insert("password", "New12345");
    EXPECT_EQ(post("app.user/two_step_login", old).status, 400);
    EXPECT_FALSE(post("app.user/two_step_login", fresh).field("token").isEmpty());
}

TEST_F(SecuritySimRoutesTest, SmsTwoStepTurnsOnAsksAtSignInAndTurnsOffWithTheBoundPhonesCode) {
    const QString token = tokenOf("10101");
    // Turning it on needs no credential; turning it off does, as shown further down.
    EXPECT_EQ(post("app.user/set_two_step_verify", {{"method", "mobile"}, {"type", "1"}, {"credentials", ""}}, token).status, 200);
    // One method at a time: e-mail is refused while SMS is on.
    EXPECT_EQ(post("app.user/set_two_step_verify", {{"method", "email"}, {"type", "1"}, {"credentials", ""}}, token).status, 400);
    const bvtest::SimAnswer signIn = post("app.user/two_step_login", {{"email", "verified@brisvale.example"}, {"mobile", ""},
                                                           {"password", "Demo1234!"}, {"device_uuid", "d"}});
    // The password is right, yet no token is given. The answer names the method instead, which
    // tells the client to ask for a second step.
    EXPECT_TRUE(signIn.field("token").isEmpty());
    EXPECT_EQ(signIn.field("two_step_verify"), "mobile");

    // The code goes to the bound phone whatever the request names.
    EXPECT_EQ(post("app.sms/send", {{"mobile", "44-1"}, {"event", "close_two_step_verify"}}, token).status, 200);
    const QString code = codeFor("44-7400123101", "close_two_step_verify");
    ASSERT_FALSE(code.isEmpty());
    // Here the credential is earned with the code in place of a password, and the method says
    // which channel the code came through.
    const QString credential =
        post("app.user/get_credentials", {{"scene", "close_two_step_verify"}, {"captcha", code}, {"method", "mobile"}}, token).field("credentials");
    ASSERT_FALSE(credential.isEmpty());
    // The refused attempt must leave two-step verification on and the real credential unspent, as
    // the next call relies on both.
    EXPECT_EQ(post("app.user/set_two_step_verify", {{"method", "mobile"}, {"type", "0"}, {"credentials", "forged"}}, token).status, 400);
    EXPECT_EQ(post("app.user/set_two_step_verify", {{"method", "mobile"}, {"type", "0"}, {"credentials", credential}}, token).status, 200);
    // An empty string in the record means that no method is on.
    EXPECT_EQ(user("10101").value("two_step_verify").toString(), "");
}

TEST_F(SecuritySimRoutesTest, LoginDevicesKeepTheNewestTwenty) {
    const QString token = tokenOf("10086");
    // Two more than the limit are added. With 22 entries and 20 kept, Phone 1 and Phone 2 drop
    // out, and the list runs from Phone 22 down to Phone 3.
    for (int i = 1; i <= 22; ++i)
        post("app.member/add_login_device", {{"deviceCat", "ios"}, {"deviceType", "1"}, {"deviceName", QStringLiteral("Phone %1").arg(i)},
                                             {"code", "GB"}, {"ip", "192.168.1.20"}, {"device_uuid", "u"}}, token);
    const QJsonArray list = post("app.member/login_device", {}, token).response.toArray();
    ASSERT_EQ(list.size(), 20);
    EXPECT_EQ(list.first()["device_name"].toString(), "Phone 22");
    EXPECT_EQ(list.last()["device_name"].toString(), "Phone 3");
    // The request sent just the code GB; the name in the answer is filled in by the server.
    EXPECT_EQ(list.first()["country_name"].toString(), "United Kingdom");
    // Another user's list stays empty, so the entries are kept per account.
    EXPECT_EQ(post("app.member/login_device", {}, tokenOf("10101")).response.toArray().size(), 0);
}

TEST_F(SecuritySimRoutesTest, ClosingIsRefusedWithRealPositionsAndAcceptedWithout) {
    EXPECT_EQ(post("app.user/apply_shutdown", {{"reason", "moving"}}, tokenOf("10101")).status, 400);
    // A refused request must leave the record as it was, so the status is read as well as the
    // answer.
    EXPECT_EQ(user("10101").value("status").toString(), "1");
    EXPECT_EQ(post("app.user/apply_shutdown", {{"reason", "moving"}}, tokenOf("10147")).status, 200);
    // Acceptance changes the status in the record at once, within the same request.
    EXPECT_EQ(user("10147").value("status").toString(), "shutdown");
}
