#pragma once

#include "kit/View.h"
#include "base/screen/BaseViewController.h"
#include "rx/DisposeBag.h"

#include <memory>

class BVSecuritySafetyView;
class BVSecuritySettingsButton;
class BVSecuritySettingsChangeView;
class BVSecuritySettingsPasswordView;
class BVSecuritySettingsViewModel;
class BVSecurityTwoFactorView;
namespace kit { class Label; }

// "安全设置": the phone and e-mail cards, secure mode, two-step verification, the password,
// the login devices and account closing. Everything shown follows the user record it is handed.
class BVSecuritySettingsViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVSecuritySettingsViewController(QObject* parent = nullptr);
    ~BVSecuritySettingsViewController() override;

    bool isEmptyPassword = false;
    bool allNoBind = false;

    BVSecuritySettingsButton* phoneButton() const { return m_phone; }
    BVSecuritySettingsButton* emailButton() const { return m_email; }
    BVSecuritySafetyView* safetyView() const { return m_safety; }
    BVSecurityTwoFactorView* twoFactorView() const { return m_twoFactor; }
    BVSecuritySettingsPasswordView* passwordView() const { return m_password; }
    BVSecuritySettingsChangeView* deviceView() const { return m_device; }
    BVSecuritySettingsChangeView* cancelView() const { return m_cancel; }

protected:
    void viewDidLoad() override;

private:
    // Fonts and constraints at the current screen width: on loading and after each rotation.
    void applyMetrics();
    void openCard(bool phone);
    void showAccountDeletion();
    void push(kit::ViewController* screen);
    void openRoute(const QString& route);

    std::unique_ptr<BVSecuritySettingsViewModel> m_viewModel;
    BVSecuritySettingsButton* m_phone = nullptr;
    BVSecuritySettingsButton* m_email = nullptr;
    BVSecuritySafetyView* m_safety = nullptr;
    kit::Label* m_safetyTip = nullptr;
    BVSecurityTwoFactorView* m_twoFactor = nullptr;
    kit::View* m_bg = nullptr;
    BVSecuritySettingsPasswordView* m_password = nullptr;
    BVSecuritySettingsChangeView* m_device = nullptr;
    BVSecuritySettingsChangeView* m_cancel = nullptr;
    rx::DisposeBag m_bag;
};
