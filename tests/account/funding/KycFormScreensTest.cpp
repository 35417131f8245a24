// The identity verification screens in a window: the upload requirements, the registration form and
// its stored case, the status views and the review results.
#include "KycScreensFixture.h"
#include "account/kyc/BVDocumentUploadViewModel.h"
#include "account/kyc/BVLiveDetectViewModel.h"
#include "account/kyc/BVRealNameAuthenViewModel.h"

// The requirements strip: a good example and three bad ones, in one line of the upload screen.
TEST_F(KycScreensTest, TheRequirementsShowFourCaptionedExamplesInOneLine) {
    auto* screen = new BVDocumentUploadViewController;
    screen->setViewModel(std::make_shared<BVDocumentUploadViewModel>(kyc));
    screen->submitModel = sampleForm();
    navigation->pushViewController(screen, false);
    run();
    BVDocumentAskView* ask = screen->askView();
    ASSERT_TRUE(ask);
    ASSERT_EQ(ask->cells().size(), 4);
    const QStringList captions{"标准拍摄", "闪光强烈", "照片模糊", "边框缺失"};
    for (int i = 0; i < 4; ++i) {
        BVDocumentAskCell* cell = ask->cells()[i];
        EXPECT_EQ(cell->titleLabel()->text(), sys::localized(captions[i]));
        EXPECT_FALSE(cell->iconImageView()->image().isNull()) << i;
        EXPECT_NEAR(cell->frame().top(), ask->cells()[0]->frame().top(), 0.5) << "one line";
        EXPECT_LE(cell->frame().right(), ask->bounds().width() + 0.5);
    }
    EXPECT_NEAR(ask->bounds().height(), scaledToWidth(98), 0.5);
    // The strip ends the page: scrolled to the end, nothing lies under it.
    const auto scrolls = screen->view()->findChildren<kit::ScrollView*>();
    ASSERT_EQ(scrolls.size(), 1);
    EXPECT_NEAR(scrolls.first()->contentSize().height(), ask->frame().bottom(), 0.5);
}

TEST_F(KycScreensTest, FormIsFilledByTypingAndPickingThenGoesToTheDocumentStep) {
    auto* screen = new BVRealNameAuthenViewController;
    BVCountryModel france;
    france.countryCode = "FR";
    france.countryName = "France";
    rx::BehaviorRelay<QList<BVCountryModel>> countries{{france}};
    BVIpInfoModel caller;
    caller.country = "FR";
    rx::BehaviorRelay<std::optional<BVIpInfoModel>> ip{caller};
    screen->setViewModel(std::make_shared<BVRealNameAuthenViewModel>(
        BVRealNameAuthenViewModel::Services{requests, countries.asObservable(), ip.asObservable()}));
    navigation->pushViewController(screen, false);
    run();
    EXPECT_EQ(requests->count(BVCase::getRealauthStatus), 0); // nothing submitted before
    EXPECT_EQ(screen->countrySelectView()->titleLabel()->text(), "France");
    bvtest::keyClicks(screen->familyNameEntryView()->textField()->lineEdit(), "Silva");
    bvtest::keyClicks(screen->realNameEntryView()->textField()->lineEdit(), "Ana");
    screen->sexSelectView()->selectValue.accept(sys::localized("女"));
    EXPECT_FALSE(screen->nextButton()->isEnabled());
    screen->dateSelectView()->selectValue.accept("1990-05-06");
    run();
    EXPECT_EQ(screen->sexSelectView()->titleLabel()->text(), sys::localized("女"));
    ASSERT_TRUE(screen->nextButton()->isEnabled());
    tap(screen->nextButton());
    auto* documents = dynamic_cast<BVDocumentUploadViewController*>(top());
    ASSERT_TRUE(documents);
    ASSERT_TRUE(documents->submitModel);
    EXPECT_EQ(documents->submitModel->familyName, "Silva");
    EXPECT_EQ(documents->submitModel->sex, "0");
    EXPECT_EQ(documents->submitModel->current, "France");
}

