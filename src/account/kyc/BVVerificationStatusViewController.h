/*
 * Declares the controller that joins the status view model to the shared state views, which it
 * holds by value and lends out read-only.
 */
#pragma once

#include "account/kyc/BVVerificationStateScreen.h"
#include "base/screen/BVBaseViewController.h"

class BVVerificationStatusViewModel;

// The status screen of a submitted verification ("bv://account/verification/status").
class BVVerificationStatusViewController : public BVBaseViewController<BVVerificationStatusViewModel> {
    Q_OBJECT
public:
    explicit BVVerificationStatusViewController(QObject* parent = nullptr);
    // Defined in the .cpp, where the view model, only declared here, is a complete type.
    ~BVVerificationStatusViewController() override;
    const BVVerificationStateScreen& states() const { return m_states; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    BVVerificationStateScreen m_states;
};
