#pragma once

#include "base/screen/BaseViewController.h"
#include "foundation/models/account/BVCodeCredentials.h"
#include "foundation/models/account/BVCountryModel.h"
#include "kit/View.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "rx/PublishSubject.h"

#include <memory>
#include <optional>

class BVBindContactViewModel;
class BVLoginPhoneSelect;
class BVSecurityVerifyCodeView;
namespace kit {
class Button;
class Label;
class TextField;
} // namespace kit

// The phone row of the phone binding: the country selector and the number.
class BVSecurityVerifyPhoneView : public kit::View {
    Q_OBJECT
public:
    explicit BVSecurityVerifyPhoneView(QWidget* parent = nullptr);
    BVLoginPhoneSelect* phoneSelectView() const { return m_select; }
    kit::TextField* accountTextField() const { return m_field; }
    void showCountry(const BVCountryModel& country);
    void layoutSubviews() override;

private:
    BVLoginPhoneSelect* m_select;
    kit::TextField* m_field;
    double m_selectWidth = 100;
};

// The e-mail row of the e-mail binding.
class BVSecurityVerifyEmailView : public kit::View {
    Q_OBJECT
public:
    explicit BVSecurityVerifyEmailView(QWidget* parent = nullptr);
    kit::TextField* pwdTextField() const { return m_field; }
    void layoutSubviews() override;

private:
    kit::TextField* m_field;
};

// The screen that binds or changes a contact with a code sent to it (BVBindContactViewModel). A
// binding returns to the screen the flow began on; back skips the step that gave the credential.
class BVBindContactViewController : public BaseViewController {
    Q_OBJECT
public:
    std::optional<BVCodeCredentials> model;

    BVBindContactViewModel& viewModel() { return *m_viewModel; }
    kit::Label* titleLabel() const { return m_title; }
    kit::TextField* accountField() const { return m_accountField; }
    BVSecurityVerifyCodeView* codeView() const { return m_code; }
    kit::Button* nextButton() const { return m_next; }

protected:
    BVBindContactViewController(std::shared_ptr<BVBindContactViewModel> viewModel, QObject* parent);
    void viewDidLoad() override;
    void backAction() override;
    // The account row; `dialingCode` gives the chosen country's code (phone only).
    virtual kit::View* makeAccountRow(rx::Observable<QString>& dialingCode) = 0;
    virtual QString titleText(bool originalIsEmpty) const = 0;

    kit::TextField* m_accountField = nullptr;
    rx::DisposeBag m_bag;

private:
    std::shared_ptr<BVBindContactViewModel> m_viewModel;
    kit::Label* m_title = nullptr;
    BVSecurityVerifyCodeView* m_code = nullptr;
    kit::Button* m_next = nullptr;
};

