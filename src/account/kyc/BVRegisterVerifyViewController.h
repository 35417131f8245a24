#pragma once

#include "account/kyc/BVRealNameAuthenViewController.h"

// The real-name form at the end of registration: no stored case, no back button, a close button
// that leaves the registration.
class BVRegisterVerifyViewController : public BVRealNameAuthenViewController {
    Q_OBJECT
public:
    explicit BVRegisterVerifyViewController(QObject* parent = nullptr);
    kit::Button* closeButton() const { return m_close; }
    void backAction() override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    bool loadsStoredCase() const override { return false; }

private:
    kit::Button* m_close = nullptr;
};