// The registration's form: no back arrow, the close button at the bar's trailing end with its
// round corners, taking taps a little past its edges; a tap pops the registration stack to its root.
TEST_F(KycScreensTest, TheRegistrationFormClosesFromJustOutsideItsCloseButton) {
    userRecordWithState("2");  // a case on record, which the registration's form still does not ask for
    auto* screen = new BVRegisterVerifyViewController;
    screen->setViewModel(std::make_shared<BVRealNameAuthenViewModel>(BVRealNameAuthenViewModel::Services{
        requests, rx::just(QList<BVCountryModel>{}), rx::just(std::optional<BVIpInfoModel>{}),
        BVSessionStore::shared().userModel().asObservable()}));
    navigation->pushViewController(new kit::ViewController, false);
    navigation->pushViewController(screen, false);
    run();
    EXPECT_FALSE(screen->xNavBar()->leftButton()->isVisibleTo(window.get()));
    kit::Button* close = screen->closeButton();
    const QRectF frame = close->convertRect(close->bounds(), nullptr);
    EXPECT_NEAR(frame.width(), scaledToWidth(24), 0.5);
    EXPECT_NEAR(window->width() - frame.right(), scaledToWidth(16), 0.5);
    EXPECT_DOUBLE_EQ(close->cornerRadius(), scaledToWidth(12));
    EXPECT_TRUE(close->clipsToBounds());
    EXPECT_EQ(requests->count(BVCase::getRealauthStatus), 0) << "the registration asks for no stored case";
    bvtest::tap(window.get(), {frame.left() - 8, frame.center().y()});
    run();
    EXPECT_EQ(top(), root) << "8 points before the button still closes";
}

// "下一步" of the document step keeps a white title while it is off: only its fill fades.
TEST_F(KycScreensTest, TheDocumentStepsNextButtonKeepsAWhiteTitleWhileOff) {
    auto* screen = new BVDocumentUploadViewController;
    screen->setViewModel(std::make_shared<BVDocumentUploadViewModel>(kyc));
    screen->submitModel = sampleForm();
    navigation->pushViewController(screen, false);
    run();
    ASSERT_FALSE(screen->nextButton()->isEnabled());
    const QImage shown = kit::renderView(window.get(), 2);
    const QRect title = screen->nextButton()->titleLabel()->convertRect(screen->nextButton()->titleLabel()->bounds(), nullptr).toRect();
    int brightest = 0;
    for (int y = title.top() * 2; y < title.bottom() * 2; ++y)
        for (int x = title.left() * 2; x < title.right() * 2; ++x) brightest = std::max(brightest, qRed(shown.pixel(x, y)));
    EXPECT_GE(brightest, 250) << "the title's strokes are white, not faded";
    EXPECT_EQ(screen->nextButton()->titleColor(), GlobalPicker::textOnAccent());
}

// A tap on the nationality row opens the country list as a sheet on the nationality's code; the
// country tapped there becomes the nationality, and the residence stays as it was.
TEST_F(KycScreensTest, TheNationalityRowOpensTheCountryListOnItsCodeAndTakesThePick) {
    BVCountryModel france, britain;
    france.countryCode = "FR";
    france.countryName = "France";
    britain.countryCode = "GB";
    britain.countryName = "United Kingdom";
    BVCountryStore::shared().countryList().accept({britain, france});
    const std::shared_ptr<void> emptied(nullptr, [](void*) { BVCountryStore::shared().countryList().accept({}); });
    rx::BehaviorRelay<QList<BVCountryModel>> countries{{britain, france}};
    BVIpInfoModel caller;
    caller.country = "FR";
    rx::BehaviorRelay<std::optional<BVIpInfoModel>> ip{caller};
    auto* screen = new BVRealNameAuthenViewController;
    screen->setViewModel(std::make_shared<BVRealNameAuthenViewModel>(
        BVRealNameAuthenViewModel::Services{requests, countries.asObservable(), ip.asObservable()}));
    navigation->pushViewController(screen, false);
    run();
    tap(screen->countrySelectView());
    run();
    auto* picker = dynamic_cast<BVCountryListViewController*>(screen->presentedViewController());
    ASSERT_TRUE(picker) << "the list opens from the form";
    EXPECT_EQ(picker->countryCode, "FR");
    ASSERT_TRUE(picker->tableView());
    kit::Label* britainRow = nullptr;
    for (kit::Label* label : picker->tableView()->findChildren<kit::Label*>())
        if (label->text() == "United Kingdom" && label->isVisibleTo(window.get())) britainRow = label;
    ASSERT_TRUE(britainRow);
    tap(britainRow);
    run();
    EXPECT_EQ(screen->countrySelectView()->titleLabel()->text(), "United Kingdom");
    EXPECT_EQ(screen->currentySelectView()->titleLabel()->text(), "France");
    EXPECT_FALSE(screen->presentedViewController()) << "the list closes itself";
}

