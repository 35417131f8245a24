// Identity verification in a window against the simulated broker, through the screens: an
// unverified user fills the form, photographs the identity card with the document camera, shows
// a face to the front camera (found by the face search on a picture source), and waits in review;
// the broker's decision arrives on the user stream and the review screen shows it.
#include "account/kyc/BVCameraViewController.h"
#include "account/kyc/BVDocumentPhotoViews.h"
#include "account/kyc/BVDocumentUploadViewController.h"
#include "account/kyc/BVDocumentValidityDateSelectView.h"
#include "account/kyc/BVKycFormRows.h"
#include "account/kyc/BVLiveDetectViewController.h"
#include "account/kyc/BVRealNameAuthenViewController.h"
#include "account/kyc/BVUnderReviewViewController.h"
#include "account/kyc/BVUserDateSelectView.h"
#include "account/kyc/BVVerificationStatusViewController.h"
#include "base/alert/BVAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/picker/BVDatePickerSheet.h"
#include "base/picker/BVUserVerifySelectView.h"
#include "base/picker/BVBaseTimeDatePickerView.h"
#include "base/picker/BVPickerWheelColumn.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/media/Camera.h"
#include "kit/media/FaceDetector.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "network/BVResponseRecords.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVSocketManager.h"
#include "socket/BVUserSocketManager.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the real screens, stores and sockets against a simulator in the same process. Screens reach
// their services through shared objects that outlive a test, so what SetUp writes into them
// TearDown has to take out again, or the next test would start with this one's user, addresses and
// route handlers.
class KycWindowEndToEnd : public testing::Test {
protected:
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server;
    std::unique_ptr<BVUserSocketManager> stream;
    std::unique_ptr<kit::Window> window;
    // Not owned here: the controller hangs on the tab bar under the window's root, so the pointer
    // must not be used once the window has been reset.
    kit::NavigationController* navigation = nullptr;
    QString userId;
    // Filled by the route handlers in SetUp, in the order the routes are opened.
    QStringList opened;
    QNetworkAccessManager manager;

