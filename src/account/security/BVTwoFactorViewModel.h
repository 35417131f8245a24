#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/BehaviorRelay.h"

#include <memory>
#include <optional>

class BVRequestService;
class BVToastService;
struct BVUserModel;

// Two-step verification by SMS or by e-mail, at most one at a time, shown from the user record of
// the relay it is handed ("mobile", "email"; anything else is off). A switch asked for on a channel that is not
// bound, or while the other channel is on, only explains why; otherwise on asks for a
// confirmation and off goes through the code screen. Switching on is one request per
// confirmation; each success is written back into that relay, and a lost answer loads the user
// record again under the "not confirmed" notice.
class BVTwoFactorViewModel : public BVBaseViewModel {
public:
    struct TwoFactorInput {
        rx::Observable<bool> changeSmsOnSubject;
        rx::Observable<bool> changeEmailOnSubject;
        rx::Observable<rx::Unit> confirmOpenSMS;
        rx::Observable<rx::Unit> smsCloseSuccessSubject;
        rx::Observable<rx::Unit> confirmOpenEmail;
        rx::Observable<rx::Unit> emailCloseSuccessSubject;
    };
    struct TwoFactorOutput {
        rx::Observable<bool> mobileIsOpen, emailIsOpen, twoFactorIsOpen;
        rx::Observable<bool> openSmsSureTip, openEmailSureTip;  // the value asked for
        rx::Observable<int> noBindingTip;       // 1: no phone, 2: no e-mail
        rx::Observable<int> otherWayIsOpenTip;  // 1: SMS asked while e-mail is on, 2: the reverse
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        // The app's request and toast services.
        static Services live();
    };

    // With the app's services and the store's user (made where the folder's screens are registered).
    BVTwoFactorViewModel();
    explicit BVTwoFactorViewModel(rx::BehaviorRelay<std::optional<BVUserModel>> user, Services services = Services::live());
    TwoFactorOutput transform(const TwoFactorInput& input);
    // The user relay it was handed, for the screen's sheets and code screens.
    const rx::BehaviorRelay<std::optional<BVUserModel>>& user() const { return m_user; }

private:
    std::shared_ptr<BVRequestService> m_requests;
    rx::BehaviorRelay<std::optional<BVUserModel>> m_user;
    std::shared_ptr<BVToastService> m_toast;
};

// The code screens that turn a channel off: the code goes to the bound contact, its credential
// turns the channel off. One request of each kind at a time; a lost answer to turning it off loads
// the user record again under the "not confirmed" notice.
class BVTwoFactorCodeViewModel : public BVBaseViewModel {
public:
    struct Input {
        rx::Observable<QString> code;
        rx::Observable<rx::Unit> sendCode;
        rx::Observable<rx::Unit> submit;
    };
    struct Output {
        rx::Observable<QString> account;  // the bound contact, never empty
        rx::Observable<bool> nextEnable;
        rx::Observable<rx::Unit> startCountdown;
        rx::Observable<rx::Unit> closeSuccess;
    };
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        // The app's request and toast services.
        static Services live();
    };

    // `method` is "mobile" or "email".
    BVTwoFactorCodeViewModel(QString method, rx::BehaviorRelay<std::optional<BVUserModel>> user, Services services = Services::live());
    Output transform(const Input& input);

private:
    QString m_method;
    std::shared_ptr<BVRequestService> m_requests;
    rx::BehaviorRelay<std::optional<BVUserModel>> m_user;
    std::shared_ptr<BVToastService> m_toast;
};