// A user who submitted before: the stored case fills the real fields (their empty text when bound is
// no typing), and a name typed afterwards stays when the case is loaded again.
TEST_F(KycScreensTest, AStoredCaseFillsTheFieldsAndANameTypedAfterwardsStays) {
    userRecordWithState("2");
    const sys::JSON stored =
        QJsonObject{{"family_name", "Silva"}, {"realname", "Ana"}, {"gender", "0"}, {"birthday", "1990-05-06"},
                    {"country_code", "FR"}, {"current_address_code", "FR"}, {"status", "2"}};
    requests->hold(BVCase::getRealauthStatus);
    BVCountryModel france;
    france.countryCode = "FR";
    france.countryName = "France";
    rx::BehaviorRelay<QList<BVCountryModel>> countries{{france}};
    rx::BehaviorRelay<std::optional<BVIpInfoModel>> ip{std::nullopt};
    auto* screen = new BVRealNameAuthenViewController;
    screen->setViewModel(std::make_shared<BVRealNameAuthenViewModel>(BVRealNameAuthenViewModel::Services{
        requests, countries.asObservable(), ip.asObservable(), BVSessionStore::shared().userModel().asObservable()}));
    navigation->pushViewController(screen, false);
    run();
    EXPECT_EQ(requests->count(BVCase::getRealauthStatus), 1);
    // While the case loads, the page's inline cover (not the blocking overlay) is up.
    kit::View* cover = screen->view()->viewWithTag(BVLoading::coverTag);
    ASSERT_TRUE(cover);
    EXPECT_FALSE(cover->isHidden());
    requests->answers[BVCase::getRealauthStatus] = stored;
    requests->release(BVCase::getRealauthStatus, stored);
    run();
    EXPECT_EQ(screen->view()->viewWithTag(BVLoading::coverTag), nullptr);
    EXPECT_EQ(screen->familyNameEntryView()->textField()->text(), "Silva");
    EXPECT_EQ(screen->realNameEntryView()->textField()->text(), "Ana");
    EXPECT_EQ(screen->sexSelectView()->titleLabel()->text(), sys::localized("女"));
    EXPECT_EQ(screen->dateSelectView()->titleLabel()->text(), "1990-05-06");
    EXPECT_EQ(screen->countrySelectView()->titleLabel()->text(), "France");
    EXPECT_TRUE(screen->nextButton()->isEnabled());

    QLineEdit* given = screen->realNameEntryView()->textField()->lineEdit();
    tap(screen->realNameEntryView()->textField());
    given->end(false);
    for (int i = 0; i < 3; ++i) bvtest::keyClick(given, Qt::Key_Backspace);
    bvtest::keyClicks(given, "Bea");
    userRecordWithState("2"); // the user record loaded anew
    run();
    EXPECT_EQ(requests->count(BVCase::getRealauthStatus), 2);
    EXPECT_EQ(screen->realNameEntryView()->textField()->text(), "Bea");
    tap(screen->nextButton());
    auto* documents = dynamic_cast<BVDocumentUploadViewController*>(top());
    ASSERT_TRUE(documents);
    ASSERT_TRUE(documents->submitModel);
    EXPECT_EQ(documents->submitModel->familyName, "Silva");
    EXPECT_EQ(documents->submitModel->realName, "Bea");
    EXPECT_EQ(documents->submitModel->sex, "0");
    EXPECT_EQ(documents->submitModel->date, "1990-05-06");
}