    void SetUp() override {
        server = bvtest::startSimulator();
        ASSERT_TRUE(server);
        // The address has to be set before a screen or the stream is created, since they take it
        // from the shared manager.
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        userId = *server->state().userIdForAccount(QStringLiteral("newcomer@brisvale.example"), {});
        // The token of a real simulator session is stored as a login would leave it, and the user
        // record set next is the simulator's own, so both sides start from the same state.
        BVUserDefaults::set(server->state().startSession(userId), BVUserDefaultsKey::token);
        BVSessionStore::shared().userModel().accept(BVUserModel(sys::JSON(server->state().userRecord(userId))));
        BVIpInfoModel ip;
        ip.country = "FR";
        BVCountryStore::shared().ipInfo().accept(ip);
        BVCountryModel france;
        france.countryCode = "FR";
        france.countryName = "France";
        // With the caller's country "FR" and France in the list, the form fills both country rows
        // by itself, so the test has to enter just the names, the sex and the date.
        BVCountryStore::shared().countryList().accept({france});
        // Must come before connect() below, which needs to know where the stream is.
        setSocketAddress(BVSocketModel(sys::JSON(server->state().socketConfig())));
        stream = std::make_unique<BVUserSocketManager>(BVUserSocketManager::Services::live());
        stream->socketManager()->connect();
        for (const char* route : {"bv://account/deposit", "bv://account/user/real/name/verifi"})
            BVURLNavigator::shared().handle(QString::fromLatin1(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                // The handler notes the address and claims the route as handled, so a test can
                // check where a button leads without the target screen being built.
                opened << url.toString();
                return true;
            });
        // Grants the camera beforehand, so no permission question comes between the screens.
        kit::Camera::setAuthorizationStatus(kit::Camera::Authorization::authorized);
        window = std::make_unique<kit::Window>();
        // As in the app: the stack on the selected tab of the tab bar at the window's root, the
        // bar hidden as it is under the pushed verification steps.
        auto* start = new kit::ViewController;
        start->setHidesBottomBarWhenPushed(true);
        navigation = new kit::NavigationController(start);
        auto* tabs = new kit::TabBarController;
        tabs->setViewControllers({navigation});
        tabs->setSelectedIndex(0);
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
    }
    // The order follows who uses what: overlays go first, then the window with its screens, then
    // the stream, and after that the shared state they were reading.
    void TearDown() override {
        BVAlertView::hideAlert();
        BVProgressHUD::hide();
        window.reset();
        stream.reset();
        clearLoginSession();
        setSocketAddress(std::nullopt);
        // Drops the route handlers, which hold a pointer to this fixture and would otherwise be
        // left dangling.
        appNavigator().reset();
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        BVCountryStore::shared().countryList().accept({});
        // Objects released with deleteLater are destroyed when an event loop gets to them. None
        // runs after the test, so their deletion is carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The tap goes to the view's place in the window, so the layout must be up to date first.
    // Settling afterwards gives the reaction and its animation time to finish.
    void tapOn(kit::View* view) {
        ASSERT_TRUE(view);
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
        time.settle(400);
    }
    // Waits for a screen of the given type and then for its transition, so that taps do not land
    // while views still move. On a timeout the result is null and the failure is recorded without
    // ending the test, so callers assert on it.
    template <class Screen>
    Screen* waitForTop(int timeoutMs = 5000) {
        Screen* top = nullptr;
        EXPECT_TRUE(bvtest::waitUntil([&] { return (top = dynamic_cast<Screen*>(navigation->topViewController())) != nullptr; }, timeoutMs))
            << "a " << typeid(Screen).name() << " came on top";
        time.settle(600);
        window->layoutIfNeeded();
        return top;
    }
    QString state() const { return BVSessionStore::shared().userModel().value()->isRealName; }
    // Plays the broker's side over HTTP and returns the status code. If no answer comes, the
    // attribute is not set and the result is 0, which fails the callers' check for 200.
    int decide(const QJsonObject& body) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/sim/kyc/decide").arg(server->port())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return status;
    }
    // A front-camera picture that puts the portrait's face, as the face search finds it, in the
    // middle of the capture's target (front frames are mirrored on their way).
    QString facePicture(const QSizeF& viewSize, const QRectF& target) {
        const QImage portrait(QStringLiteral(BV_TEST_DATA "/kyc/astronaut_face.png"));
        kit::FaceDetector detector;
        const QList<QRectF> faces = detector.detect(portrait);
        // An empty path tells the caller that no face was found; the test asserts on it.
        if (faces.isEmpty()) return {};
        // The face search answers in fractions of the picture, so they are multiplied back into
        // pixels.
        const QRectF face(faces[0].x() * portrait.width(), faces[0].y() * portrait.height(), faces[0].width() * portrait.width(),
                          faces[0].height() * portrait.height());
        // Makes the face 0.6 times as wide as the shorter side of the target. With a target of 300
        // by 300 and a face 200 wide the scale is 180 / 200 = 0.9.
        const double scale = 0.6 * std::min(target.width(), target.height()) / face.width();
        QImage frame(viewSize.toSize(), QImage::Format_RGB32);
        frame.fill(QColor(128, 128, 128));
        QPainter painter(&frame);
        // Places the face on the opposite side so that mirroring brings it back. In a view 400
        // wide with the target's centre at 150 it is drawn at 250, and the mirrored frame shows it
        // at 150.
        const double centreX = viewSize.width() - target.center().x();
        // The whole portrait is shifted so that the centre of the face, not that of the picture,
        // lands on the wanted point.
        const QPointF origin(centreX - face.center().x() * scale, target.center().y() - face.center().y() * scale);
        painter.drawImage(QRectF(origin, QSizeF(portrait.width() * scale, portrait.height() * scale)), portrait);
        painter.end();
        const QString path = bvtest::dataFolder() + "/face-frame.png";
        frame.save(path);
        return path;
    }
};

