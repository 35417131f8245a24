#pragma once

#include "account/login/BVCodeStepViews.h"
#include "account/register/BVRegisterCodeHandOver.h"
#include "base/screen/BVBaseViewController.h"

class BVRegisterCodeViewModel;

// The registration's code step; the first code goes on a tap of "发送".
class BVRegisterCodeViewController : public BVBaseViewController<BVRegisterCodeViewModel> {
    Q_OBJECT
public:
    explicit BVRegisterCodeViewController(QObject* parent = nullptr);
    RegisterCodeHandOver handOver;
    const BVCodeStepViews& views() const { return m_views; }

protected:
    void viewDidLoad() override;

private:
    BVCodeStepViews m_views;
};