// A stored case that fails to load leaves the form under the error view, in front of the rows and
// the next button; its retry loads the case again and the filled form comes back.
TEST_F(KycScreensTest, AStoredCaseThatFailsShowsTheErrorViewWhoseRetryFillsTheForm) {
    userRecordWithState("2");
    requests->fail(BVCase::getRealauthStatus);
    rx::BehaviorRelay<QList<BVCountryModel>> countries{{}};
    rx::BehaviorRelay<std::optional<BVIpInfoModel>> ip{std::nullopt};
    auto* screen = new BVRealNameAuthenViewController;
    screen->setViewModel(std::make_shared<BVRealNameAuthenViewModel>(BVRealNameAuthenViewModel::Services{
        requests, countries.asObservable(), ip.asObservable(), BVSessionStore::shared().userModel().asObservable()}));
    navigation->pushViewController(screen, false);
    run();
    ASSERT_EQ(requests->count(BVCase::getRealauthStatus), 1);
    BVErrorView* error = screen->errorView();
    ASSERT_FALSE(error->isHidden());
    // What a finger meets at the retry button and over the rows is the error view.
    for (kit::View* under : std::initializer_list<kit::View*>{error->reloadButton(), screen->familyNameEntryView(), screen->nextButton()}) {
        const QPoint at = window->mapFromGlobal(under->mapToGlobal(under->rect().center()));
        QWidget* hit = window->childAt(at);
        EXPECT_TRUE(hit && (hit == error || error->isAncestorOf(hit))) << (hit ? hit->metaObject()->className() : "nothing");
    }

    requests->failures.clear();
    requests->answers[BVCase::getRealauthStatus] =
        QJsonObject{{"family_name", "Silva"}, {"realname", "Ana"}, {"gender", "0"}, {"birthday", "1990-05-06"}, {"status", "2"}};
    tap(error->reloadButton());
    run();
    EXPECT_EQ(requests->count(BVCase::getRealauthStatus), 2);
    EXPECT_TRUE(error->isHidden());
    EXPECT_EQ(screen->familyNameEntryView()->textField()->text(), "Silva");
    EXPECT_EQ(screen->realNameEntryView()->textField()->text(), "Ana");
}

