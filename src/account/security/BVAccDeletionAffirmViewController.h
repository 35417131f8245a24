#pragma once

#include "account/security/BVAccountDeletionViewController.h"
#include "base/model/BVBaseViewModel.h"

// The closing request with its optional reason. One request per confirmation: a tap while one
// runs is ignored. An accepted request marks the user record of the relay "shutdown".
class BVAccDeletionAffirmViewModel : public BVBaseViewModel {
public:
    struct AffirmInput {
        rx::Observable<QString> reasonInput;
        rx::Observable<rx::Unit> confirmTrigger;
    };
    struct AffirmOutput {
        rx::Observable<rx::Unit> closeSuccess;
    };
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVToastService> toast;
        // The app's request and toast services.
        static Services live();
    };

    // A lost answer loads the user record again under the "not confirmed" notice.
    explicit BVAccDeletionAffirmViewModel(rx::BehaviorRelay<std::optional<BVUserModel>> user, Services services = Services::live());
    AffirmOutput transform(const AffirmInput& input);
    rx::Observable<std::optional<BVUserModel>> user() const { return m_user.asObservable(); }

private:
    std::shared_ptr<BVRequestService> m_requests;
    rx::BehaviorRelay<std::optional<BVUserModel>> m_user;
    std::shared_ptr<BVToastService> m_toast;
};

// The confirmation: whose account, the optional reason and the notice. An accepted request
// toasts "已提交" and closes the sheet; the user stays signed in.
class BVAccDeletionAffirmViewController : public BaseViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVAccDeletionAffirmViewController(const rx::BehaviorRelay<std::optional<BVUserModel>>& user, QObject* parent = nullptr);
    kit::TextView* editView() const { return m_edit; }
    kit::Button* continueButton() const { return m_continue; }
    kit::Button* laterButton() const { return m_later; }

    BVPanModalFormHeight longForm() const override;
    bool avoidsKeyboard() const override { return true; }
    double keyboardSpacing() const override { return 10; }

protected:
    void viewDidLoad() override;

private:
    BVAccDeletionAffirmViewModel m_viewModel;
    kit::Label* m_title = nullptr;
    kit::Label* m_subTitle = nullptr;
    kit::TextView* m_edit = nullptr;
    kit::Label* m_hint = nullptr;
    kit::Button* m_continue = nullptr;
    kit::Button* m_later = nullptr;
    rx::DisposeBag m_bag;
};
