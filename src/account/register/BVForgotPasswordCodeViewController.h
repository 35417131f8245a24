/*
 * Declares the shared code screen and its two concrete forms. The base constructor is protected,
 * so a screen is made through a subclass, which settles the channel for its whole life.
 */
#pragma once

#include "account/login/BVCodeStepViews.h"
#include "account/register/BVForgotPasswordCodeViewModel.h"
#include "base/screen/BVBaseViewController.h"
#include "rx/Rx.h"

// The recovery code step of one channel; the first code goes as it opens.
class BVForgotPasswordCodeViewController : public BVBaseViewController<BVForgotPasswordCodeViewModel> {
    Q_OBJECT
public:
    // Set it before the view loads: viewDidLoad copies it into the view model's input, and a later
    // change is not noticed.
    QString account;
    const BVCodeStepViews& views() const { return m_views; }

protected:
    BVForgotPasswordCodeViewController(BVLoginType channel, QObject* parent);
    void viewDidLoad() override;

private:
    BVLoginType m_channel;
    BVCodeStepViews m_views;
    // Carries both the send made on opening and later taps; it keeps no past events for late
    // subscribers.
    rx::PublishSubject<rx::Unit> m_sendCodeSubject;
};

// By SMS, for a phone account.
class BVForgotPasswordSMSCodeViewController : public BVForgotPasswordCodeViewController {
    Q_OBJECT
public:
    explicit BVForgotPasswordSMSCodeViewController(QObject* parent = nullptr)
        : BVForgotPasswordCodeViewController(BVLoginType::mobile, parent) {}
};

// By e-mail.
class BVForgotPasswordEmailCodeViewController : public BVForgotPasswordCodeViewController {
    Q_OBJECT
public:
    explicit BVForgotPasswordEmailCodeViewController(QObject* parent = nullptr)
        : BVForgotPasswordCodeViewController(BVLoginType::email, parent) {}
};
