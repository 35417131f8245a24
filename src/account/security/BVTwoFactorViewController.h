#pragma once

#include "account/security/BVTwoFactorViewModel.h"
#include "base/screen/BVBaseViewController.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "kit/View.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "rx/PublishSubject.h"

#include <functional>
#include <optional>

class BVSecurityVerifyCodeView;
namespace kit {
class Button;
class ImageView;
class Label;
class Switch;
} // namespace kit

// A channel row: its title and a switch that only asks. A tap sends the value asked for and puts
// the switch back; it moves when the stored record changes.
class BVTwoFactorSwitchRow : public kit::View {
    Q_OBJECT
public:
    BVTwoFactorSwitchRow(const QString& title, QWidget* parent = nullptr);
    rx::PublishSubject<bool> changeOnSubject;
    kit::Switch* selectSwitch() const { return m_switch; }
    void layoutSubviews() override;

private:
    kit::Label* m_title;
    kit::Switch* m_switch;
};

class BVTwoFactorSMSView : public BVTwoFactorSwitchRow {
    Q_OBJECT
public:
    explicit BVTwoFactorSMSView(QWidget* parent = nullptr);
};

class BVTwoFactotEmailView : public BVTwoFactorSwitchRow {
    Q_OBJECT
public:
    explicit BVTwoFactotEmailView(QWidget* parent = nullptr);
};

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

    kit::ImageView* m_icon = nullptr;
    kit::Label* m_title = nullptr;
    BVTwoFactorSMSView* m_sms = nullptr;
    BVTwoFactotEmailView* m_email = nullptr;
    rx::PublishSubject<rx::Unit> m_confirmOpenSMS, m_smsCloseSuccess, m_confirmOpenEmail, m_emailCloseSuccess;
    rx::DisposeBag m_bag;
};

