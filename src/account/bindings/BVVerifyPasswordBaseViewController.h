#pragma once

#include "base/screen/BaseViewController.h"
#include "foundation/models/account/BVCodeCredentials.h"
#include "kit/View.h"
#include "rx/DisposeBag.h"

#include <memory>

class BVVerifyPasswordViewModel;
class BVVerifyPasswordView;
namespace kit {
class Button;
class Label;
} // namespace kit

// "验证您的密码": the current password once more. Each credential the check gives empties the box
// and pushes the next screen with it; this screen stays below. The forgotten-password link opens
// the recovery flow.
class BVVerifyPasswordBaseViewController : public BaseViewController {
    Q_OBJECT
public:
    BVVerifyPasswordViewModel& viewModel() { return *m_viewModel; }
    BVVerifyPasswordView* verifyView() const { return m_verify; }
    kit::Button* nextButton() const { return m_next; }

protected:
    BVVerifyPasswordBaseViewController(std::shared_ptr<BVVerifyPasswordViewModel> viewModel, QObject* parent);
    void viewDidLoad() override;
    // The screen that takes the credential.
    virtual kit::ViewController* makeNextScreen(const BVCodeCredentials& credential) const = 0;

private:
    std::shared_ptr<BVVerifyPasswordViewModel> m_viewModel;
    kit::Label* m_title = nullptr;
    kit::Label* m_subTitle = nullptr;
    BVVerifyPasswordView* m_verify = nullptr;
    kit::Button* m_forget = nullptr;
    kit::Button* m_next = nullptr;
    rx::DisposeBag m_bag;
};