// The status screen's state views as the user sees them: the in-review steps with their marks and
// note, "知道了" as wide as its title and 120 more, the verified note and green deposit call, the
// rejected view's outlined "知道了" and a reason that takes no room while empty.
TEST_F(KycScreensTest, TheStatusViewsDrawTheirStepsIconsNotesAndButtons) {
    BVVerificationStatusViewController* screen = pushStatusScreen("0");
    const double s = scaledToWidth(1);
    const auto near = [](double a, double b) { return std::abs(a - b) < 1.0; };
    const auto colourAt = [](kit::View* v, QPointF p) { return kit::renderView(v, 2).pixelColor(int(p.x() * 2), int(p.y() * 2)); };
    BVVerificationingView* review = screen->states().reviewingView;
    ASSERT_FALSE(review->isHidden());
    EXPECT_EQ(review->iconImageView()->image().name(), "auth_ing");
    EXPECT_TRUE(near(review->iconImageView()->frame().width(), 76 * s));
    EXPECT_TRUE(near(review->iconImageView()->frame().top(), 52 * s));
    EXPECT_TRUE(near(review->iconImageView()->frame().center().x(), review->bounds().width() / 2));
    EXPECT_EQ(review->firstLabel()->text(), sys::localized("资料提交成功"));
    EXPECT_EQ(review->secondLabel()->text(), sys::localized("身份验证中"));
    EXPECT_EQ(review->tipsLabel()->text(), sys::localized("认证审核中提示语"));
    EXPECT_EQ(review->thirdLabel()->text(), sys::localized("验证通过"));
    EXPECT_EQ(review->tips1Label()->text(), sys::localized("验证通过后可入金交易，投资全球市场"));
    // Each mark stands before its step, centred on it; the steps go down in order.
    const struct { kit::View* mark; kit::Label* label; double gap; } steps[] = {
        {review->firstView(), review->firstLabel(), 9}, {review->secondView(), review->secondLabel(), 6}, {review->thirdView(), review->thirdLabel(), 9}};
    for (const auto& step : steps) {
        EXPECT_TRUE(near(step.label->frame().left(), 60 * s)) << step.label->text().toStdString();
        EXPECT_TRUE(near(step.mark->frame().right(), step.label->frame().left() - step.gap * s));
        EXPECT_TRUE(near(step.mark->frame().center().y(), step.label->frame().center().y()));
    }
    EXPECT_LT(review->secondLabel()->frame().top(), review->tipsLabel()->frame().top());
    EXPECT_LT(review->tipsLabel()->frame().bottom(), review->thirdLabel()->frame().top());
    EXPECT_EQ(colourAt(review, review->second1View()->frame().center()), GlobalPicker::themeBlueColor());
    EXPECT_EQ(colourAt(review, review->thirdView()->frame().center()), GlobalPicker::pendingStepGrey());
    const double titleWidth = review->nextButton()->titleLabel()->intrinsicContentSize().width();
    EXPECT_GT(titleWidth, 10);
    EXPECT_TRUE(near(review->nextButton()->frame().width(), titleWidth + 120 * s));
    EXPECT_TRUE(near(review->nextButton()->frame().top(), review->tips1Label()->frame().bottom() + 70 * s));
    const auto picture = [this](const char* name) {
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), bvtest::shotsFolder() + "/kyc-status-" + name + "-phone-dark.png"));
    };
    picture("review");

    // Verified, through the user record.
    userRecordWithState("1");
    run();
    BVVerificationResultView* done = screen->states().succeedView;
    ASSERT_FALSE(done->isHidden());
    EXPECT_TRUE(review->isHidden());
    EXPECT_EQ(done->iconImageView()->image().name(), "auth_succeed");
    EXPECT_EQ(done->titleLabel()->text(), sys::localized("恭喜您！账户认证已通过"));
    EXPECT_EQ(done->tipsLabel()->text(), sys::localized("认证成功提示语"));
    EXPECT_GT(done->tipsLabel()->frame().height(), 0);
    const QRectF deposit = done->mainButton()->frame();
    EXPECT_TRUE(near(deposit.left(), 40 * s));
    EXPECT_TRUE(near(deposit.top(), done->tipsLabel()->frame().bottom() + 22 * s));
    EXPECT_EQ(colourAt(done, {deposit.left() + 6, deposit.center().y()}), GlobalPicker::verifiedDepositGreen());
    EXPECT_EQ(done->secondButton(), nullptr);
    picture("verified");

    // Rejected, with no reason yet: the empty reason takes no room.
    requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "2"}, {"status_memo", ""}};
    userRecordWithState("2");
    run();
    BVVerificationResultView* failed = screen->states().failedView;
    ASSERT_FALSE(failed->isHidden());
    EXPECT_EQ(failed->iconImageView()->image().name(), "auth_faild");
    EXPECT_EQ(failed->titleLabel()->text(), sys::localized("身份认证未通过"));
    EXPECT_TRUE(near(failed->mainButton()->frame().top(), failed->titleLabel()->frame().bottom() + 38 * s));
    EXPECT_EQ(colourAt(failed, {failed->mainButton()->frame().left() + 6, failed->mainButton()->frame().center().y()}), GlobalPicker::themeBlueColor());
    const QRectF gotIt = failed->secondButton()->frame();
    EXPECT_TRUE(near(gotIt.top(), failed->mainButton()->frame().bottom() + 14 * s));
    EXPECT_EQ(failed->secondButton()->title(), sys::localized("知道了"));
    EXPECT_EQ(colourAt(failed, {gotIt.left() + 0.25, gotIt.center().y()}), GlobalPicker::themeBlueColor()) << "the outline";
    EXPECT_NE(colourAt(failed, {gotIt.left() + 6, gotIt.center().y()}), GlobalPicker::themeBlueColor()) << "no fill";
    EXPECT_EQ(failed->secondButton()->titleColor(), GlobalPicker::themeBlueColor());
    picture("rejected");
}

