/*
 * Builds the opening page of password recovery in code and shows which account will be verified.
 * The view model chooses the account once; its answer fills the masked label and the tip, and a
 * tap on continue carries the same choice to the SMS or e-mail code screen. Cancel goes back
 * without involving the view model. The views are created before the outputs are subscribed,
 * because the first output writes to them at once.
 */
#include "account/register/BVForgotPasswordViewController.h"

#include "account/login/BVLoginForm.h"
#include "account/register/BVForgotPasswordCodeViewController.h"
#include "account/register/BVForgotPasswordViewModel.h"
#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "rx/Rx.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the password-reset start page, scaled where they are used.
struct ForgotPasswordStyle {
    double pictureTop = 52;   // below the navigation bar
    double titleGap = 10;
    double accountGap = 15;   // the account row under the title
    double accountFont = Design::bodyFont;
    double avatarSide = 16;
    double avatarGap = 4;
    double tipGap = 16;
    double tipInset = 22;
    double tipFont = Design::captionFont;
    double buttonInset = 16;  // from the sides and from the bottom
    double buttonGap = 8;     // each button's part of the gap between them
    double buttonHeight = 45;
    double buttonFont = Design::bodyFont;
};
constexpr ForgotPasswordStyle kForgotPassword{};
// The buttons' corners, not scaled.
constexpr double kForgotPasswordButtonRadius = 10;

} // namespace

BVForgotPasswordViewController::BVForgotPasswordViewController(QObject* parent)
    : BVBaseViewController<BVForgotPasswordViewModel>(parent) {}

