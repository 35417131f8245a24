#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVCountryModel.h"
#include "rx/PublishSubject.h"

class BVLoginViewModel;
class BVLoginTopView;
class BVLoginPhoneNumberView;
namespace kit {
class Button;
class Label;
} // namespace kit

// The entry of every login ("bv://user/login"): one account, an e-mail address or a phone number
// with its country, checked before the password step; registration; and sign-in with Apple,
// Google or Facebook.
class BVLoginViewController : public BVBaseViewController<BVLoginViewModel> {
    Q_OBJECT
public:
    explicit BVLoginViewController(QObject* parent = nullptr);

    rx::PublishSubject<BVCountryModel> countrySelectResult;
    rx::PublishSubject<QString> appleCode, googleIdToken, facebookAccessToken;
    rx::PublishSubject<std::pair<QString, QString>> facebookJWT;

    BVLoginPhoneNumberView* phoneNumberView() const { return m_phone; }
    kit::Button* loginButton() const { return m_login; }
    kit::Button* createButton() const { return m_create; }
    BVLoginTopView* topView() const { return m_top; }
    kit::Button* appleButton() const { return m_apple; }
    kit::Button* googleButton() const { return m_google; }
    kit::Button* facebookButton() const { return m_facebook; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupUI();
    void bindViewModel();

    BVLoginTopView* m_top = nullptr;
    BVLoginPhoneNumberView* m_phone = nullptr;
    kit::Button* m_create = nullptr;
    kit::Button* m_login = nullptr;
    kit::Button* m_google = nullptr;
    kit::Button* m_apple = nullptr;
    kit::Button* m_facebook = nullptr;
};
