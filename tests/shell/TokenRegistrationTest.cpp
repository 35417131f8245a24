// The cloud-messaging token registration the launch installs: each token handed to the outside
// services store goes to the server with the push registration id and the interface language.
#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "network/ApiTestFixture.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shell/services/BVAppDelegate.h"
#include "support/FakeRequests.h"
#include "sys/BVOutsideServices.h"

#include <gtest/gtest.h>

namespace {

const QString kAdded = QStringLiteral("FCM Token 添加成功");
const QString kPath = QStringLiteral("app.message/add_fcm_token");

TEST(TokenRegistration, EachTokenIsSentWithTheRegistrationIdAndLanguageAndOnlyTheNewestAnswerCounts) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("de"));
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->hold(BVCase::addFCMToken);
    BVOutsideServicesStore outside;
    BVAppDelegate::installTokenRegistration(outside, requests);
    const QtMessages messages;

    outside.fcmTokenSubject().onNext(QStringLiteral("tok-1"));
    outside.fcmTokenSubject().onNext(QStringLiteral("tok-2"));
    const QString registration = BVOutsideServices::shared().pushRegistrationID();
    ASSERT_FALSE(registration.isEmpty());
    ASSERT_EQ(requests->count(BVCase::addFCMToken), 2) << "the second goes out before the first has answered";
    const QJsonObject expected{{"type", "ios"}, {"fcm_token", "tok-2"}, {"jpush_id", registration}, {"lang", "de"}};
    EXPECT_EQ(requests->lastBody(BVCase::addFCMToken), expected);
    EXPECT_EQ(requests->sent.first().body()->value("fcm_token").toString(), "tok-1");

    // Both held requests answer now: the first was abandoned, so only the second is counted.
    requests->release(BVCase::addFCMToken, QJsonValue());
    EXPECT_EQ(messages.lines().count(kAdded), 1);

    requests->fail(BVCase::addFCMToken);
    outside.fcmTokenSubject().onNext(QStringLiteral("tok-3"));
    EXPECT_EQ(requests->count(BVCase::addFCMToken), 3);
    EXPECT_EQ(messages.lines().count(kAdded), 1) << "a failure is dropped";
}

// Against the simulator, through the app's request manager.
class TokenRegistrationApiTest : public ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        BVAppDelegate::installTokenRegistration(outside, BVRequestService::app());
    }
    // Hands the store a token and waits until the manager has read the server's answer to it (the
    // request log has a line naming the endpoint for each answer).
    void hand(const QString& token) {
        const auto answers = [this] { return log.filter(QStringLiteral("addFCMToken(")).size(); };
        const qsizetype before = answers();
        outside.fcmTokenSubject().onNext(token);
        EXPECT_TRUE(bvtest::waitUntil([&] { return answers() > before; }));
    }

    BVOutsideServicesStore outside;
};

TEST_F(TokenRegistrationApiTest, SignedOutOrInATokenIsAddedAndAFailureIsDroppedAfterTheManagersNotice) {
    const QtMessages messages;
    hand(QStringLiteral("tok-out-secret"));
    EXPECT_EQ(messages.lines().count(kAdded), 1);
    EXPECT_EQ(loginOpens, 0) << "a signed-out device is not sent to the login";
    EXPECT_TRUE(takeToasts().isEmpty());

    signIn(demoToken());
    hand(QStringLiteral("tok-in-secret"));
    EXPECT_EQ(messages.lines().count(kAdded), 2);

    fault(*primary, kPath, 500);
    hand(QStringLiteral("tok-failed-secret"));
    EXPECT_EQ(messages.lines().count(kAdded), 2);
    EXPECT_EQ(takeToasts().size(), 1) << "the request manager's own notice";
    hand(QStringLiteral("tok-next-secret"));
    EXPECT_EQ(messages.lines().count(kAdded), 3) << "the next token registers again";

    // The request log masks the token; the success line does not carry it.
    for (const QString& line : log + messages.lines()) EXPECT_FALSE(line.contains(QStringLiteral("secret"))) << line.toStdString();
}

} // namespace
