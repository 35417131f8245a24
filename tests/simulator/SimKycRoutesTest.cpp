// The simulator's identity verification: the case, the checked submission and the decision.
#include "simulator/SimServer.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

// Unlike a fixture with one signed-in user, this one passes the token with each call, because the
// tests sign in as different people.
class SimKycRoutesTest : public testing::Test {
protected:
    void SetUp() override {
        auto created = SimServer::create();
        ASSERT_TRUE(created.has_value()) << qPrintable(created.error());
        server = std::move(*created);
        auto url = server->start(0);
        ASSERT_TRUE(url.has_value());
        base = *url;
    }
    // response() suits answers that are objects. For one that is an array it gives an empty
    // object, so the withdrawal methods are read from the envelope directly.
    struct Answer {
        int status = 0;
        QJsonObject envelope;
        QJsonObject response() const { return envelope.value(QStringLiteral("response")).toObject(); }
    };
    // Without a token the header is sent empty; the calls that force a decision are made that way.
    Answer post(const QString& path, const QJsonObject& body = {}, const QByteArray& token = {}) {
        QNetworkRequest request(path.startsWith('/') ? base.resolved(QUrl(path)) : base.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("token", token);
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), QJsonDocument::fromJson(reply->readAll()).object()};
        reply->deleteLater();
        return answer;
    }
    QByteArray login(const QString& email) {
        const Answer answer = post(QStringLiteral("app.user/two_step_login"),
                                   {{"email", email}, {"mobile", ""}, {"password", "Demo1234!"}, {"device_uuid", "D1"}});
        return answer.response().value(QStringLiteral("token")).toString().toUtf8();
    }
    // Looks the user up in the server's state, since uploads and user records are addressed by
    // user id and not by token.
    QString userOf(const QByteArray& token) { return server->state().userIdForToken(QString::fromUtf8(token)).value_or(QString()); }
    // Stores the picture straight in the state, under the given owner. The owner matters: a
    // submission may use only pictures of its own user.
    QString upload(const QString& user) { return server->state().addUpload(user, "image/jpeg", "jpeg", QStringLiteral(".jpg")); }
    // A form that passes every check, so a test can spoil one field at a time. Each call makes
    // three new uploads for the user.
    QJsonObject submission(const QString& user) {
        return {{"family_name", "Silva"},  {"realname", "Ana"},          {"gender", "0"},
                {"birthday", "1990-05-06"}, {"country", "France"},        {"country_code", "FR"},
                {"current_address", "France"}, {"current_address_code", "FR"}, {"authType", "id"},
                {"idcard", "123456789"},    {"valid_time", "3000-01-01"}, {"frontphoto", upload(user)},
                {"backphoto", upload(user)}, {"facephoto", upload(user)}, {"confidence_level", 0}};
    }

    std::unique_ptr<SimServer> server;
    QUrl base;
    QNetworkAccessManager manager;
};

} // namespace

