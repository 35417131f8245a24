/*
 * Declares the screen that joins the two switch rows to BVTwoFactorViewModel. The subjects it owns
 * carry sheet confirmations and code screen results back into the view model's transform.
 */
#pragma once

#include "account/security/BVTwoFactorSwitchRow.h"
#include "base/screen/BVBaseViewController.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "kit/View.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "rx/PublishSubject.h"

#include <functional>
#include <optional>

class BVTwoFactorViewModel;
class BVSecurityVerifyCodeView;
namespace kit {
class Button;
class ImageView;
class Label;
class Switch;
} // namespace kit

// "双重验证": whether a login needs a code by SMS or by e-mail.
class BVTwoFactorViewController : public BVBaseViewController<BVTwoFactorViewModel> {
    Q_OBJECT
public:
    explicit BVTwoFactorViewController(QObject* parent = nullptr);
    BVTwoFactorSMSView* smsView() const { return m_sms; }
    BVTwoFactotEmailView* emailView() const { return m_email; }
    kit::Label* titleLabel() const { return m_title; }

protected:
    void viewDidLoad() override;

private:
    void pushCodeScreen(bool sms);

    // These views are null until viewDidLoad creates them, and so are the results of the accessors
    // above.
    kit::ImageView* m_icon = nullptr;
    kit::Label* m_title = nullptr;
    BVTwoFactorSMSView* m_sms = nullptr;
    BVTwoFactotEmailView* m_email = nullptr;
    // One confirm and one close subject per channel; viewDidLoad passes them to transform in this
    // order.
    rx::PublishSubject<rx::Unit> m_confirmOpenSMS, m_smsCloseSuccess, m_confirmOpenEmail, m_emailCloseSuccess;
    rx::DisposeBag m_bag;
};

