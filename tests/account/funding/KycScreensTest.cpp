// The identity verification screens in a window, with the request service and the uploads in
// memory, the cameras fed by pictures and time virtual.
#include "KycScreensFixture.h"
#include "account/kyc/BVDocumentUploadViewModel.h"
#include "account/kyc/BVLiveDetectViewModel.h"
#include "support/Taps.h"


TEST_F(KycScreensTest, FaceCaptureTakesThePhotoOnTheThirdGoodFrameAndShowsTheReview) {
    kit::Camera::setSource(kit::Camera::Position::front, [] {
        const QString path = bvtest::dataFolder() + "/front.png";
        picture(Qt::darkGray).save(path);
        return path;
    }());
    auto* screen = new BVLiveDetectViewController;
    screen->setViewModel(std::make_shared<BVLiveDetectViewModel>(BVLiveDetectViewModel::Services{kyc, BVSessionStore::shared().userModel()}));
    screen->submitModel = sampleForm();
    screen->authModel = BVRealAuthSubmitModel("id", "I-1", "3000-01-01", "http://127.0.0.1/uploads/7/a.jpg", QString("http://127.0.0.1/uploads/7/b.jpg"));
    screen->idImage = picture(Qt::red, {4, 4});
    screen->frameQueue = clock;
    // Faces as the search would find them: in the hole, then once off to the side.
    QList<QRectF> faces;
    screen->detectFaces = [&faces](const QImage&) { return faces; };
    navigation->pushViewController(screen, false);
    run();
    // The live picture lies lowest: the navigation bar (title and back button) is drawn over it.
    const auto layers = screen->view()->subviews();
    ASSERT_FALSE(layers.empty());
    EXPECT_TRUE(qobject_cast<kit::ImageView*>(layers.front())) << "the picture is the lowest view";
    EXPECT_NE(std::find(layers.begin(), layers.end(), screen->xNavBar()), layers.begin());
    const QRectF target = screen->faceTargetRect();
    const QRectF inHole(target.center().x() - 60, target.center().y() - 60, 120, 120);
    const auto normalised = [](const QRectF& r) { return QRectF(r.x() / 375, r.y() / 812, r.width() / 375, r.height() / 812); };
    faces = {normalised(inHole)};
    frames(2);
    faces = {normalised(inHole.translated(100, 0))};
    frames(1); // a bad one starts again
    faces = {normalised(inHole)};
    frames(2);
    EXPECT_TRUE(uploaded.isEmpty());
    frames(1);
    ASSERT_EQ(uploaded.size(), 1);
    EXPECT_EQ(requests->count(BVCase::realauth), 1);
    EXPECT_EQ(requests->lastBody(BVCase::realauth)["facephoto"].toString(), "http://127.0.0.1/uploads/7/1.jpg");
    EXPECT_EQ(userState(), "0");
    run();
    auto* review = dynamic_cast<BVUnderReviewViewController*>(top());
    ASSERT_TRUE(review);
    EXPECT_FALSE(review->states().reviewingView->isHidden());
    EXPECT_TRUE(review->states().succeedView->isHidden());
}

TEST_F(KycScreensTest, FaceCaptureTimesOutAfterFifteenSecondsAndRetries) {
    auto* screen = new BVLiveDetectViewController;
    screen->setViewModel(std::make_shared<BVLiveDetectViewModel>(BVLiveDetectViewModel::Services{kyc, BVSessionStore::shared().userModel()}));
    screen->frameQueue = clock;
    screen->detectFaces = [](const QImage&) { return QList<QRectF>(); };
    navigation->pushViewController(screen, false);
    run(14000);
    EXPECT_FALSE(screen->presentedViewController());
    run(1500);
    auto* alert = dynamic_cast<kit::AlertController*>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_TRUE(screen->isDetectionPaused());
    alert->performAction(0); // "重试"
    run();
    EXPECT_FALSE(screen->isDetectionPaused());
    run(15500);
    ASSERT_TRUE(screen->presentedViewController());
    dynamic_cast<kit::AlertController*>(screen->presentedViewController())->performAction(1); // "取消"
    run();
    EXPECT_EQ(top(), root);
}

