// Identity verification through its view models against the simulated broker on the loopback
// interface: the document photos and the face go up as real uploads, the verification is checked
// there, and the broker's decision reaches the status.
#include "account/kyc/BVDocumentUploadViewModel.h"
#include "account/kyc/BVLiveDetectViewModel.h"
#include "account/kyc/BVVerificationStatusViewModel.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVBaseURLManager.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "simulator/SimServer.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A flat colour is enough here because the tests hand the image straight to the view models'
// inputs, with no camera or face search in between.
QImage photo(QColor color) {
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Each test gets its own simulator, while the base URLs, the stored token and the session's user
// model are process-wide. SetUp points all three at that simulator and TearDown resets them, so a
// later test does not start with this one's user.
class KycEndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        server = bvtest::startSimulator();
        // A fatal failure here ends SetUp before the null server is used; googletest then skips
        // the test body but still runs TearDown.
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        userId = *server->state().userIdForAccount(QStringLiteral("newcomer@brisvale.example"), {});
        BVUserDefaults::set(server->state().startSession(userId), BVUserDefaultsKey::token);
        BVUserModel user;
        user.userId = userId;
        // The test below walks this state from "3", not yet submitted, to "0", under review, and
        // on to "1", approved; a rejection is "2".
        user.isRealName = "3";
        BVSessionStore::shared().userModel().accept(user);
    }
    void TearDown() override {
        // The subscriptions go first: their callbacks hold references to locals of the finished
        // test body, and the reset of the user model below could otherwise still call them.
        bag = rx::DisposeBag();
        BVSessionStore::shared().userModel().accept(std::nullopt);
        BVUserDefaults::set(QString(""), BVUserDefaultsKey::token);
        BVBaseURLManager::shared().setBaseURLs({});
    }
    // Valid only while a user is set, which holds between SetUp and TearDown.
    QString userState() const { return BVSessionStore::shared().userModel().value()->isRealName; }

    std::unique_ptr<SimServer> server;
    QString userId;
    rx::DisposeBag bag;
};

} // namespace

TEST_F(KycEndToEndTest, AnUnverifiedUserSubmitsAndTheBrokersApprovalReachesTheStatus) {
    // Sex "0" is the code the registration form gives for "女".
    const BVRealSubmitModel form{"France", "FR", "France", "FR", "Silva", "Ana", "0", "1990-05-06", "", ""};

    // The document step: both sides of the identity card go up on "下一步".
    auto documents = std::make_shared<BVDocumentUploadViewModel>(BVKycServices::live());
    rx::PublishSubject<rx::Unit> next;
    // Relays replay their value on subscription, so both photos are already in place when the
    // single "next" arrives.
    rx::BehaviorRelay<std::optional<QImage>> front{photo(Qt::red)}, back{photo(Qt::blue)};
    const auto out = documents->transform({rx::just(std::optional<BVRealSubmitModel>(form)), rx::never<QString>(), rx::just(QString("FR1234567")),
                                           rx::just(QString("2032-06-30")), front.asObservable(), back.asObservable(),
                                           rx::just(std::optional<QImage>()), rx::just(std::optional<QImage>()), rx::just(std::optional<QImage>()),
                                           next.asObservable()});
    std::optional<BVDocumentUploadViewModel::Submission> submission;
    // A publish subject replays nothing, so the subscription has to stand before the event below
    // is sent.
    bag.insert(out.submitCompleted.subscribe([&](const BVDocumentUploadViewModel::Submission& s) { submission = s; }));
    next.onNext({});
    ASSERT_TRUE(bvtest::waitUntil([&] { return submission.has_value(); }));
    // Element 1 of the submission is the document with its uploaded photo addresses; element 2 is
    // passed on to the face step as it came.
    const BVRealAuthSubmitModel document = std::get<1>(*submission);
    EXPECT_TRUE(server->state().isUploadOf(*document.frontphoto, userId));
    EXPECT_TRUE(server->state().isUploadOf(*document.backphoto, userId));

    // The face step sends the verification; the broker takes it for review.
    auto face = std::make_shared<BVLiveDetectViewModel>(BVLiveDetectViewModel::Services::live());
    rx::PublishSubject<QImage> faces;
    const auto liveOut = face->transform({faces.asObservable(), rx::just(form), rx::just(document), rx::just(std::get<2>(*submission))});
    bool submitted = false;
    bag.insert(liveOut.submitSuccess.subscribe([&](const rx::Unit&) { submitted = true; }));
    faces.onNext(photo(Qt::gray));
    ASSERT_TRUE(bvtest::waitUntil([&] { return submitted; }));
    // This reads the local session store, the next line the broker's own record; both must have
    // moved from "3" to "0".
    EXPECT_EQ(userState(), "0");
    EXPECT_EQ(server->state().userRecord(userId).value("isrealname").toString(), "0");

    // The after-submission state follows the user record; the broker approves.
    auto review = std::make_shared<BVUnderReviewViewModel>(BVUnderReviewViewModel::Services::live());
    const auto reviewOut = review->transform();
    QString shownState;
    bag.insert(reviewOut.state.subscribe([&](const QString& s) { shownState = s; }));
    // There is no wait here, so the state has to arrive during the subscription itself.
    EXPECT_EQ(shownState, "0");
    // The decision changes only the broker's side; the session store stays at "0" until the status
    // view model below loads the case.
    ASSERT_TRUE(server->state().kycBook().decide(userId));
    // What the user stream's "realauth" does: the status screen loads the case and writes the state.
    auto status = std::make_shared<BVVerificationStatusViewModel>(BVVerificationStatusViewModel::Services::live());
    rx::PublishSubject<rx::Unit> getData;
    const auto statusOut = status->transform({getData.asObservable()});
    QString decided;
    bag.insert(statusOut.stateModel.subscribe([&](const BVRealStatusModel& r) { decided = r.status; }));
    getData.onNext({});
    ASSERT_TRUE(bvtest::waitUntil([&] { return decided == "1"; }));
    EXPECT_EQ(userState(), "1");
    // The review model was not asked again: it shows "1" because it follows the session store the
    // status model wrote to.
    EXPECT_EQ(shownState, "1");
    EXPECT_EQ(server->state().userRecord(userId).value("auth_seen").toString(), "1");
}

TEST_F(KycEndToEndTest, ARejectedCaseShowsItsReason) {
    QJsonObject body;
    auto review = std::make_shared<BVUnderReviewViewModel>(BVUnderReviewViewModel::Services::live());
    const auto reviewOut = review->transform();
    QString reason;
    bag.insert(reviewOut.failReason.subscribe([&](const QString& r) { reason = r; }));
    // A case under review whose name the broker rejects.
    server->state().kycBook().accept(userId, QJsonObject{{"family_name", "Rejectson"}, {"realname", "Ana"}}, 0);
    // The case was put into the book directly, so the record gets by hand the "0" that a real
    // submission leaves.
    server->state().setUserValue(userId, "isrealname", "0");
    ASSERT_TRUE(server->state().kycBook().decide(userId));
    BVUserModel user = *BVSessionStore::shared().userModel().value();
    // The local user still says "3" at this point; accepting a copy with "2" plays the part of a
    // reloaded record and makes the review model fetch the reason.
    user.isRealName = "2";
    BVSessionStore::shared().userModel().accept(user);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !reason.isEmpty(); }));
    // Comparing with the book's memo keeps the test independent of the wording.
    EXPECT_EQ(reason, server->state().kycBook().find(userId)->memo);
}
