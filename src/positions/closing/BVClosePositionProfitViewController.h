#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "kit/lottie/LottieView.h"

#include <QPointer>
#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// Congratulates on a real-account profit that reached the account, with a looping animation over
// the top of the window while it shows. "继续交易" runs `completion` once the sheet has gone;
// "稍后" only closes it. Nothing in the app presents it yet.
class BVClosePositionProfitViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVClosePositionProfitViewController(QObject* parent = nullptr);
    ~BVClosePositionProfitViewController() override;

    std::function<void()> completion;
    kit::Label* subTitleLabel() const { return m_subTitleLabel; }
    kit::LottieView* loadingView() const { return m_loadingView; }
    void continueButtonAction();
    void cancelButtonAction();

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_subTitleLabel = nullptr;
    kit::Label* m_tipLabel = nullptr;
    QPointer<kit::LottieView> m_loadingView;
};
