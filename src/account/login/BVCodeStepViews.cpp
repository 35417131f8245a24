/*
 * Puts together the widgets of a code screen, wires the not-received link to its sheet and shows
 * where the code went. build() has to come first, since showAccount() writes to the subtitle made
 * there. The channel picks the captions, the sheet and the masking, and anything other than mobile
 * counts as e-mail.
 */
#include "account/login/BVCodeStepViews.h"

#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVCodeNotFoundViewController.h"
#include "account/login/BVLoginForm.h"
#include "account/login/BVLoginScreens.h"
#include "base/display/RightToLeft.h"
#include "base/route/BVCustomerService.h"
#include "base/screen/BaseViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/KeyboardToolbar.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

BVCodeStepViews BVCodeStepViews::build(BaseViewController* screen, BVLoginType channel, rx::DisposeBag& bag, double submitFont,
                                       double submitHeight) {
    const bool sms = channel == BVLoginType::mobile;
    BVCodeStepViews v;
    v.title = BVLoginForm::title(sms ? QStringLiteral("短信验证") : QStringLiteral("邮箱验证"));
    v.subtitle = BVLoginForm::caption();
    v.tip = BVLoginForm::caption(sms ? QStringLiteral("短信验证码") : QStringLiteral("邮箱验证码"));
    v.verifyView = new BVSecurityVerifyCodeView;
    v.forgetBtn = BVLoginForm::linkButton(QStringLiteral("没有收到验证码?"));
    v.nextButton = BVLoginForm::nextButton(QStringLiteral("提交"), submitFont);
    // Starts disabled because no code is typed yet; nothing here enables it, so the screen has to.
    v.nextButton->setEnabled(false);
    BVLoginForm::column(screen->view(), {{v.title, 32},
                                         {v.subtitle, 4},
                                         {v.tip, 32, 0, 20, -1},
                                         {v.verifyView, 8, 50},
                                         {v.forgetBtn, 16, 0, 20, -1},
                                         {v.nextButton, 20, submitHeight}});
    kit::KeyboardToolbar::setReturnButton(screen->view(), v.nextButton);
    // The bag belongs to the caller and the sheet keeps its own callback, so neither handler may
    // count on the screen still being there. A link tapped after it is gone opens nothing.
    QPointer<BaseViewController> weak(screen);
    bag.insert(v.forgetBtn->tap().subscribe([weak, sms](const rx::Unit&) {
        if (!weak) return;
        // The cast gives both branches one type, as the two sheet classes are siblings and do not
        // convert to each other.
        BVCodeNotFoundViewController* sheet = sms ? static_cast<BVCodeNotFoundViewController*>(new BVPhoneCodeNotFoundViewController)
                                                  : new BVEmailCodeNotFoundViewController;
        sheet->didTapOnlineService = [weak] { openCustomerService(weak); };
        presentPanModal(weak, sheet);
    }));
    return v;
}

void BVCodeStepViews::showAccount(BVLoginType channel, const QString& account) const {
    const QString masked = channel == BVLoginType::mobile ? maskedPhoneNumber(account) : maskedEmail(account);
    // The masked number or address reads left to right also inside a right-to-left sentence.
    subtitle->setText(sys::localized(QStringLiteral("验证码已发送提示语")).arg(leftToRightIsolated(masked)));
}
