#pragma once

#include "account/login/BVCodeStepViews.h"
#include "base/screen/BVBaseViewController.h"
#include "rx/Rx.h"

class BVLoginCodeViewModel;

// The login's second step ("双重验证"), pushed with the answer that asked for it; the first code
// is sent as it opens.
class BVLoginCodeViewController : public BVBaseViewController<BVLoginCodeViewModel> {
    Q_OBJECT
public:
    explicit BVLoginCodeViewController(QObject* parent = nullptr);
    BVLoginInfoModel loginInfoModel;
    const BVCodeStepViews& views() const { return m_views; }

protected:
    void viewDidLoad() override;

private:
    BVCodeStepViews m_views;
    rx::PublishSubject<rx::Unit> m_sendCodeSubject;
};
