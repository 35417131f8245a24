/*
 * Runs the security settings screen: viewDidLoad builds the cards and rows, binds them to the view
 * model's outputs and turns taps into navigation. applyMetrics() places the views with scaled
 * lengths and runs again when the orientation changes. The outputs set the cards' selection and
 * the flags allNoBind and isEmptyPassword, which openCard() reads at the tap to choose a screen.
 * Screens created here leave through push(), routes through openRoute(), and account deletion
 * appears as a sheet. The callbacks hold the controller through a QPointer, so they do not touch
 * it once it is gone.
 */
#include "account/security/BVSecuritySettingsViewController.h"
#include "account/security/BVSecuritySettingsViewModel.h"

#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVBindEmailViewController.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "account/bindings/BVBindSetNewPasswordViewController.h"
#include "account/bindings/BVBindEmailSetNewPasswordViewController.h"
#include "account/bindings/BVBindMobileSetNewPasswordViewController.h"
#include "account/bindings/BVContactVerifiedViewController.h"
#include "account/bindings/BVEmailVerifiedViewController.h"
#include "account/bindings/BVPhoneVerifiedViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVBindEmailVerifyPasswordViewController.h"
#include "account/bindings/BVBindMobileVerifyPasswordViewController.h"
#include "account/security/BVAccountDeletionViewController.h"
#include "account/security/BVSecuritySafetyView.h"
#include "account/security/BVSecuritySettingsButton.h"
#include "account/security/BVSecuritySettingsChangeView.h"
#include "account/security/BVSecurityTwoFactorView.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {

// Design lengths of the security centre, scaled to the screen's width.
struct SecuritySettingsStyle {
    double side = Design::sideInset; // the cards from the screen's sides, and the first from the bar
    double bindingHeight = 86;      // the phone and e-mail cards side by side
    double bindingGap = 12;         // between them
    double safetyGap = 20;          // the secure mode row under them
    double safetyHeight = 46;
    double safetyTipLeading = 30;   // its explanation under it
    double safetyTipTrailing = 20;
    double safetyTipGap = 10;
    double safetyTipFont = Design::captionFont;
    double twoFactorGap = 20;       // the two-step row under the explanation
    double listGap = 14;            // the card of rows under it
    // Exactly the three rows stacked: 45 + 48 + 48 = 141. The card clips its content, so a taller
    // row needs this raised by the same amount or the last row is cut off.
    double listHeight = 141;
    double passwordRowHeight = 45;
    double rowHeight = 48;          // the device and closing rows
};
constexpr SecuritySettingsStyle kSecuritySettings;
constexpr double kSecurityCardRadius = 14;  // not scaled

} // namespace

BVSecuritySettingsViewController::BVSecuritySettingsViewController(QObject* parent)
    : BaseViewController(parent), m_viewModel(std::make_unique<BVSecuritySettingsViewModel>()) {}

// Defined here, where the view model's header is included, because a std::unique_ptr can delete
// only a complete type.
BVSecuritySettingsViewController::~BVSecuritySettingsViewController() = default;

void BVSecuritySettingsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("安全设置")));
    QPointer<BVSecuritySettingsViewController> weak(this);
    // Both cards start with an empty value and unbound; the subscriptions further down fill them
    // in.
    m_phone = new BVSecuritySettingsButton(QString(), QStringLiteral("security_phone"));
    m_email = new BVSecuritySettingsButton(QString(), QStringLiteral("security_email"));
    m_safety = new BVSecuritySafetyView;
    m_safetyTip = new kit::Label(sys::localized(QStringLiteral("保密模式描述")));
    m_safetyTip->setNumberOfLines(0);
    m_safetyTip->setTextColor(GlobalPicker::inactiveGrey());
    m_twoFactor = new BVSecurityTwoFactorView;
    m_bg = new kit::View;
    kit::themeBackgroundColor(m_bg, GlobalPicker::themeBackgroundElevated());
    m_bg->setCornerRadius(kSecurityCardRadius);
    m_bg->setClipsToBounds(true);
    // The row gets the live feed, so its title and next screen change with the user while this
    // screen is open.
    m_password = new BVSecuritySettingsPasswordView(m_viewModel->user().asObservable());
    // The row hands over a screen that nobody else holds, so it must be either passed on or
    // deleted here.
    m_password->push = [weak](kit::ViewController* next) {
        if (weak) weak->push(next);
        else delete next;
    };
    m_device = new BVSecuritySettingsChangeView(sys::localized(QStringLiteral("设备管理")), false, [weak] {
        if (weak) weak->openRoute(QStringLiteral("bv://account/device/management"));
    });
    // Last row of the card, hence no separator under it.
    m_cancel = new BVSecuritySettingsChangeView(sys::localized(QStringLiteral("注销账户")), true, [weak] {
        if (weak) weak->showAccountDeletion();
    });

    kit::View* root = view();
    for (kit::View* v : std::initializer_list<kit::View*>{m_phone, m_email, m_safety, m_safetyTip, m_twoFactor, m_bg}) root->addSubview(v);
    // These three belong to the card, not to the root view, so its rounded corners clip them and
    // their constraints are relative to it.
    for (kit::View* v : std::initializer_list<kit::View*>{m_password, m_device, m_cancel}) m_bg->addSubview(v);
    // Has to follow the addSubview calls, since the constraints refer to superviews and siblings.
    applyMetrics();
    // The window can outlive this screen; passing this as the context object makes Qt drop the
    // connection when the controller is destroyed.
    if (kit::Window* window = kit::Window::keyWindow())
        connect(window, &kit::Window::orientationChanged, this, [weak](kit::Orientation) {
            if (weak) weak->applyMetrics();
        });

    // Subscribed after the widgets are built: the handlers use m_phone and m_email without a
    // check, and a feed may deliver its current value during subscribe().
    const auto out = m_viewModel->transform();
    m_bag.insert(out.allNoBind.subscribe([weak](bool on) { if (weak) weak->allNoBind = on; }));
    m_bag.insert(out.isEmptyPassword.subscribe([weak](bool on) { if (weak) weak->isEmptyPassword = on; }));
    m_bag.insert(out.mobileValue.subscribe([weak](const QString& v) { if (weak) weak->m_phone->setValue(v); }));
    m_bag.insert(out.emailValue.subscribe([weak](const QString& v) { if (weak) weak->m_email->setValue(v); }));
    // Beyond changing the icon, setBound() sets the card's selection, which openCard() later takes
    // as the bound state.
    m_bag.insert(out.mobileIsVaild.subscribe([weak](bool on) { if (weak) weak->m_phone->setBound(on); }));
    m_bag.insert(out.emailIsVaild.subscribe([weak](bool on) { if (weak) weak->m_email->setBound(on); }));
    m_bag.insert(m_phone->tap().subscribe([weak](const rx::Unit&) { if (weak) weak->openCard(true); }));
    m_bag.insert(m_email->tap().subscribe([weak](const rx::Unit&) { if (weak) weak->openCard(false); }));
    m_bag.insert(m_twoFactor->tap().subscribe([weak](const rx::Unit&) { if (weak) weak->openRoute(QStringLiteral("bv://account/two/factor")); }));
    // Lets code that has no reference to this screen open customer service from it, by the same
    // route as the deletion sheet's serviceCallBack.
    sys::NotificationCenter::defaultCenter().addObserver(QStringLiteral("DeleteService"), [weak](const sys::Notification&) {
        if (weak) weak->openRoute(QStringLiteral("bv://account/customer/service"));
    }, m_bag);
}