// A failed upload or a refused submission is never sent again by itself: the camera stays stopped
// under "请重试" until the user taps "重试" (one new attempt) or "取消" (back to the documents).
TEST_F(KycScreensTest, AFailedOrRefusedSubmissionWaitsForTheUserToTryAgain) {
    kit::Camera::setSource(kit::Camera::Position::front, [] {
        const QString path = bvtest::dataFolder() + "/front.png";
        picture(Qt::darkGray).save(path);
        return path;
    }());
    struct Case { const char* what; bool uploadHasAddress; int realauthSent; };
    for (const Case& c : {Case{"an upload without an address", false, 0}, Case{"a submission refused as already sent", true, 1}}) {
        requests = std::make_shared<bvtest::FakeRequests>();
        requests->fail(BVCase::realauth, rx::Error{QStringLiteral("test"), 409, QStringLiteral("already under review"), {}});
        kyc.requests = requests;
        int uploads = 0;
        kyc.uploadImage = [&uploads, c](const QImage&) {
            ++uploads;
            return rx::Single<sys::JSON>::just(c.uploadHasAddress ? QJsonObject{{"url", "http://127.0.0.1/uploads/7/f.jpg"}} : QJsonObject{});
        };
        auto* screen = new BVLiveDetectViewController;
        screen->setViewModel(std::make_shared<BVLiveDetectViewModel>(BVLiveDetectViewModel::Services{kyc, BVSessionStore::shared().userModel()}));
        screen->submitModel = sampleForm();
        screen->authModel = BVRealAuthSubmitModel("car", "C-1", "2031-01-01", "http://127.0.0.1/uploads/7/c.jpg", std::nullopt);
        screen->idImage = picture(Qt::red, {4, 4});
        screen->frameQueue = clock;
        screen->detectFaces = [screen](const QImage&) {  // a good face in every frame
            const QRectF t = screen->faceTargetRect();
            return QList<QRectF>{QRectF((t.center().x() - 60) / 375, (t.center().y() - 60) / 812, 120.0 / 375, 120.0 / 812)};
        };
        navigation->pushViewController(screen, false);
        frames(4);
        EXPECT_EQ(uploads, 1) << c.what;
        EXPECT_EQ(requests->count(BVCase::realauth), c.realauthSent) << c.what;
        auto* alert = dynamic_cast<kit::AlertController*>(screen->presentedViewController());
        ASSERT_TRUE(alert) << c.what;
        EXPECT_EQ(alert->title(), "请重试");
        frames(60);  // four seconds of good faces
        EXPECT_TRUE(screen->isDetectionPaused()) << c.what;
        EXPECT_EQ(uploads, 1) << c.what << ": nothing is sent again by itself";
        EXPECT_EQ(requests->count(BVCase::realauth), c.realauthSent) << c.what;
        alert->performAction(0);  // "重试"
        run();
        frames(4);
        EXPECT_EQ(uploads, 2) << c.what << ": one new attempt on the user's word";
        auto* again = dynamic_cast<kit::AlertController*>(screen->presentedViewController());
        ASSERT_TRUE(again) << c.what;
        again->performAction(1);  // "取消"
        run();
        EXPECT_EQ(top(), root) << c.what;
    }
}

TEST_F(KycScreensTest, StatusScreenShowsTheRejectionReasonAndFollowsADecision) {
    BVVerificationStatusViewController* screen = pushStatusScreen("0");
    EXPECT_FALSE(screen->states().reviewingView->isHidden());
    // The decision arrives on the user stream: rejected, with the reason loaded.
    requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "2"}, {"status_memo", "Blurred photo"}};
    userRecordWithState("2");
    run();
    EXPECT_FALSE(screen->states().failedView->isHidden());
    EXPECT_EQ(screen->states().failedView->tipsLabel()->text(), "Blurred photo");
    tap(screen->states().failedView->secondButton()); // "知道了"
    EXPECT_EQ(top(), root);
}

