/*
 * Builds the e-mail code step, connects it to its view model and hands the resulting credential to
 * whoever opened the screen. pushWithdrawalEmailCode sets the event, the models and next before
 * the push, because viewDidLoad reads the event once. The typed code, send taps and submit taps go
 * into transform(); the address, the button's state, the countdown's start and the credential come
 * back. applyScale() sets the fonts and constraints that depend on the screen's width, first from
 * viewDidLoad and then from layout passes that find another width.
 */
#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"

#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVCodeNotFoundViewController.h"
#include "account/withdraw/BVWithdrawButtons.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewModel.h"
#include "account/withdraw/BVWithdrawalFormViewController.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/route/BVCustomerService.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/money/BVDepositSSLView.h"
#include "account/palette/AccountPalette.h"
#include "kit/anim/Clock.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/formatting/TextHelpers.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the step, scaled where they are used.
struct EmailCodeStyle {
    double side = 20;
    double titleTop = 32;
    double subTitleTop = 4;
    double tipTop = 32;
    double codeTop = 8;
    double codeHeight = 50;
    double helpTop = 16;
    double buttonTop = 20;
    double buttonHeight = Design::buttonHeight;
    // Handed to the button unscaled, unlike the lengths around it.
    double buttonRadius = 12;
    double titleFont = 22;
    double textFont = Design::bodyFont; // the subtitle's and the tip's
    double helpFont = Design::captionFont;
    double buttonFont = Design::bodyFont;
};
constexpr EmailCodeStyle kEmailCodeStyle;

} // namespace

#include <QPointer>

BVWithdrawalEmailCodeViewController::BVWithdrawalEmailCodeViewController(QObject* parent)
    : BVBaseViewController<BVWithdrawalEmailCodeViewModel>(parent) {}

BVWithdrawalEmailCodeViewController::~BVWithdrawalEmailCodeViewController() = default;

// Null until viewDidLoad has made the code view, as is codeField(), so callers must check.
kit::Button* BVWithdrawalEmailCodeViewController::sendButton() const { return m_verify ? m_verify->sendButton() : nullptr; }

kit::TextField* BVWithdrawalEmailCodeViewController::codeField() const { return m_verify ? m_verify->textField() : nullptr; }

// The fonts and lengths at the screen's present scale; again whenever its width changes (a turn,
// a split view).
void BVWithdrawalEmailCodeViewController::applyScale() {
    const EmailCodeStyle& s = kEmailCodeStyle;
    // Remembered so that viewDidLayoutSubviews can tell a change of width from an ordinary layout
    // pass.
    m_scaledFor = screenWidth();
    m_title->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    m_subTitle->setFont(appFont(scaledToWidth(s.textFont)));
    m_tip->setFont(appFont(scaledToWidth(s.textFont)));
    m_help->titleLabel()->setFont(appFont(scaledToWidth(s.helpFont)));
    m_next->titleLabel()->setFont(appFont(scaledToWidth(s.buttonFont), kit::FontWeight::Medium));
    const double side = scaledToWidth(s.side);
    // Remade and not added, because this runs more than once: a second set with other lengths
    // would conflict with the first. Each view below hangs from the one above it, so a change to
    // one length moves everything under it.
    m_title->remakeConstraints([&](kit::ConstraintMaker& make) {
        // The root view reaches up behind the navigation bar, so the bar's height comes first; it
        // is added as it is and only the gap is scaled.
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(s.titleTop));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
    });
    m_subTitle->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(s.subTitleTop));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
    });
    m_tip->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_subTitle->anchors().bottom()).offset(scaledToWidth(s.tipTop));
        make.leading().equalToSuperview().offset(side);
    });
    m_verify->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_tip->anchors().bottom()).offset(scaledToWidth(s.codeTop));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.height().equalTo(scaledToWidth(s.codeHeight));
    });
    // No trailing edge is given, so the button stays as wide as its text and does not take taps
    // across the whole line.
    m_help->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_verify->anchors().bottom()).offset(scaledToWidth(s.helpTop));
        make.leading().equalToSuperview().offset(side);
    });
    m_next->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_help->anchors().bottom()).offset(scaledToWidth(s.buttonTop));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.height().equalTo(scaledToWidth(s.buttonHeight));
    });
}

void BVWithdrawalEmailCodeViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVWithdrawalEmailCodeViewModel>::viewDidLayoutSubviews();
    // A layout pass may come before viewDidLoad has made the views; m_title stands for all of
    // them. The width check keeps ordinary passes from rebuilding the constraints, which would
    // itself call for another layout.
    if (m_title && screenWidth() != m_scaledFor) applyScale();
}

