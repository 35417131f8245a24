#pragma once

#include "base/screen/BaseViewController.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"
#include "rx/PublishSubject.h"

#include <memory>
#include <optional>

class BVSecurityVerifyCodeView;
class BVTwoFactorCodeViewModel;
struct BVUserModel;
namespace kit {
class Button;
class Label;
} // namespace kit

// The code that turns a channel off, sent to the bound contact of the user relay it is handed;
// success reports on `closeSuccessSubject` and pops the screen.
class BVTwoFactorCodeViewController : public BaseViewController {
    Q_OBJECT
public:
    rx::PublishSubject<rx::Unit> closeSuccessSubject;
    BVSecurityVerifyCodeView* verifyView() const { return m_verify; }
    kit::Button* nextButton() const { return m_next; }
    // Where the code went, with the masked phone number or address.
    kit::Label* subtitleLabel() const { return m_subtitle; }

protected:
    BVTwoFactorCodeViewController(bool sms, const rx::BehaviorRelay<std::optional<BVUserModel>>& user, QObject* parent);
    void viewDidLoad() override;

private:
    bool m_sms;
    std::shared_ptr<BVTwoFactorCodeViewModel> m_viewModel;
    BVSecurityVerifyCodeView* m_verify = nullptr;
    kit::Button* m_next = nullptr;
    kit::Label* m_subtitle = nullptr;
    rx::DisposeBag m_bag;
};
