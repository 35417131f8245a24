#pragma once

#include "kit/View.h"
#include "base/BVBaseViewModel.h"
#include "base/screen/BaseViewController.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"

#include <functional>
#include <memory>
#include <optional>

namespace kit {
class Button;
class Label;
class TextView;
} // namespace kit
class BVRequestService;
class BVToastService;
struct BVUserModel;

// The first step of closing the account: what has to be done first (close the real account's
// positions and orders, withdraw the funds), the privacy link and customer service. Continue
// hands over to the confirmation (with the user relay it was handed); "稍后" only closes the sheet.
class BVAccountDeletionViewController : public BaseViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVAccountDeletionViewController(rx::BehaviorRelay<std::optional<BVUserModel>> user, QObject* parent = nullptr);
    std::function<void()> clickCallBack;    // after closing for the privacy link
    std::function<void()> serviceCallBack;  // after closing for customer service

    kit::Button* continueButton() const { return m_continue; }
    kit::Button* laterButton() const { return m_later; }
    kit::Button* serviceButton() const { return m_service; }
    // The same as a tap on "点击这里" (the whole sentence when the text has no such phrase).
    void tapPrivacyLink();

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return true; }

protected:
    void viewDidLoad() override;

private:
    rx::BehaviorRelay<std::optional<BVUserModel>> m_user;
    kit::Label* m_remind = nullptr;
    kit::Button* m_service = nullptr;
    kit::Button* m_continue = nullptr;
    kit::Button* m_later = nullptr;
    rx::DisposeBag m_bag;
};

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
    // No request service or toast: the app's. A lost answer loads the user record again under the
    // "not confirmed" notice.
    BVAccDeletionAffirmViewModel(std::shared_ptr<BVRequestService> requests, rx::BehaviorRelay<std::optional<BVUserModel>> user,
                                 std::shared_ptr<BVToastService> toast = nullptr);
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