// Works in a fixed order: create the views, add them to the page, constrain them, then bind the
// view model. The constraints refer to neighbouring views and the subscriptions to the member
// labels, so neither can move up.
void BVForgotPasswordViewController::viewDidLoad() {
    BVBaseViewController<BVForgotPasswordViewModel>::viewDidLoad();
    BVLoginForm::paintPage(this);
    kit::View* root = view();
    const auto& st = kForgotPassword;
    auto* picture = new kit::ImageView(kit::Image::named(QStringLiteral("tf_off")));
    auto* title = BVLoginForm::title(QStringLiteral("重置密码"));
    m_avatar = new kit::Label;
    m_avatar->setFont(appFont(scaledToWidth(st.accountFont)));
    kit::themeTextColor(m_avatar, GlobalPicker::themeTextProminent());
    m_tip = new kit::Label;
    m_tip->setFont(appFont(scaledToWidth(st.tipFont)));
    // Zero lifts the line limit, so a long translation wraps within the side insets instead of
    // being cut.
    m_tip->setNumberOfLines(0);
    m_tip->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_tip, GlobalPicker::themeTextFaded());
    m_cancel = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancel->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancel->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFont), kit::FontWeight::Medium));
    m_cancel->setBorderWidth(1);
    m_cancel->setBorderColor(GlobalPicker::themeBlueColor());
    m_cancel->setCornerRadius(kForgotPasswordButtonRadius);
    m_continue = BVLoginForm::nextButton(QStringLiteral("继续"), st.buttonFont);
    m_continue->setCornerRadius(kForgotPasswordButtonRadius);
    // Added before any constraint is made, since constraints between siblings need a common
    // parent.
    for (kit::View* v : std::initializer_list<kit::View*>{picture, title, m_tip, m_cancel, m_continue}) root->addSubview(v);
    picture->makeConstraints([&](kit::ConstraintMaker& make) {
        // The top of a vertical chain: title, account row and tip each hang from the view above,
        // so a change here moves them all, while the buttons are held from the bottom.
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(st.pictureTop));
        make.centerX().equalToSuperview();
    });
    title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(picture->anchors().bottom()).offset(scaledToWidth(st.titleGap));
        make.centerX().equalToSuperview();
    });
    // The person icon and the masked account, centred together under the title.
    auto* accountRow = new kit::View;
    root->addSubview(accountRow);
    // Template mode makes the picture take the tint colour; without it the theme binding below
    // would not show.
    m_avatarIcon = new kit::ImageView(kit::Image::named(QStringLiteral("content-feed-avatar-light")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_avatarIcon->setAlpha(Opacity::prominentIcon);
    // The colour is looked up by theme index inside the function, so the icon can follow a change
    // of theme.
    kit::Theme::bind(m_avatarIcon, QStringLiteral("tintColor"),
                     [icon = m_avatarIcon](int index) { icon->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    accountRow->addSubview(m_avatarIcon);
    accountRow->addSubview(m_avatar);
    // No width is set here. The icon holds the leading edge and the label the trailing edge, so
    // the row is as wide as both: before scaling, a label of 100 gives 16 + 4 + 100 = 120, and
    // that whole is centred.
    accountRow->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(title->anchors().bottom()).offset(scaledToWidth(st.accountGap));
        make.centerX().equalToSuperview();
        // The height follows the label, not the icon, which is only centred in the row.
        make.height().equalTo(m_avatar->anchors().height());
    });
    m_avatarIcon->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(st.avatarSide));
    });
    m_avatar->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_avatarIcon->anchors().trailing()).offset(scaledToWidth(st.avatarGap));
        // Pinning the trailing edge closes the row's width; without it the row could not be
        // centred around its content.
        make.trailing().top().equalToSuperview();
    });
    m_tip->makeConstraints([&](kit::ConstraintMaker& make) {
        // The label's bottom is also the row's bottom, because the two share top and height.
        make.top().equalTo(m_avatar->anchors().bottom()).offset(scaledToWidth(st.tipGap));
        make.leading().equalToSuperview().offset(scaledToWidth(st.tipInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.tipInset));
    });
    // Each button takes its half of the page, held at the centre so that a resized window keeps them there.
    m_cancel->makeConstraints([&](kit::ConstraintMaker& make) {
        // Unscaled, on a page 375 wide with its centre at 187.5, cancel runs from 16 to 179.5 and
        // continue from 195.5 to 359: both are 163.5 wide, with 16 between them.
        make.leading().equalToSuperview().offset(scaledToWidth(st.buttonInset));
        make.trailing().equalTo(root->anchors().centerX()).offset(-scaledToWidth(st.buttonGap));
        make.height().equalTo(scaledToWidth(st.buttonHeight));
        // Offsets grow downwards, so the value is negated to lift the button above the bottom safe
        // area.
        make.bottom().equalToSuperview().offset(-(scaledToWidth(st.buttonInset) + bottomSafeAreaInset()));
    });
    m_continue->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(root->anchors().centerX()).offset(scaledToWidth(st.buttonGap));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.buttonInset));
        make.height().equalTo(scaledToWidth(st.buttonHeight));
        // Follows cancel, so the bottom distance is worked out in one place and the buttons stay
        // level.
        make.bottom().equalTo(m_cancel);
    });

    QPointer<BVForgotPasswordViewController> weak(this);
    // type and account are read once, here, so whoever opens the screen sets them before its view
    // loads. With no type, the view model turns to the signed-in user.
    const auto out = viewModel().transform({type, account, m_continue->tap()});
    rx::DisposeBag& bag = viewModel().disposeBag();
    // This output emits during the subscribe call itself, so both labels must already exist.
    bag.insert(out.showInfo.subscribe([weak](const std::pair<BVLoginType, QString>& info) {
        if (!weak) return;
        const bool mobile = info.first == BVLoginType::mobile;
        // Only the label gets the masked text; the code step below receives the full account.
        weak->m_avatar->setText(mobile ? maskedPhoneNumber(info.second) : maskedEmail(info.second));
        weak->m_tip->setText(sys::localized(mobile ? QStringLiteral("为确保您的账户安全，请先验证您的手机号")
                                                  : QStringLiteral("为确保您的账户安全，请先验证您的邮箱")));
    }));
    bag.insert(out.pushToNext.subscribe([weak](const std::pair<BVLoginType, QString>& next) {
        if (!weak || !weak->navigationController()) return;
        // The two new expressions have different pointer types, so one is cast to the common base
        // to let the conditional compile.
        BVForgotPasswordCodeViewController* step = next.first == BVLoginType::mobile
            ? static_cast<BVForgotPasswordCodeViewController*>(new BVForgotPasswordSMSCodeViewController)
            : new BVForgotPasswordEmailCodeViewController;
        // Set before the push, because the code screen reads it when its view loads.
        step->account = next.second;
        weak->navigationController()->pushViewController(step, true);
    }));
    bag.insert(m_cancel->tap().subscribe([weak](const rx::Unit&) {
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    }));
}

#include "moc_BVForgotPasswordViewController.cpp"