// The in-review view in both themes: the title at 80 % of the theme's text colour, the current step
// at 90 %, the notes at 50 %; a longer note pushes the next step and the button down, and "知道了"
// returns from the status screen.
TEST_F(KycScreensTest, TheInReviewViewsTextsFollowTheThemeAndItsButtonReturns) {
    const bvtest::LooksRestored restored;
    BVVerificationStatusViewController* screen = pushStatusScreen("0");
    BVVerificationingView* review = screen->states().reviewingView;
    ASSERT_FALSE(review->isHidden());
    const auto faded = [](int theme, double alpha) {
        QColor colour = GlobalPicker::themeTextPrimary().at(theme);
        colour.setAlphaF(alpha);
        return colour;
    };
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        run();
        const struct { kit::Label* label; double alpha; } looks[] = {
            {review->titleLabel(), 0.8}, {review->secondLabel(), 0.9}, {review->tipsLabel(), 0.5}, {review->thirdLabel(), 0.5}, {review->tips1Label(), 0.5}};
        for (const auto& look : looks) {
            const QColor expected = faded(theme, look.alpha), shown = look.label->textColor();
            EXPECT_EQ(shown.rgb(), expected.rgb()) << theme << " " << look.label->text().toStdString();
            EXPECT_NEAR(shown.alphaF(), look.alpha, 0.01) << theme << " " << look.label->text().toStdString();
        }
        EXPECT_EQ(review->firstLabel()->textColor(), GlobalPicker::themeTextPrimary().at(theme));
        EXPECT_DOUBLE_EQ(review->firstLabel()->alpha(), 0.5);
    }
    const double thirdTop = review->thirdLabel()->frame().top(), buttonTop = review->nextButton()->frame().top();
    const double tipHeight = review->tipsLabel()->frame().height();
    review->tipsLabel()->setText(review->tipsLabel()->text() + QStringLiteral(" ") + review->tipsLabel()->text());
    review->setNeedsLayout();
    run();
    const double grown = review->tipsLabel()->frame().height() - tipHeight;
    EXPECT_GT(grown, 1);
    EXPECT_NEAR(review->thirdLabel()->frame().top(), thirdTop + grown, 0.5);
    EXPECT_NEAR(review->nextButton()->frame().top(), buttonTop + grown, 0.5);
    tap(review->nextButton());
    EXPECT_EQ(top(), root);
}

// The verified view's "马上入金" follows the app's UI switch while the view shows, and opens the
// deposit route from the status screen's own stack, the status screen staying under it.
TEST_F(KycScreensTest, TheVerifiedViewsDepositCallFollowsTheUiSwitchAndOpensDepositOverTheStatus) {
    QList<QObject*> contexts;
    struct Restore {
        ~Restore() {
            BVUIConfigStore::shared().uiConfigClose().accept(false);
            BVURLNavigator::shared().handle(QStringLiteral("bv://account/deposit"), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
        }
    } restore;
    BVURLNavigator::shared().handle(QStringLiteral("bv://account/deposit"), [&contexts](const QUrl&, const QVariantMap&, QObject* context) {
        contexts.append(context);
        return true;
    });
    BVVerificationStatusViewController* screen = pushStatusScreen("1");
    BVVerificationResultView* done = screen->states().succeedView;
    ASSERT_FALSE(done->isHidden());
    kit::Button* deposit = done->mainButton();
    EXPECT_TRUE(deposit->isVisibleTo(window.get()));
    BVUIConfigStore::shared().uiConfigClose().accept(true);
    run();
    EXPECT_FALSE(deposit->isVisibleTo(window.get())) << "hidden at once while the switch is on";
    BVUIConfigStore::shared().uiConfigClose().accept(false);
    run();
    ASSERT_TRUE(deposit->isVisibleTo(window.get())) << "back when it is off";
    tap(deposit);
    EXPECT_EQ(contexts, QList<QObject*>{navigation});
    EXPECT_EQ(top(), screen) << "the status screen stays under the deposit screen";
}

// A state the screens do not know ("5") changes no view, on the first load (none shows) and after a
// known one (it stays), and says so on the console; on both screens.
TEST_F(KycScreensTest, AnUnknownStateChangesNoViewAndSaysSo) {
    QStringList console;
    BVConsole::setSink([&console](const QString& line) { console << line; });
    const auto shown = [](const BVVerificationStateScreen& states) {
        QStringList views;
        if (!states.reviewingView->isHidden()) views << "reviewing";
        if (!states.failedView->isHidden()) views << "failed";
        if (!states.succeedView->isHidden()) views << "succeeded";
        return views;
    };
    userRecordWithState("5");
    requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "5"}};
    auto* status = new BVVerificationStatusViewController;
    status->setViewModel(std::make_shared<BVVerificationStatusViewModel>(BVVerificationStatusViewModel::Services{requests, BVSessionStore::shared().userModel()}));
    navigation->pushViewController(status, false);
    run();
    EXPECT_TRUE(shown(status->states()).isEmpty());
    EXPECT_EQ(console.count("未知的审核状态"), 1);
    userRecordWithState("1");
    run();
    EXPECT_EQ(shown(status->states()), QStringList{"succeeded"});
    userRecordWithState("5");
    run();
    EXPECT_EQ(shown(status->states()), QStringList{"succeeded"});
    EXPECT_EQ(console.count("未知的审核状态"), 2);

    navigation->popViewController(false);
    run();
    flushDeletes();
    console.clear();
    userRecordWithState("0");
    auto* review = new BVUnderReviewViewController;
    review->setViewModel(std::make_shared<BVUnderReviewViewModel>(BVUnderReviewViewModel::Services{requests, BVSessionStore::shared().userModel()}));
    navigation->pushViewController(review, false);
    run();
    EXPECT_EQ(shown(review->states()), QStringList{"reviewing"});
    userRecordWithState("5");
    run();
    EXPECT_EQ(shown(review->states()), QStringList{"reviewing"});
    EXPECT_EQ(console.count("未知的审核状态"), 1);
    BVConsole::setSink({});
}

