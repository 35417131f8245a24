/*
 * Builds the two-step verification screen and carries events between its two switch rows, the view
 * model, the sheets and the code screens. A row's request enters the view model's transform, which
 * answers on a stream for confirming, for a missing contact or for a clash with the other channel.
 * A confirmed sheet or a finished code screen feeds a subject that is itself an input of
 * transform, so the round ends in the view model, whose state streams set the icon, title and
 * switches. The rows must exist before transform is called, because their subjects are among its
 * inputs.
 */
#include "account/security/BVTwoFactorViewController.h"
#include "account/palette/AccountPalette.h"
#include "account/security/BVTwoFactorEmailCodeViewController.h"
#include "account/security/BVTwoFactorNotTipViewController.h"
#include "account/security/BVTwoFactorOpenEmailTipViewController.h"
#include "account/security/BVTwoFactorOpenSmsTipViewController.h"
#include "account/security/BVTwoFactorOtherTipViewController.h"
#include "account/security/BVTwoFactorSMSCodeViewController.h"
#include "account/security/BVTwoFactorCodeViewController.h"
#include "account/security/BVTwoFactorTipViewController.h"
#include "account/security/BVTwoFactorViewModel.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/TextColors.h"

#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVCodeStepViews.h"
#include "account/login/BVLoginForm.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

// Design lengths of the two-step verification screen, scaled to the screen's width.
struct TwoFactorStyle {
    double iconTop = 120;
    double iconSide = 96;
    double titleGap = 20;       // under the icon
    double tipGap = 12;         // under the title
    double textSide = 20;       // the title and the tip from the screen's sides
    double methodGap = 30;      // the methods' heading under the tip
    double smsGap = 8;          // the SMS row under the heading
    double emailGap = 12;       // the e-mail row under the SMS row
    double rowSide = 16;        // the heading and the rows from the screen's sides
    double rowHeight = 46;
    // The font sizes are design lengths too: they go through scaledToWidth before appFont gets
    // them.
    double titleFont = Design::subtitleFont;
    double tipFont = Design::bodyFont;
    double methodFont = Design::captionFont;
};
// This compiles without an initializer because each field above has a default; a field added
// without one would break it.
constexpr TwoFactorStyle kTwoFactor;

} // namespace

BVTwoFactorViewController::BVTwoFactorViewController(QObject* parent) : BVBaseViewController<BVTwoFactorViewModel>(parent) {}