// Takes one case from no submission to approval. The status reads "3" before any form is sent, "0"
// while it waits and "1" once approved; the rejection test ends at "2".
TEST_F(SimKycRoutesTest, ASubmissionIsCheckedThenReviewedAndDecided) {
    const QByteArray token = login("newcomer@brisvale.example");
    ASSERT_FALSE(token.isEmpty());
    const QString user = userOf(token);
    EXPECT_EQ(post("app.user/get_auth_status", {}, token).response().value("status").toString(), "3");

    // Each entry spoils one field of a valid form. The birthday appears twice, once in the wrong
    // date format and once as a person of 17. That date is worked out from today, so the person
    // does not come of age as time passes.
    struct Fault {
        const char* key;
        QJsonValue value;
    } faults[] = {
        {"gender", "2"}, {"birthday", "06/05/1990"}, {"valid_time", "2001-01-01"}, {"authType", "student"},
        {"idcard", ""},  {"frontphoto", "https://elsewhere.example/a.jpg"},     {"facephoto", ""},
        {"birthday", QDate::currentDate().addYears(-17).toString("yyyy-MM-dd")},  // a minor opens no account
    };
    // A refused form must leave no case behind. The valid one sent after the loop shows this, as a
    // waiting case would answer it with 409.
    for (const Fault& f : faults) {
        QJsonObject body = submission(user);
        body[f.key] = f.value;
        EXPECT_EQ(post("app.user/realauth", body, token).status, 400) << f.key;
    }
    // Another user's upload is not this user's.
    QJsonObject borrowed = submission(user);
    // The picture exists, but it belongs to user 10086, so the refusal comes from the owner and
    // not from a bad address.
    borrowed["backphoto"] = upload("10086");
    EXPECT_EQ(post("app.user/realauth", borrowed, token).status, 400);

    ASSERT_EQ(post("app.user/realauth", submission(user), token).status, 200);
    const QJsonObject pending = post("app.user/get_auth_status", {}, token).response();
    EXPECT_EQ(pending.value("status").toString(), "0");
    EXPECT_EQ(pending.value("family_name").toString(), "Silva");
    // The document number does not come back as it was sent.
    EXPECT_NE(pending.value("idcard").toString(), "123456789");
    // While a case waits, a second form is a conflict, even though it is valid.
    EXPECT_EQ(post("app.user/realauth", submission(user), token).status, 409);

    // Sixty seconds on the simulator's clock decide it.
    QNetworkRequest clock(base.resolved(QUrl("/sim/clock")));
    // 61 seconds is one more than the wait, so the decision is due at the next status request
    // without any real delay.
    QNetworkReply* reply = manager.post(clock, QJsonDocument(QJsonObject{{"advance", 61}}).toJson());
    ASSERT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
    reply->deleteLater();
    EXPECT_EQ(post("app.user/get_auth_status", {}, token).response().value("status").toString(), "1");
    EXPECT_EQ(server->state().userRecord(user).value("isrealname").toVariant().toString(), "1");
    EXPECT_EQ(post("app.user/see_auth", {}, token).status, 200);
    // The approval makes the names the form sent the account holder's: the user record carries
    // them, and a bank account is opened in them, not in the nickname.
    EXPECT_EQ(server->state().userRecord(user).value("family_name").toString(), "Silva");
    // The form's "realname" is the given name and ends up as "last_name" in the record. The bank
    // account then joins both as "Ana Silva", given name first.
    EXPECT_EQ(server->state().userRecord(user).value("last_name").toString(), "Ana");
    // Takes the first kind, its first currency form and that form's first channel, so the check
    // depends on the order in which the server lists them.
    const QJsonObject bank = post("app.withdraw/get_withdraw_type2", {}, token).envelope["response"].toArray()[0].toObject();
    const QJsonObject local = bank["currency_forms"].toArray()[0].toObject()["channels"].toArray()[0].toObject();
    EXPECT_EQ(local["user_wallet"].toObject()["name"].toString(), "Ana Silva");
}

// The family name brings about the rejection: the decide call names just the user and says nothing
// of the outcome. It also settles the case at once, with no move of the clock.
TEST_F(SimKycRoutesTest, ARejectNameIsRejectedWithAReasonAndMayTryAgain) {
    const QByteArray token = login("newcomer@brisvale.example");
    const QString user = userOf(token);
    QJsonObject body = submission(user);
    body["family_name"] = "Rejectson";
    ASSERT_EQ(post("app.user/realauth", body, token).status, 200);
    // An unknown user gives 404 and leaves the waiting case alone, which the next call can still
    // decide.
    EXPECT_EQ(post("/sim/kyc/decide", {{"user", "nobody"}}).status, 404);
    ASSERT_EQ(post("/sim/kyc/decide", {{"user", user}}).status, 200);
    const QJsonObject decided = post("app.user/get_auth_status", {}, token).response();
    EXPECT_EQ(decided.value("status").toString(), "2");
    EXPECT_FALSE(decided.value("status_memo").toString().isEmpty());
    EXPECT_NE(server->state().userRecord(user).value("family_name").toString(), "Rejectson") << "a rejected name is no one's";
    // A rejected case does not block a new form, unlike a waiting one, which answers 409.
    EXPECT_EQ(post("app.user/realauth", submission(user), token).status, 200);
}

// No form is sent here, so both cases come from the data the server starts with: one waiting, one
// rejected with a reason. In both, the country and the country of residence differ, so a client
// that mixed up the two codes would show it.
TEST_F(SimKycRoutesTest, SeedsCarryAStoredCaseAndAResidenceAbroad) {
    const QJsonObject stored = post("app.user/get_auth_status", {}, login("storedcase@brisvale.example")).response();
    EXPECT_EQ(stored.value("status").toString(), "0");
    EXPECT_EQ(stored.value("country_code").toString(), "JO");
    EXPECT_EQ(stored.value("current_address_code").toString(), "GB");
    EXPECT_EQ(stored.value("family_name").toString(), "Haddad");
    const QJsonObject abroad = post("app.user/get_auth_status", {}, login("abroad@brisvale.example")).response();
    EXPECT_EQ(abroad.value("status").toString(), "2");
    EXPECT_EQ(abroad.value("country_code").toString(), "IT");
    EXPECT_EQ(abroad.value("current_address_code").toString(), "GB");
    EXPECT_FALSE(abroad.value("status_memo").toString().isEmpty());
}