QString cardPicture() {
    QImage card(640, 400, QImage::Format_RGB32);
    card.fill(QColor(70, 110, 200));
    const QString path = bvtest::dataFolder() + "/card.png";
    card.save(path);
    return path;
}

} // namespace

TEST_F(KycWindowEndToEnd, AnUnverifiedUserGoesThroughEveryStepAndTheApprovalLeadsToDeposit) {
    ASSERT_EQ(state(), "3");
    kit::Camera::setSource(kit::Camera::Position::back, cardPicture());
    // Where the face capture's target lies, measured once on its screen.
    auto* probe = new BVLiveDetectViewController;
    // No face is ever found on this screen, so it cannot take a photo and send a verification
    // while it is being measured.
    probe->detectFaces = [](const QImage&) { return QList<QRectF>(); };
    navigation->pushViewController(probe, false);
    time.settle(100);
    window->layoutIfNeeded();
    // The target's place is known only after the layout above, so the picture cannot be made
    // before the screen has been shown once.
    const QString face = facePicture(probe->view()->bounds().size(), probe->faceTargetRect());
    ASSERT_FALSE(face.isEmpty()) << "the face search finds the portrait";
    navigation->popViewController(false);
    kit::Camera::setSource(kit::Camera::Position::front, face);

    // The form.
    navigation->pushViewController(new BVRealNameAuthenViewController, false);
    auto* form = waitForTop<BVRealNameAuthenViewController>();
    ASSERT_TRUE(form);
    // Typing goes through the real line edit, so the text reaches the view model the way a user's
    // input does. The sex and date rows are set through their values instead, without opening
    // their sheets.
    QTest::keyClicks(form->familyNameEntryView()->textField()->lineEdit(), "Silva");
    QTest::keyClicks(form->realNameEntryView()->textField()->lineEdit(), "Ana");
    form->sexSelectView()->selectValue.accept(sys::localized("女"));
    form->dateSelectView()->selectValue.accept("1990-05-06");
    time.settle(100);
    ASSERT_TRUE(form->nextButton()->isEnabled());
    tapOn(form->nextButton());

    // The document step: number, validity "永久有效" from the wheel, both sides through the camera.
    auto* documents = waitForTop<BVDocumentUploadViewController>();
    ASSERT_TRUE(documents);
    QTest::keyClicks(documents->numberView()->textField()->lineEdit(), "FR1234567");
    tapOn(documents->dateSelectView());
    BVDatePickerSheet* picker = documents->dateSelectView()->openPicker();
    ASSERT_TRUE(picker);
    BVBaseTimeDatePickerView* wheels = picker->datePicker();
    // The first row of the year wheel is the permanent choice, not a year.
    bvtest::tapOn(window.get(), wheels->wheel(wheels->componentOf(BVBaseTimeDatePickerView::Field::Year))->rowLabel(0));
    time.settle(400);
    tapOn(picker->doneButton());
    EXPECT_EQ(documents->dateSelectView()->selectValue.value(), sys::localized("永久有效"));
    // The sheet lies over the photo slots, so a tap made before it has closed would not reach
    // them.
    ASSERT_TRUE(bvtest::waitUntil([&] { return documents->dateSelectView()->openPicker() == nullptr; })) << "the picker closes";
    time.settle(500);
    for (BVDocumentPhotoSlot* slot : {documents->idCardView()->frontView(), documents->idCardView()->versoView()}) {
        bvtest::tapOn(window.get(), slot);
        auto* camera = waitForTop<BVCameraViewController>();
        ASSERT_TRUE(camera);
        // The first frame may not have arrived when the screen appears, so the shutter is tapped
        // again until a shot is shown.
        ASSERT_TRUE(bvtest::waitUntil([&] {
            time.settle(70);
            tapOn(camera->takeButton());
            return camera->showsShot();
        }));
        tapOn(camera->overButton());
        // It must be the same screen object and not a new one, since it holds the number, the
        // validity and the first side's photo.
        ASSERT_EQ(waitForTop<BVDocumentUploadViewController>(), documents);
    }
    ASSERT_TRUE(documents->nextButton()->isEnabled());
    tapOn(documents->nextButton());

    // The face: three good frames in a row take the photo; the verification goes to the broker.
    ASSERT_TRUE(waitForTop<BVLiveDetectViewController>());
    // From here nothing is tapped: the frames, the face search, the upload and the request run by
    // themselves, so this wait is longer than the usual five seconds.
    auto* review = waitForTop<BVUnderReviewViewController>(15000);
    ASSERT_TRUE(review) << "the face capture sent the verification";
    // Frames may keep coming after the photo is taken, but they must not lead to a second
    // verification.
    EXPECT_EQ(server->requestCount("app.user/realauth"), 1);
    EXPECT_EQ(server->state().userRecord(userId).value("isrealname").toString(), "0");
    const QJsonObject kept = server->state().kycBook().find(userId)->fields;
    EXPECT_EQ(kept.value("family_name").toString(), "Silva");
    EXPECT_EQ(kept.value("card_type").toString(), "id");
    // The permanent choice from the wheel has reached the broker as a date.
    EXPECT_EQ(kept.value("valid_time").toString(), "3000-01-01");
    // The simulator's record was checked above; this is the app's own copy, which the submission
    // sets to "0" as well.
    EXPECT_EQ(state(), "0");
    EXPECT_TRUE(bvtest::waitUntil([&] { return !review->states().reviewingView->isHidden(); }));

    // The broker approves; the user stream's "realauth" turns the review into success.
    ASSERT_EQ(decide({{"user", userId}, {"status", "1"}}), 200);
    // No screen asks for the state here. The wait lets the event loop run until the message on the
    // stream has changed the user record.
    ASSERT_TRUE(bvtest::waitUntil([&] { return state() == "1"; })) << "the decision came on the user stream";
    time.settle(300);
    EXPECT_FALSE(review->states().succeedView->isHidden());
    EXPECT_TRUE(review->states().reviewingView->isHidden());
    tapOn(review->states().succeedView->mainButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return opened.contains("bv://account/deposit"); }));
}

