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

// The sheets of two-step verification: a confirmation before a channel goes on (with the masked
// contact, from the user feed it is handed), "not verified yet" (its first button runs
// `completion`) and "the other channel is on".
class BVTwoFactorTipViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    enum class Kind { openSms, openEmail, notVerified, otherWay };
    std::function<void()> completion;
    QString titleStr;
    kit::Button* saveButton() const { return m_save; }
    kit::Button* cancelButton() const { return m_cancel; }
    BVPanModalFormHeight longForm() const override;
    kit::Label* titleLabel() const { return m_titleLabel; }

protected:
    BVTwoFactorTipViewController(Kind kind, rx::Observable<std::optional<BVUserModel>> user, QObject* parent);
    void viewDidLoad() override;

private:
    QString sheetTitle() const;
    Kind m_kind;
    rx::Observable<std::optional<BVUserModel>> m_user;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_subTitle = nullptr;
    kit::Button* m_save = nullptr;
    kit::Button* m_cancel = nullptr;
    rx::DisposeBag m_bag;
};

class BVTwoFactorOpenSmsTipViewController : public BVTwoFactorTipViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorOpenSmsTipViewController(const rx::Observable<std::optional<BVUserModel>>& user, QObject* parent = nullptr)
        : BVTwoFactorTipViewController(Kind::openSms, user, parent) {}
};
class BVTwoFactorOpenEmailTipViewController : public BVTwoFactorTipViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorOpenEmailTipViewController(const rx::Observable<std::optional<BVUserModel>>& user, QObject* parent = nullptr)
        : BVTwoFactorTipViewController(Kind::openEmail, user, parent) {}
};
class BVTwoFactorNotTipViewController : public BVTwoFactorTipViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorNotTipViewController(QObject* parent = nullptr) : BVTwoFactorTipViewController(Kind::notVerified, {}, parent) {}
};
class BVTwoFactorOtherTipViewController : public BVTwoFactorTipViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorOtherTipViewController(QObject* parent = nullptr) : BVTwoFactorTipViewController(Kind::otherWay, {}, parent) {}
};

// The code that turns a channel off, sent to the bound contact of the user relay it is handed;
// success reports on `closeSuccessSubject` and pops the screen.
class BVTwoFactorCodeViewController : public BaseViewController {
    Q_OBJECT
public:
    rx::PublishSubject<rx::Unit> closeSuccessSubject;
    BVSecurityVerifyCodeView* verifyView() const { return m_verify; }
    kit::Button* nextButton() const { return m_next; }

protected:
    BVTwoFactorCodeViewController(bool sms, const rx::BehaviorRelay<std::optional<BVUserModel>>& user, QObject* parent);
    void viewDidLoad() override;

private:
    bool m_sms;
    std::shared_ptr<BVTwoFactorCodeViewModel> m_viewModel;
    BVSecurityVerifyCodeView* m_verify = nullptr;
    kit::Button* m_next = nullptr;
    rx::DisposeBag m_bag;
};

class BVTwoFactorSMSCodeViewController : public BVTwoFactorCodeViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorSMSCodeViewController(const rx::BehaviorRelay<std::optional<BVUserModel>>& user, QObject* parent = nullptr)
        : BVTwoFactorCodeViewController(true, user, parent) {}
};
class BVTwoFactorEmailCodeViewController : public BVTwoFactorCodeViewController {
    Q_OBJECT
public:
    explicit BVTwoFactorEmailCodeViewController(const rx::BehaviorRelay<std::optional<BVUserModel>>& user, QObject* parent = nullptr)
        : BVTwoFactorCodeViewController(false, user, parent) {}
};