void BVTwoFactorViewController::viewDidLoad() {
    BVBaseViewController<BVTwoFactorViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("双重验证")));
    // The "off" icon agrees with the false that twoFactorIsOpen starts with, so the first emission
    // does not change the picture.
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("tf_off")));
    // Gets its text from the twoFactorIsOpen subscription below; the tip and the heading are fixed
    // texts and therefore stay local variables.
    m_title = new kit::Label;
    m_title->setFont(appFont(scaledToWidth(kTwoFactor.titleFont), kit::FontWeight::Semibold));
    m_title->setNumberOfLines(0);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    auto* tip = new kit::Label(sys::localized(QStringLiteral("双重验证提示语")));
    tip->setFont(appFont(scaledToWidth(kTwoFactor.tipFont)));
    tip->setNumberOfLines(0);
    tip->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(tip, GlobalPicker::themeTextTwoFactorTip());
    auto* way = new kit::Label(sys::localized(QStringLiteral("开启方式")) + QStringLiteral(":"));
    way->setFont(appFont(scaledToWidth(kTwoFactor.methodFont)));
    kit::themeTextColor(way, GlobalPicker::themeTextTwoFactorMethod());
    m_sms = new BVTwoFactorSMSView;
    m_email = new BVTwoFactotEmailView;
    kit::View* root = view();
    // The views join the root before any constraint is made, since the constraints refer to the
    // superview and to sibling anchors.
    for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_title, tip, way, m_sms, m_email}) root->addSubview(v);
    const double side = scaledToWidth(kTwoFactor.rowSide);
    m_icon->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kTwoFactor.iconTop));
        make.centerX().equalToSuperview();
        make.width().equalTo(scaledToWidth(kTwoFactor.iconSide));
        make.height().equalTo(scaledToWidth(kTwoFactor.iconSide));
    });
    m_title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_icon->anchors().bottom()).offset(scaledToWidth(kTwoFactor.titleGap));
        make.leading().equalToSuperview().offset(scaledToWidth(kTwoFactor.textSide));
        // Trailing offsets are negative to pull the edge inwards: a design side of 20 becomes -20
        // before scaling.
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTwoFactor.textSide));
    });
    tip->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(kTwoFactor.tipGap));
        make.leading().equalToSuperview().offset(scaledToWidth(kTwoFactor.textSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTwoFactor.textSide));
    });
    way->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(tip->anchors().bottom()).offset(scaledToWidth(kTwoFactor.methodGap));
        make.leading().equalToSuperview().offset(side);
    });
    // Each row hangs from the view above it, and the loop moves `above` down after placing a row.
    // In design units the e-mail row's top lies 8 + 46 + 12 = 66 under the heading's bottom.
    kit::View* above = way;
    for (const auto& [row, gap] : {std::pair<kit::View*, double>{m_sms, kTwoFactor.smsGap}, {m_email, kTwoFactor.emailGap}}) {
        row->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(gap));
            make.leading().equalToSuperview().offset(side);
            make.trailing().equalToSuperview().offset(-side);
            make.height().equalTo(scaledToWidth(kTwoFactor.rowHeight));
        });
        above = row;
    }

    // The QPointer turns null when the controller is destroyed, so a closure still held by a sheet
    // or a stream returns early instead of using a dead object.
    QPointer<BVTwoFactorViewController> weak(this);
    // The inputs are matched to TwoFactorInput by position. The last four have the same type, so
    // swapping two of them would still compile but would confirm or close the wrong channel.
    const auto out = viewModel().transform({m_sms->changeOnSubject.asObservable(), m_email->changeOnSubject.asObservable(),
                                            m_confirmOpenSMS.asObservable(), m_smsCloseSuccess.asObservable(),
                                            m_confirmOpenEmail.asObservable(), m_emailCloseSuccess.asObservable()});
    // The stream begins with false, so the title has its "off" text as soon as this subscription
    // is made, even while no user record is there.
    m_bag.insert(out.twoFactorIsOpen.subscribe([weak](bool on) {
        if (!weak) return;
        weak->m_icon->setImage(kit::Image::named(on ? QStringLiteral("tf_on") : QStringLiteral("tf_off")));
        weak->m_title->setText(sys::localized(on ? QStringLiteral("双重验证已开启") : QStringLiteral("双重验证未开启")));
    }));
    m_bag.insert(out.mobileIsOpen.subscribe([weak](bool on) { if (weak) weak->m_sms->selectSwitch()->setOn(on, false); }));
    m_bag.insert(out.emailIsOpen.subscribe([weak](bool on) { if (weak) weak->m_email->selectSwitch()->setOn(on, false); }));
    // Makes the handler for one channel. The bool it later receives is the value asked for: true
    // opens the confirmation sheet, false goes to the code screen. Nothing is written here; the
    // switch follows the user record.
    const auto sure = [weak](bool sms) {
        return [weak, sms](bool on) {
            if (!weak) return;
            if (!on) {
                weak->pushCodeScreen(sms);
                return;
            }
            const auto user = weak->viewModel().user().asObservable();
            // The cast gives both branches of the conditional the same base pointer type, which
            // two unrelated derived pointers would not have.
            BVTwoFactorTipViewController* sheet = sms ? static_cast<BVTwoFactorTipViewController*>(new BVTwoFactorOpenSmsTipViewController(user))
                                                      : new BVTwoFactorOpenEmailTipViewController(user);
            sheet->completion = [weak, sms] {
                // Both operands are members of the same type, so the conditional yields the member
                // itself and onNext reaches the subject given to transform. The view model then
                // sends the request.
                if (weak) (sms ? weak->m_confirmOpenSMS : weak->m_confirmOpenEmail).onNext(rx::Unit{});
            };
            presentPanModal(weak, sheet);
        };
    };
    m_bag.insert(out.openSmsSureTip.subscribe(sure(true)));
    m_bag.insert(out.openEmailSureTip.subscribe(sure(false)));
    // `which` is 1 for a missing phone and 2 for a missing e-mail, as transform numbers them.
    // Completing the sheet leaves this screen, as long as it is still in a navigation controller.
    m_bag.insert(out.noBindingTip.subscribe([weak](int which) {
        if (!weak) return;
        auto* sheet = new BVTwoFactorNotTipViewController;
        sheet->titleStr = sys::localized(which == 1 ? QStringLiteral("您还没有验证手机号") : QStringLiteral("您还没有验证邮箱"));
        sheet->completion = [weak] {
            if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
        };
        presentPanModal(weak, sheet);
    }));
    // The same numbering, here for the channel that was asked for: 1 means SMS was asked for while
    // e-mail is on. No completion is set, so the sheet only explains and the user stays on this
    // screen.
    m_bag.insert(out.otherWayIsOpenTip.subscribe([weak](int which) {
        if (!weak) return;
        auto* sheet = new BVTwoFactorOtherTipViewController;
        sheet->titleStr = sys::localized(which == 1 ? QStringLiteral("要打开短信验证，需要关闭邮件验证")
                                                    : QStringLiteral("要打开邮件验证，需要关闭短信验证"));
        presentPanModal(weak, sheet);
    }));
    m_bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
}

// Opens the code screen that turns one channel off. It is given the view model's own user relay,
// so both screens work on one record. Without a navigation controller nothing is created.
void BVTwoFactorViewController::pushCodeScreen(bool sms) {
    if (!navigationController()) return;
    const auto& user = viewModel().user();
    BVTwoFactorCodeViewController* code = sms ? static_cast<BVTwoFactorCodeViewController*>(new BVTwoFactorSMSCodeViewController(user))
                                              : new BVTwoFactorEmailCodeViewController(user);
    // The closure below holds this copy rather than the controller. That relies on a copied
    // subject reaching the same subscribers as the member, which is how the success arrives at
    // transform.
    rx::PublishSubject<rx::Unit> target = sms ? m_smsCloseSuccess : m_emailCloseSuccess;
    // Subscribed before the push, so a success cannot be sent before anyone listens. The view
    // model answers it by setting the record's channel to "none".
    m_bag.insert(code->closeSuccessSubject.asObservable().subscribe([target](const rx::Unit&) { target.onNext(rx::Unit{}); }));
    navigationController()->pushViewController(code, true);
}

// The two confirmation kinds have fixed titles; any other kind shows titleStr, which is why the
// handlers above fill it in before presenting their sheets.
QString BVTwoFactorTipViewController::sheetTitle() const {
    if (m_kind == Kind::openSms) return sys::localized(QStringLiteral("您将用以下的短信开启双重验证"));
    if (m_kind == Kind::openEmail) return sys::localized(QStringLiteral("您将用以下的邮箱开启双重验证"));
    return titleStr;
}

#include "moc_BVTwoFactorViewController.cpp"