// Both form steps carry the customer-service button at the trailing end of their bars; a tap opens
// customer service from the step's own stack.
TEST_F(KycScreensTest, BothFormStepsOpenCustomerServiceFromTheirBars) {
    QList<QObject*> contexts;
    struct Restore {
        ~Restore() {
            BVURLNavigator::shared().handle(QStringLiteral("bv://account/customer/service"), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
        }
    } restore;
    BVURLNavigator::shared().handle(QStringLiteral("bv://account/customer/service"), [&contexts](const QUrl&, const QVariantMap&, QObject* context) {
        contexts.append(context);
        return true;
    });
    auto* form = new BVRealNameAuthenViewController;
    auto* documents = new BVDocumentUploadViewController;
    documents->setViewModel(std::make_shared<BVDocumentUploadViewModel>(kyc));
    documents->submitModel = sampleForm();
    const std::pair<kit::ViewController*, std::function<kit::Button*()>> steps[] = {
        {form, [form] { return form->serviceButton(); }}, {documents, [documents] { return documents->serviceButton(); }}};
    for (const auto& [screen, button] : steps) {
        navigation->pushViewController(screen, false);
        run();
        kit::Button* service = button();
        ASSERT_TRUE(service);
        ASSERT_FALSE(service->isHidden());
        const QRectF frame = service->convertRect(service->bounds(), nullptr);
        EXPECT_NEAR(frame.width(), scaledToWidth(22), 0.5);
        EXPECT_NEAR(window->width() - frame.right(), scaledToWidth(14), 0.5) << "trailing 14 in the bar";
        contexts.clear();
        tap(service);
        EXPECT_EQ(contexts, QList<QObject*>{navigation});
    }
}

// Right to left the review steps mirror: each mark stands right of its step, before its leading edge.
TEST(KycStatusViews, TheReviewStepsMirrorRightToLeft) {
    bvtest::LanguageWindow shown("ar");
    auto* review = new BVVerificationingView;
    shown.screen->view()->addSubview(review);
    review->setHidden(false);
    review->setFrame({0, 88, 375, 700});
    shown.window.layoutIfNeeded();
    const double s = scaledToWidth(1);
    const struct { kit::View* mark; kit::Label* label; double gap; } steps[] = {
        {review->firstView(), review->firstLabel(), 9}, {review->secondView(), review->secondLabel(), 6}, {review->thirdView(), review->thirdLabel(), 9}};
    for (const auto& step : steps) {
        EXPECT_NEAR(step.label->frame().right(), 375 - 60 * s, 0.5);
        EXPECT_NEAR(step.mark->frame().left(), step.label->frame().right() + step.gap * s, 0.5);
    }
    EXPECT_NEAR(review->tipsLabel()->frame().left(), 30 * s, 0.5);
    EXPECT_NEAR(review->nextButton()->frame().center().x(), 375 / 2.0, 0.5);
}

// The front camera's feed that ./run gives: the face search finds the portrait's face in the mask's
// circle, at the right size, on every device, so the face step takes its photo well within its 15 s.
TEST_F(KycScreensTest, TheShippedPortraitFeedPassesTheFaceStepOnEveryDevice) {
    kit::Camera::setSource(kit::Camera::Position::front, QStringLiteral(BV_TEST_DATA "/../../resources/camera/face-portrait.jpg"));
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::phoneCompact(), kit::DeviceProfile::tablet()}) {
        window = std::make_unique<kit::Window>(profile);
        forgetDeviceFacts();
        auto* device = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(device);
        window->makeKeyAndVisible();
        run();
        auto* screen = new BVLiveDetectViewController;
        screen->setViewModel(std::make_shared<BVLiveDetectViewModel>(BVLiveDetectViewModel::Services{kyc, BVSessionStore::shared().userModel()}));
        screen->submitModel = sampleForm();
        screen->authModel = BVRealAuthSubmitModel("id", "I-1", "3000-01-01", "http://127.0.0.1/uploads/7/a.jpg", QString("http://127.0.0.1/uploads/7/b.jpg"));
        screen->idImage = picture(Qt::red, {4, 4});
        screen->frameQueue = clock;
        device->pushViewController(screen, false);
        run(100);
        for (int i = 0; i < 60 && uploaded.isEmpty(); ++i) frames(1);  // four seconds at most
        EXPECT_EQ(uploaded.size(), 1) << profile.name.toStdString() << ": the photo is taken";
        EXPECT_FALSE(screen->presentedViewController()) << profile.name.toStdString() << ": no time-out";
        uploaded.clear();
        window.reset();
        flushDeletes();
    }
    window = std::make_unique<kit::Window>();
    forgetDeviceFacts();
}