// Can be run repeatedly, because it remakes the constraints instead of adding to them. From the
// phone card down, each block hangs from the bottom of the one above, so a change of height moves
// what follows.
void BVSecuritySettingsViewController::applyMetrics() {
    const SecuritySettingsStyle& st = kSecuritySettings;
    kit::View* root = view();
    const double side = scaledToWidth(st.side);
    m_safetyTip->setFont(appFont(scaledToWidth(st.safetyTipFont)));
    // The two cards meet at the middle of the screen, half the gap from it on each side.
    m_phone->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        // On a screen 390 wide with an unscaled gap of 12, the phone card ends at 195 - 6 = 189
        // and the e-mail card starts at 201.
        make.trailing().equalTo(root->anchors().centerX()).offset(-scaledToWidth(st.bindingGap) / 2);
        // The bar's height is part of the offset, as the position is measured from the top of the
        // root view.
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + side);
        make.height().equalTo(scaledToWidth(st.bindingHeight));
    });
    m_email->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(root->anchors().centerX()).offset(scaledToWidth(st.bindingGap) / 2);
        make.trailing().equalToSuperview().offset(-side);
        // Tied to the phone card's top, so the pair stays level when that offset changes.
        make.top().equalTo(m_phone->anchors().top());
        make.height().equalTo(scaledToWidth(st.bindingHeight));
    });
    m_safety->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalTo(m_phone->anchors().bottom()).offset(scaledToWidth(st.safetyGap));
        make.height().equalTo(scaledToWidth(st.safetyHeight));
    });
    // No height is given: the wrapped text decides it, and a longer translation pushes the
    // two-step row and the list down.
    m_safetyTip->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.safetyTipLeading));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.safetyTipTrailing));
        make.top().equalTo(m_safety->anchors().bottom()).offset(scaledToWidth(st.safetyTipGap));
    });
    m_twoFactor->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalTo(m_safetyTip->anchors().bottom()).offset(scaledToWidth(st.twoFactorGap));
        // The width must match what the leading and trailing constraints give, the screen less
        // both sides. With another width the explanation could wrap into more lines than the
        // height allows.
        make.height().equalTo(m_twoFactor->heightForWidth(screenWidth() - 2 * side));
    });
    m_bg->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalTo(m_twoFactor->anchors().bottom()).offset(scaledToWidth(st.listGap));
        make.height().equalTo(scaledToWidth(st.listHeight));
    });
    // Listed from top to bottom; the loop stacks them in this order. The heights are unscaled and
    // have to add up to listHeight.
    const std::pair<kit::View*, double> rows[] = {{m_password, st.passwordRowHeight}, {m_device, st.rowHeight}, {m_cancel, st.rowHeight}};
    kit::View* above = nullptr;
    for (const auto& [row, height] : rows) {
        row->remakeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview();
            make.trailing().equalToSuperview();
            // The first row has nothing above it and starts at the card's top; later rows start
            // where the previous one ends.
            if (above) make.top().equalTo(above->anchors().bottom());
            else make.top().equalToSuperview();
            make.height().equalTo(scaledToWidth(height));
        });
        above = row;
    }
}

// Opens the screen for the phone card when phone is true, else for the e-mail card. The bound
// state comes from that card's selection and the other two inputs from the flags, so the choice
// reflects the last values delivered before the tap.
void BVSecuritySettingsViewController::openCard(bool phone) {
    using Target = BVSecuritySettingsViewModel::CardTarget;
    const bool bound = phone ? m_phone->isSelected() : m_email->isSelected();
    kit::ViewController* next = nullptr;
    // The view model decides which step comes next; this switch just maps that step to its phone
    // or e-mail screen.
    switch (BVSecuritySettingsViewModel::cardTarget(bound, allNoBind, isEmptyPassword)) {
    case Target::verified:
        // The two screens are different classes, so the conditional operator needs one side cast
        // to the base for a common type. Both receive the live user feed rather than a copy of the
        // current user.
        next = phone ? static_cast<kit::ViewController*>(new BVPhoneVerifiedViewController(m_viewModel->user().asObservable()))
                     : new BVEmailVerifiedViewController(m_viewModel->user().asObservable());
        break;
    case Target::bind:
        next = phone ? static_cast<kit::ViewController*>(new BVBindMobileViewController) : new BVBindEmailViewController;
        break;
    case Target::setPassword:
        next = phone ? static_cast<kit::ViewController*>(new BVBindMobileSetNewPasswordViewController)
                     : new BVBindEmailSetNewPasswordViewController;
        break;
    case Target::verifyPassword:
        next = phone ? static_cast<kit::ViewController*>(new BVBindMobileVerifyPasswordViewController)
                     : new BVBindEmailVerifyPasswordViewController;
        break;
    }
    push(next);
}

// Takes over the screen: the navigation controller gets it, or it is deleted when this controller
// is in no navigation stack. Callers must not use the pointer afterwards.
void BVSecuritySettingsViewController::push(kit::ViewController* screen) {
    if (kit::NavigationController* navigation = navigationController()) navigation->pushViewController(screen, true);
    else delete screen;
}

// Without a navigation controller the route is dropped and nothing opens.
void BVSecuritySettingsViewController::openRoute(const QString& route) {
    if (kit::NavigationController* navigation = navigationController()) appNavigator().open(route, navigation);
}

void BVSecuritySettingsViewController::showAccountDeletion() {
    auto* sheet = new BVAccountDeletionViewController(m_viewModel->user());
    QPointer<BVSecuritySettingsViewController> weak(this);
    // Set before the sheet is presented, so a tap on it finds them in place. They open routes on
    // this screen's navigation controller, and the weak pointer covers a sheet that outlives the
    // screen.
    sheet->clickCallBack = [weak] { if (weak) weak->openRoute(QStringLiteral("bv://account/terms/preview?a=38")); };
    sheet->serviceCallBack = [weak] { if (weak) weak->openRoute(QStringLiteral("bv://account/customer/service")); };
    presentPanModal(this, sheet);
}

#include "moc_BVSecuritySettingsViewController.cpp"
