#include "account/login/BVLoginViewController.h"

#include "account/login/BVLoginForm.h"
#include "account/login/BVLoginPasswordViewController.h"
#include "account/login/BVLoginPhoneNumberView.h"
#include "account/login/BVLoginPhoneSelect.h"
#include "account/login/BVLoginScreens.h"
#include "account/login/BVLoginTopView.h"
#include "account/login/BVLoginViewModel.h"
#include "account/login/BVVerifyPasswordView.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/media/VideoPlayer.h"
#include "kit/theme/Theme.h"
#include "kit/control/KeyboardToolbar.h"
#include "sys/BVOutsideServices.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/TextColors.h"
#include "network/keys/BVNetworkNotificationNames.h"

#include <QPointer>

namespace {

// Design lengths of the sign-in page, scaled where they are used.
struct LoginPageStyle {
    double sideInset = 20;      // the caption, the field, the link and the divider from the sides
    double buttonInset = 22;    // "next" from the sides
    double captionGap = 12;     // the field's caption under the video
    double fieldGap = 42;       // the field under the video
    double fieldHeight = 50;
    double captionFont = Design::bodyFont;
    double linkGap = 16;        // "create an account" under the field
    double buttonGap = 20;      // "next" under that link
    double buttonHeight = 50;
    double dividerBottom = 30;  // above the outside sign-in buttons
    double dividerHeight = 20;
};
constexpr LoginPageStyle kLoginPage{};
// The video's height is nine sixteenths of the shorter screen side, less this in landscape (not scaled).
constexpr double kLandscapeVideoTrim = 60;

} // namespace

BVLoginViewController::BVLoginViewController(QObject* parent) : BVBaseViewController<BVLoginViewModel>(parent) {}

void BVLoginViewController::viewDidLoad() {
    BVBaseViewController<BVLoginViewModel>::viewDidLoad();
    BVLoginForm::paintPage(this);
    xNavBar()->setHidden(true);
    setupUI();
    bindViewModel();
    BVOutsideServices::shared().attributionTrackEvent(QStringLiteral("b7lu4x"));
}

void BVLoginViewController::viewWillAppear(bool animated) {
    BVBaseViewController<BVLoginViewModel>::viewWillAppear(animated);
    if (m_top) m_top->player()->playFromCurrentTime();
}

void BVLoginViewController::setupUI() {
    kit::View* root = view();
    const auto& st = kLoginPage;
    m_top = new BVLoginTopView;
    root->addSubview(m_top);
    const double side = std::min(screenWidth(), screenHeight());
    double topHeight = side * 9 / 16;
    if (screenWidth() > screenHeight()) topHeight -= kLandscapeVideoTrim;
    if (!isIPad()) topHeight += navigationBarTotalHeight();
    m_top->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(topHeight);
    });
    auto* numberTitle = new kit::Label(sys::localized(QStringLiteral("邮箱/手机号码")));
    numberTitle->setFont(appFont(scaledToWidth(st.captionFont), kit::FontWeight::Medium));
    kit::themeTextColor(numberTitle, GlobalPicker::themeTextPrimary());
    root->addSubview(numberTitle);
    numberTitle->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.sideInset));
        make.top().equalTo(m_top->anchors().bottom()).offset(scaledToWidth(st.captionGap));
    });
    m_phone = new BVLoginPhoneNumberView;
    root->addSubview(m_phone);
    m_phone->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.sideInset));
        make.top().equalTo(m_top->anchors().bottom()).offset(scaledToWidth(st.fieldGap));
        make.height().equalTo(scaledToWidth(st.fieldHeight));
    });
    m_create = BVLoginForm::linkButton(QStringLiteral("创建Brisvale账号"));
    root->addSubview(m_create);
    m_create->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.sideInset));
        make.top().equalTo(m_phone->anchors().bottom()).offset(scaledToWidth(st.linkGap));
    });
    m_login = BVLoginForm::nextButton(QStringLiteral("下一步"));
    root->addSubview(m_login);
    m_login->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.buttonInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.buttonInset));
        make.top().equalTo(m_create->anchors().bottom()).offset(scaledToWidth(st.buttonGap));
        make.height().equalTo(scaledToWidth(st.buttonHeight));
    });
    kit::KeyboardToolbar::setReturnButton(root, m_login);
    const BVLoginForm::SignInButtons signIn = BVLoginForm::signInButtons(root);
    m_google = signIn.google;
    m_apple = signIn.apple;
    m_facebook = signIn.facebook;
    auto* line = new BVLoginLineView;
    root->addSubview(line);
    line->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.sideInset));
        make.bottom().equalTo(m_google->anchors().top()).offset(-scaledToWidth(st.dividerBottom));
        make.height().equalTo(scaledToWidth(st.dividerHeight));
    });
}

void BVLoginViewController::bindViewModel() {
    QPointer<BVLoginViewController> weak(this);
    const BVLoginViewModel::LoginV2Output out = viewModel().transform(
        {m_phone->accountValueRelay.asObservable(), m_phone->phoneSelectView()->phoneSelectTrigger.asObservable(),
         countrySelectResult.asObservable(), m_login->tap(),
         {appleCode.asObservable(), googleIdToken.asObservable(), facebookAccessToken.asObservable(), facebookJWT.asObservable()}});
    rx::DisposeBag& bag = viewModel().disposeBag();
    bag.insert(out.loginEnable.subscribe([weak](bool on) { if (weak) weak->m_login->setEnabled(on); }));
    BVLoginScreens::bindCountryPicker(this, m_phone, out.countryModel, out.pushCountryVC, &countrySelectResult, bag);
    bag.insert(out.nextStep.subscribe([weak](const BVLoginNextStep& step) {
        if (!weak || !weak->navigationController()) return;
        auto* password = new BVLoginPasswordViewController;
        password->type = step.type;
        password->code = step.code;
        password->account = step.account;
        weak->navigationController()->pushViewController(password, true);
    }));
    bag.insert(out.loginSuccess.subscribe([weak](const rx::Unit&) { BVLoginScreens::finishSignIn(weak); }));
    bag.insert(out.pushTwoStepVerify.subscribe([weak](const BVLoginInfoModel& m) { BVLoginScreens::pushLoginCodeStep(m, weak); }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));

    bag.insert(m_create->tap().subscribe([weak](const rx::Unit&) {
        if (weak && weak->navigationController()) appNavigator().open(QStringLiteral("bv://user/register"), weak->navigationController());
    }));
    const BVLoginScreens::SignInSubjects subjects{&appleCode, &googleIdToken, &facebookAccessToken, &facebookJWT};
    bag.insert(m_apple->tap().subscribe([subjects](const rx::Unit&) { BVLoginScreens::startAppleSignIn(subjects); }));
    bag.insert(m_google->tap().subscribe([subjects](const rx::Unit&) { BVLoginScreens::startGoogleSignIn(subjects); }));
    bag.insert(m_facebook->tap().subscribe([subjects](const rx::Unit&) { BVLoginScreens::startFacebookLogin(subjects); }));
    bag.insert(m_top->leftButton()->tap().subscribe([weak](const rx::Unit&) {
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::cancelLogin);
        if (weak) weak->dismiss(true);
    }));
}

#include "moc_BVLoginViewController.cpp"