// "马上入金" and "重新认证" on the after-submission screen close the verification steps (the whole
// sign-in flow when it began with the sign-in screen, else back to the stack's root, at once), then
// open their route on the stack of the selected tab, which may be another than the one closed;
// without a tab bar at the window's root, or without a stack on its selected tab, they only close.
TEST_F(KycScreensTest, TheReviewResultsLeaveTheStepsAndOpenTheirRouteOnTheSelectedTab) {
    QList<QPair<QString, QObject*>> opened;
    struct Restore {
        ~Restore() {
            for (const char* route : {"bv://account/deposit", "bv://account/user/real/name/verifi"})
                BVURLNavigator::shared().handle(QString::fromLatin1(route), [](const QUrl&, const QVariantMap&, QObject*) { return false; });
        }
    } restore;
    for (const char* route : {"bv://account/deposit", "bv://account/user/real/name/verifi"})
        BVURLNavigator::shared().handle(QString::fromLatin1(route), [&opened](const QUrl& url, const QVariantMap&, QObject* context) {
            opened.append({url.toString(), context});
            return true;
        });
    enum class Root { tabsInApp, tabsUnderSignIn, plainStack, tabWithoutStack };
    struct Case {
        const char* name;
        Root root;
        const char* state;
        const char* route;
    };
    const Case cases[] = {
        {"approved, in the second tab's stack", Root::tabsInApp, "1", "bv://account/deposit"},
        {"rejected, in the second tab's stack", Root::tabsInApp, "2", "bv://account/user/real/name/verifi"},
        {"approved, in the sign-in flow over the tabs", Root::tabsUnderSignIn, "1", "bv://account/deposit"},
        {"approved, no tab bar", Root::plainStack, "1", nullptr},
        {"approved, the selected tab holds no stack", Root::tabWithoutStack, "1", nullptr},
    };
    requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "2"}, {"status_memo", "Blurred"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        userRecordWithState("0");
        auto* review = new BVUnderReviewViewController;
        review->setViewModel(std::make_shared<BVUnderReviewViewModel>(BVUnderReviewViewModel::Services{requests, BVSessionStore::shared().userModel()}));
        auto* first = new kit::NavigationController(new kit::ViewController);
        auto* second = new kit::NavigationController(new kit::ViewController);
        kit::NavigationController* steps = second;
        kit::NavigationController* expected = second;
        kit::TabBarController* tabs = nullptr;
        if (c.root == Root::plainStack) {
            window->setRootViewController(second);
            delete first;
        } else {
            tabs = new kit::TabBarController;
            if (c.root == Root::tabWithoutStack) {
                tabs->setViewControllers({first, new kit::ViewController});
                tabs->setSelectedIndex(1);
                delete second;
                steps = nullptr;
            } else {
                tabs->setViewControllers({first, second});
                tabs->setSelectedIndex(1);
            }
            window->setRootViewController(tabs);
        }
        run();
        flushDeletes();
        if (c.root == Root::tabsUnderSignIn || c.root == Root::tabWithoutStack) {
            // The steps in a stack presented over the tabs: the sign-in flow, or another one.
            kit::ViewController* start = c.root == Root::tabsUnderSignIn ? static_cast<kit::ViewController*>(new BVLoginViewController) : new kit::ViewController;
            steps = new kit::NavigationController(start);
            tabs->present(steps, false);
            run();
        }
        steps->pushViewController(new kit::ViewController, false);
        steps->pushViewController(review, false);
        run();
        userRecordWithState(c.state);
        run();
        BVVerificationResultView* shown = QString::fromLatin1(c.state) == QLatin1String("1") ? review->states().succeedView : review->states().failedView;
        ASSERT_FALSE(shown->isHidden());
        tap(shown->mainButton());
        run();
        if (c.root == Root::tabsUnderSignIn) EXPECT_EQ(tabs->presentedViewController(), nullptr) << "the sign-in flow closed";
        else EXPECT_EQ(steps->viewControllers().size(), 1u) << "back to the stack's root";
        if (c.route) {
            ASSERT_EQ(opened.size(), 1);
            EXPECT_EQ(opened.front().first, QString::fromLatin1(c.route));
            EXPECT_EQ(opened.front().second, expected) << "on the selected tab's stack";
        } else {
            EXPECT_TRUE(opened.isEmpty()) << "nothing opens";
        }
    }
}

