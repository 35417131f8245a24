#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <functional>

namespace kit {
class Button;
class Label;
}

// The bottom sheet that asks for a rating: one line and three buttons. A tapped button closes the
// sheet and then runs its completion; the sheet cannot be dragged away.
class BVProfitEvaluationPanelViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVProfitEvaluationPanelViewController(QObject* parent = nullptr);
    ~BVProfitEvaluationPanelViewController() override;

    std::function<void()> onlineCompletion;
    std::function<void()> emailCompletion;
    std::function<void()> cancelCompletion;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* onlineButton() const { return m_onlineButton; }
    kit::Button* emailButton() const { return m_emailButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }

    // The title wrapped at the screen width less the margins, plus the stacked buttons.
    BVPanModalFormHeight longForm() const override;
    double topCornerRadius() const override { return 20; }
    bool allowsDragToDismiss() const override { return false; }
    bool playsPresentationHaptic() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void finish(const std::function<void()>& completion);

    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_onlineButton = nullptr;
    kit::Button* m_emailButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};
