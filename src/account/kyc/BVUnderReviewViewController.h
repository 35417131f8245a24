#pragma once

#include "account/kyc/BVVerificationStateScreen.h"
#include "base/screen/BVBaseViewController.h"

class BVUnderReviewViewModel;

// The screen after a submission: follows the user's state until a decision arrives.
class BVUnderReviewViewController : public BVBaseViewController<BVUnderReviewViewModel> {
    Q_OBJECT
public:
    explicit BVUnderReviewViewController(QObject* parent = nullptr);
    ~BVUnderReviewViewController() override;
    const BVVerificationStateScreen& states() const { return m_states; }
    // Leaves the verification steps.
    void backAction() override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    BVVerificationStateScreen m_states;
};