// The reason of a rejection, arriving after the rejected view was laid out, takes its place under
// the title on both screens: centred lines 16 below the title with the buttons 22 below it, a longer
// reason on more lines pushing both buttons down; an empty one leaves the main button 38 below
// the title.
TEST_F(KycScreensTest, ARejectionsReasonTakesItsPlaceUnderTheTitleOnBothScreens) {
    const QString longReason = QStringLiteral("The document photo is not readable: the corners are cut off and the light falls on the number. "
                                              "Take the photo again on a dark, even surface.");
    for (bool statusScreen : {true, false}) {
        SCOPED_TRACE(statusScreen ? "status screen" : "after-submission screen");
        userRecordWithState("0");
        requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "0"}};
        kit::ViewController* screen = nullptr;
        const BVVerificationStateScreen* states = nullptr;
        if (statusScreen) {
            auto* status = new BVVerificationStatusViewController;
            status->setViewModel(std::make_shared<BVVerificationStatusViewModel>(BVVerificationStatusViewModel::Services{requests, BVSessionStore::shared().userModel()}));
            screen = status;
            states = &status->states();
        } else {
            auto* review = new BVUnderReviewViewController;
            review->setViewModel(std::make_shared<BVUnderReviewViewModel>(BVUnderReviewViewModel::Services{requests, BVSessionStore::shared().userModel()}));
            screen = review;
            states = &review->states();
        }
        navigation->pushViewController(screen, false);
        run();
        BVVerificationResultView* failed = states->failedView;
        for (const QString& reason : {QStringLiteral("Blurred photo"), longReason, QString()}) {
            SCOPED_TRACE(reason.toStdString());
            requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", "2"}, {"status_memo", reason}};
            userRecordWithState("0");
            run();
            userRecordWithState("2");
            run();
            ASSERT_FALSE(failed->isHidden());
            ASSERT_EQ(failed->tipsLabel()->text(), reason);
            const QRectF title = failed->titleLabel()->frame(), tips = failed->tipsLabel()->frame();
            const QRectF main = failed->mainButton()->frame(), second = failed->secondButton()->frame();
            const double s = scaledToWidth(1);
            if (reason.isEmpty()) {
                EXPECT_NEAR(main.top() - title.bottom(), 38 * s, 0.5);
            } else {
                const double lines = reason == longReason ? 3 : 1;
                EXPECT_GE(tips.height(), lines * failed->tipsLabel()->font().pixelSize()) << "its lines shown";
                EXPECT_NEAR(tips.top() - title.bottom(), 16 * s, 0.5);
                EXPECT_NEAR(main.top() - tips.bottom(), 22 * s, 0.5);
            }
            EXPECT_NEAR(second.top() - main.bottom(), 14 * s, 0.5);
        }
        navigation->popToRootViewController(false);
        run();
        flushDeletes();
    }
}

// The time-out alert of the face capture takes the theme's look: a dark box with light text in the
// dark theme, a light box with dark text in the light one; "重试" and "取消" in that order.
TEST_F(KycScreensTest, TheFaceCapturesTimeOutAlertTakesTheThemesLook) {
    const bvtest::LooksRestored restored;
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        auto* screen = new BVLiveDetectViewController;
        screen->setViewModel(std::make_shared<BVLiveDetectViewModel>(BVLiveDetectViewModel::Services{kyc, BVSessionStore::shared().userModel()}));
        screen->frameQueue = clock;
        screen->detectFaces = [](const QImage&) { return QList<QRectF>(); };
        navigation->pushViewController(screen, false);
        run(15500);
        auto* alert = dynamic_cast<kit::AlertController*>(screen->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "操作超时");
        EXPECT_EQ(alert->message(), "请确保光线充足，正对相机并重新尝试");
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_EQ(alert->actions()[0].title, "重试");
        EXPECT_EQ(alert->actions()[1].title, "取消");
        kit::View* box = alert->buttonForAction(0)->superview();
        ASSERT_TRUE(box);
        const bool dark = box->backgroundColor().lightness() < 128;
        EXPECT_EQ(dark, theme == 0) << "the box";
        kit::Label* title = nullptr;
        for (kit::Label* label : box->findChildren<kit::Label*>())
            if (label->text() == sys::localized("操作超时")) title = label;
        ASSERT_TRUE(title);
        EXPECT_EQ(title->textColor().lightness() > 128, theme == 0) << "the title";
        tap(alert->buttonForAction(1)); // "取消"
        run();
        EXPECT_EQ(top(), root);
        flushDeletes();
    }
}