TEST_F(KycWindowEndToEnd, ARejectionArrivesOnTheStreamWithItsReasonAndLeadsBackToTheForm) {
    // The case is put straight into the simulator's book, which skips the form and the cameras.
    // The user's state is then set to "0" on the simulator and in the app, so that both agree that
    // a review is running.
    server->state().kycBook().accept(userId, QJsonObject{{"family_name", "Rejectson"}, {"realname", "Ana"}}, 0);
    server->state().setUserValue(userId, "isrealname", "0");
    BVUserModel user = *BVSessionStore::shared().userModel().value();
    user.isRealName = "0";
    BVSessionStore::shared().userModel().accept(user);
    navigation->pushViewController(new BVVerificationStatusViewController, false);
    auto* status = waitForTop<BVVerificationStatusViewController>();
    ASSERT_TRUE(status);
    // The decision is sent after the loaded case is on screen, so the rejection arrives as a
    // change from "0" to "2" on an open screen.
    EXPECT_TRUE(bvtest::waitUntil([&] { return !status->states().reviewingView->isHidden(); })) << "the loaded case is in review";
    // Without a "status" in the body the simulator rejects the case and gives a reason of its own,
    // which is read back below and not written into the test.
    ASSERT_EQ(decide({{"user", userId}}), 200);
    ASSERT_TRUE(bvtest::waitUntil([&] { return state() == "2"; }));
    const QString memo = server->state().kycBook().find(userId)->memo;
    ASSERT_FALSE(memo.isEmpty());
    // The stream brings the new state, while the reason is loaded by a request that follows, so
    // the label gets its text later than the state changes.
    ASSERT_TRUE(bvtest::waitUntil([&] { return status->states().failedView->tipsLabel()->text() == memo; }));
    EXPECT_FALSE(status->states().failedView->isHidden());
    tapOn(status->states().failedView->mainButton()); // "重新认证"
    // Comparing the whole list shows that this route was opened once and no other.
    EXPECT_EQ(opened, QStringList{"bv://account/user/real/name/verifi"});
}