// The review screen's back arrow: in the flow that sign-in or registration presented (its stack
// begins with the sign-in screen) it closes that whole flow; elsewhere it returns to the root of
// its stack.
TEST_F(KycScreensTest, BackOnTheReviewScreenLeavesTheSignInFlowOrReturnsToTheRoot) {
    userRecordWithState("0");
    const auto reviewScreen = [this] {
        auto* review = new BVUnderReviewViewController;
        review->setViewModel(std::make_shared<BVUnderReviewViewModel>(BVUnderReviewViewModel::Services{requests, BVSessionStore::shared().userModel()}));
        return review;
    };
    // From the sign-in flow, presented over the app.
    auto* flow = new kit::NavigationController(new BVLoginViewController);
    auto* fromLogin = reviewScreen();
    flow->pushViewController(new kit::ViewController, false);
    flow->pushViewController(fromLogin, false);
    navigation->present(flow, false);
    run();
    ASSERT_EQ(navigation->presentedViewController(), flow);
    tap(fromLogin->xNavBar()->leftButton());
    run();
    EXPECT_EQ(navigation->presentedViewController(), nullptr) << "the whole sign-in flow closes";
    EXPECT_EQ(top(), root);

    // From the app's own stack: back to its root, past the steps before.
    navigation->pushViewController(new kit::ViewController, false);
    auto* inApp = reviewScreen();
    navigation->pushViewController(inApp, false);
    run();
    tap(inApp->xNavBar()->leftButton());
    run();
    EXPECT_EQ(top(), root);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(KycScreensTest, DocumentStepUploadsOnNextAndOpensTheFaceCapture) {
    const QString card = bvtest::dataFolder() + "/card.png";
    picture(Qt::blue, {64, 40}).save(card);
    kit::Camera::setSource(kit::Camera::Position::back, card);
    kit::Camera::setAuthorizationStatus(kit::Camera::Authorization::authorized);
    auto* screen = new BVDocumentUploadViewController;
    screen->setViewModel(std::make_shared<BVDocumentUploadViewModel>(kyc));
    BVRealSubmitModel form = sampleForm();
    form.idNumberValue = "ID-42";
    form.validTime = "3000-01-01";
    screen->submitModel = form;
    navigation->pushViewController(screen, false);
    run();
    EXPECT_EQ(screen->numberView()->textField()->text(), "ID-42");
    EXPECT_EQ(screen->dateSelectView()->selectValue.value(), sys::localized("永久有效"));
    EXPECT_FALSE(screen->idCardView()->isHidden());
    EXPECT_FALSE(screen->nextButton()->isEnabled());
    // Each side through the document camera.
    for (BVDocumentPhotoSlot* slot : {screen->idCardView()->frontView(), screen->idCardView()->versoView()}) {
        bvtest::tapOn(window.get(), slot);
        run();
        auto* camera = dynamic_cast<BVCameraViewController*>(top());
        ASSERT_TRUE(camera);
        frames(2);
        tap(camera->takeButton());
        ASSERT_TRUE(camera->showsShot());
        tap(camera->overButton());
        EXPECT_EQ(top(), screen);
    }
    EXPECT_TRUE(screen->nextButton()->isEnabled());
    tap(screen->nextButton());
    EXPECT_EQ(uploaded.size(), 2);
    auto* face = dynamic_cast<BVLiveDetectViewController*>(top());
    ASSERT_TRUE(face);
    ASSERT_TRUE(face->authModel);
    EXPECT_EQ(face->authModel->idValidityPeriod, "3000-01-01");
    EXPECT_EQ(face->authModel->frontphoto, "http://127.0.0.1/uploads/7/1.jpg");
    EXPECT_EQ(face->idImage.size(), QSize(64, 40));
}

// The type chosen in the row's picker shows only its own photo area; with nationality and residence
// the same the passport area is one photo high, its visa out of reach; the identity card's photo
// taken before is still there, and still published, when the card is chosen again.
TEST_F(KycScreensTest, SwitchingTheDocumentTypeKeepsEachAreasPhotosAndHidesTheVisa) {
    const QString card = bvtest::dataFolder() + "/card.png";
    picture(Qt::blue, {64, 40}).save(card);
    kit::Camera::setSource(kit::Camera::Position::back, card);
    kit::Camera::setAuthorizationStatus(kit::Camera::Authorization::authorized);
    auto* screen = new BVDocumentUploadViewController;
    screen->setViewModel(std::make_shared<BVDocumentUploadViewModel>(kyc));
    screen->submitModel = sampleForm();
    navigation->pushViewController(screen, false);
    run();
    BVDocumentPhotoSlot* front = screen->idCardView()->frontView();
    front->finishShoot(picture(Qt::green, {8, 8}));
    const auto choose = [&](const char* source) {
        tap(screen->typeSelectView());
        BVTextPickerSheet* sheet = screen->typeSelectView()->openPicker();
        ASSERT_TRUE(sheet);
        for (kit::Label* label : sheet->wheel()->findChildren<kit::Label*>())
            if (label->text() == sys::localized(source)) {
                tap(label);
                break;
            }
        tap(sheet->doneButton());
        run();
        flushDeletes();
    };
    choose("护照");
    EXPECT_EQ(screen->typeSelectView()->titleLabel()->text(), sys::localized("护照"));
    EXPECT_TRUE(screen->idCardView()->isHidden());
    EXPECT_TRUE(screen->driveView()->isHidden());
    ASSERT_FALSE(screen->passportView()->isHidden());
    EXPECT_NEAR(screen->passportView()->frame().height(), scaledToWidth(122), 0.5) << "one photo high";
    const QRectF visa = screen->passportView()->versoView()->convertRect(screen->passportView()->versoView()->bounds(), nullptr);
    bvtest::tap(window.get(), {visa.center().x(), visa.top() + 20});
    run();
    EXPECT_EQ(top(), screen) << "the visa is cut off and takes no tap";
    choose("身份证");
    EXPECT_FALSE(screen->idCardView()->isHidden());
    EXPECT_TRUE(screen->passportView()->isHidden());
    EXPECT_TRUE(front->showImageView()->isVisibleTo(window.get())) << "the photo taken before";
    ASSERT_TRUE(screen->idCardView()->frontImage().value());
    EXPECT_EQ(screen->idCardView()->frontImage().value()->pixelColor(0, 0), QColor(Qt::green));
}

// The camera bar: the switch turns to the front camera only when it exists and opens, the torch
// button only swaps its picture, and the shot covers the bar.
TEST_F(KycScreensTest, TheDocumentCameraSwitchesToAnotherCameraOnlyWhenOneOpens) {
    const QString back = bvtest::dataFolder() + "/back.png", front = bvtest::dataFolder() + "/front.png",
                  broken = bvtest::dataFolder() + "/broken.png";
    picture(Qt::blue, {64, 40}).save(back);
    picture(Qt::red, {64, 40}).save(front);
    QFile garbage(broken);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture");
    garbage.close();
    kit::Camera::setSource(kit::Camera::Position::back, back);
    kit::Camera::setSource(kit::Camera::Position::front, QString());
    kit::Camera::setAuthorizationStatus(kit::Camera::Authorization::authorized);
    QList<QImage> handed;
    auto* camera = new BVCameraViewController;
    camera->type = 1;
    camera->finishShoot = [&](const QImage& image) { handed.append(image); };
    navigation->pushViewController(camera, false);
    run();
    const int backPosition = int(kit::Camera::Position::back), frontPosition = int(kit::Camera::Position::front);
    ASSERT_TRUE(camera->navBar());
    tap(camera->navBar()->cameraButton());
    EXPECT_EQ(camera->cameraPosition(), backPosition) << "no front camera";
    kit::Camera::setSource(kit::Camera::Position::front, broken);
    tap(camera->navBar()->cameraButton());
    EXPECT_EQ(camera->cameraPosition(), backPosition) << "a front camera that cannot be opened";
    kit::Camera::setSource(kit::Camera::Position::front, front);
    tap(camera->navBar()->cameraButton());
    EXPECT_EQ(camera->cameraPosition(), frontPosition);

    kit::Button* torch = camera->navBar()->flashlightButton();
    tap(torch);
    EXPECT_TRUE(torch->isSelected());
    tap(torch);
    EXPECT_FALSE(torch->isSelected());

    frames(2);
    tap(camera->takeButton());
    ASSERT_TRUE(camera->showsShot());
    EXPECT_TRUE(camera->navBar()->isHidden()) << "the shot covers the switches";
    tap(camera->againButton());
    EXPECT_FALSE(camera->navBar()->isHidden());
    frames(2);
    tap(camera->takeButton());
    tap(camera->overButton());
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].pixelColor(10, 10), QColor(Qt::red)) << "the front camera's picture";
    EXPECT_EQ(top(), root);
}