void BVWithdrawalEmailCodeViewController::viewDidLoad() {
    BVBaseViewController<BVWithdrawalEmailCodeViewModel>::viewDidLoad();
    const EmailCodeStyle& s = kEmailCodeStyle;
    setTitle(sys::localized(QStringLiteral("出金方式管理")));
    BVDepositSSLView::addUnderTitle(xNavBar()->contentView(), xNavBar()->titleLabel());
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundLogin());
    kit::themeBackgroundColor(xNavBar(), GlobalPicker::themeBackgroundLogin());
    m_title = new kit::Label(sys::localized(QStringLiteral("邮箱验证")));
    // Zero sets no limit on lines, so a long translation wraps and pushes the views below it down.
    m_title->setNumberOfLines(0);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_subTitle = new kit::Label;
    m_subTitle->setNumberOfLines(0);
    kit::themeTextColor(m_subTitle, GlobalPicker::themeTextFaded());
    m_tip = new kit::Label(sys::localized(QStringLiteral("邮箱验证码")));
    kit::themeTextColor(m_tip, GlobalPicker::themeTextFaded());
    m_verify = new BVSecurityVerifyCodeView;
    m_help = new kit::Button(sys::localized(QStringLiteral("没有收到验证码?")));
    m_help->setTitleColor(GlobalPicker::themeBlueColor());
    m_next = BVWithdrawButtons::accentButton(sys::localized(QStringLiteral("提交")), scaledToWidth(s.buttonFont), s.buttonRadius);
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_subTitle, m_tip, m_verify, m_help, m_next}) root->addSubview(v);
    // Must come after all the views are made and added: the constraints refer to neighbouring
    // views, and applyScale() uses each pointer without a check.
    applyScale();

    QPointer<BVWithdrawalEmailCodeViewController> weak(this);
    // Lets the view model close the keyboard without knowing the field; it is set before
    // transform() so that it is in place when the bindings start.
    viewModel().endEditing = [weak] {
        if (weak) weak->m_verify->textField()->resignFirstResponder();
    };
    // Shared, because the text action and the credential's handler both use it after viewDidLoad
    // has returned. It starts with an empty code, so the view model has a value before anything is
    // typed.
    auto codes = std::make_shared<rx::BehaviorSubject<QString>>(QString());
    m_verify->textField()->addAction(kit::ControlEvent::EditingChanged, [weak, codes] {
        if (weak) codes->onNext(weak->m_verify->textField()->text());
    });
    // Takes the event as it stands now; setting it after the view has loaded changes nothing on
    // this screen.
    rx::BehaviorSubject<QString> eventSubject{event};
    const auto out = viewModel().transform({eventSubject.asObservable(), codes->asObservable(), m_verify->sendCodeSubject.asObservable(), m_next->tap()});
    // The subscriptions are kept in the view model's bag and end with it; their handlers check the
    // weak pointer in case the screen goes first.
    rx::DisposeBag& bag = viewModel().disposeBag();
    bag.insert(out.email.drive([weak](const QString& email) {
        // Only the masked address is put into the text, so the full one is not shown on the
        // screen.
        if (weak) weak->m_subTitle->setText(sys::localized(QStringLiteral("验证码已发送提示语")).arg(maskedEmail(email)));
    }));
    bag.insert(out.nextEnable.drive([weak](bool enabled) {
        if (weak) weak->m_next->setEnabled(enabled);
    }));
    // The countdown starts on the view model's signal and not on the send tap itself, so a tap
    // alone does not lock the button for the countdown's time.
    bag.insert(out.startCountdown.drive([weak](const rx::Unit&) {
        if (weak) weak->m_verify->startCountdownSubject.onNext({});
    }));
    // The code is used up: the field empties (and "提交" goes off with it) and closes before the
    // form opens, so that coming back offers no spent code.
    bag.insert(out.pushToNext.drive([weak, codes](const BVCodeCredentials& credential) {
        if (!weak) return;
        weak->m_verify->clearCode();
        // The subject otherwise hears only of edits made in the field, so it is told of the
        // clearing by hand; otherwise the view model could go on holding the old code.
        codes->onNext(QString());
        // The screen passes itself along, so the callback can open the next step from it without
        // having captured it. With no next set, the code is cleared and nothing opens.
        if (weak->next) weak->next(weak, credential);
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asDriver().asObservable()));
    bag.insert(m_help->tap().subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        auto* sheet = new BVEmailCodeNotFoundViewController;
        sheet->didTapOnlineService = [weak] {
            // Customer service opens a moment later from the scheduler, not inside the sheet's own
            // callback. The screen may be closed in that time, so the weak pointer is checked when
            // the delay is over.
            kit::Clock::scheduler()->scheduleAfter(rx::Duration(100), [weak] {
                if (weak) openCustomerService(weak);
            });
        };
        presentPanModal(weak, sheet);
    }));
}

// Opens the step with everything it needs for the form that follows. Without a navigation
// controller to push on it returns silently and creates nothing.
void pushWithdrawalEmailCode(kit::ViewController* from, const QString& event, const BVWithdrawalManagerModel& kind,
                             const std::optional<BVWithdrawalUserWallets>& wallet) {
    if (!from || !from->navigationController()) return;
    auto* step = new BVWithdrawalEmailCodeViewController;
    step->event = event;
    step->managerModel = kind;
    step->walletModel = wallet;
    // The kind and the account are captured as copies, because the caller's references may be gone
    // by the time the code is accepted. The same two values go to the form, together with the
    // credential just obtained.
    step->next = [kind, wallet](BVWithdrawalEmailCodeViewController* screen, const BVCodeCredentials& credential) {
        pushWithdrawalForm(screen, kind, wallet, credential);
    };
    from->navigationController()->pushViewController(step, true);
}

#include "moc_BVWithdrawalEmailCodeViewController.cpp"
