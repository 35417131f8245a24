/*
 * Declares the first page of registration together with the relays and subjects that its view
 * model listens to. The relays keep the current state of the consent boxes, while the subjects
 * carry single events: a chosen country, an outside sign-in's result or a tapped statement. The
 * accessors expose views that are made when the view loads.
 */
#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/account/BVStatementModel.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishSubject.h"

class BVRegisterViewModel;
class BVLoginPhoneNumberView;
namespace kit {
class Button;
class ImageView;
class Label;
class TextField;
} // namespace kit

// The first screen of account creation ("bv://user/register"): the account and its country, an
// optional referral code, the consent boxes and the outside-account sign-in.
class BVRegisterViewController : public BVBaseViewController<BVRegisterViewModel> {
    Q_OBJECT
public:
    explicit BVRegisterViewController(QObject* parent = nullptr);

    // Both consents start as true, and a relay hands its current value to a new subscriber, so the
    // view model has a state for each before the first tap. After that, each tap on a box sends
    // its new state.
    rx::BehaviorRelay<bool> agreeStateRelay{true};
    rx::BehaviorRelay<bool> notAmericanStateRelay{true};
    // A publish subject keeps no value: what is sent before the view model subscribes, which
    // happens while the view loads, is lost.
    rx::PublishSubject<BVCountryModel> countrySelectResult;
    rx::PublishSubject<QString> appleCode, googleIdToken, facebookAccessToken;
    // Facebook has two ways back into the view model: a single string in facebookAccessToken, or
    // this pair.
    rx::PublishSubject<std::pair<QString, QString>> facebookJWT;
    rx::PublishSubject<BVStatementType> statementTrigger;

    // This and the accessors below give null until setupUI has run.
    BVLoginPhoneNumberView* phoneNumberView() const { return m_phone; }
    kit::Button* nextButton() const { return m_next; }
    kit::Button* agreeButton() const { return m_agreeBox; }
    kit::Button* usCheckButton() const { return m_usCheck; }
    kit::Button* appleButton() const { return m_apple; }
    // The referral code's fold-out: its button, its arrow and the box that opens.
    kit::Button* selectButton() const { return m_select; }
    kit::ImageView* selectArrow() const { return m_selectArrow; }
    kit::View* codeBox() const { return m_codeBox; }
    kit::Button* googleButton() const { return m_google; }
    kit::Button* facebookButton() const { return m_facebook; }
    kit::Label* usTipLabel() const { return m_usTip; }
    kit::Label* agreeLabel() const { return m_agree; }
    kit::TextField* referralField() const { return m_code; }

protected:
    void viewDidLoad() override;

private:
    void setupUI();
    void bindViewModel();
    void toggleReferral();
    void hideReferralSelector();

    BVLoginPhoneNumberView* m_phone = nullptr;
    kit::Button* m_select = nullptr;
    kit::ImageView* m_selectArrow = nullptr;  // turns half a turn on each fold
    // Clips the referral field; its height is what folds.
    kit::View* m_codeBox = nullptr;
    kit::TextField* m_code = nullptr;
    kit::Button* m_next = nullptr;
    kit::Label* m_agree = nullptr;
    kit::Button* m_agreeBox = nullptr;
    kit::Button* m_usCheck = nullptr;
    kit::Label* m_usTip = nullptr;
    kit::Button* m_google = nullptr;
    kit::Button* m_apple = nullptr;
    kit::Button* m_facebook = nullptr;
    // Starts as an empty string, so the view model has a referral value even when nothing is
    // typed.
    rx::BehaviorRelay<QString> m_inviteCode{QString()};
    // The scaled height the box was last folded to; it stays 0 until the first tap on the
    // selector.
    double m_codeHeight = 0;
};
