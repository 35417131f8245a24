#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The sheet that asks before logging out. Confirming closes it and then runs `completion`, so
// what it starts happens on the screen beneath; cancelling or dragging it away runs nothing.
class BVLogoutPromptViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    BVLogoutPromptViewController();
    ~BVLogoutPromptViewController() override;

    std::function<void()> completion;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* subTitleLabel() const { return m_subTitleLabel; }
    kit::Button* continueButton() const { return m_continueButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }

    void continueButtonAction();
    void cancelButtonAction();
    // The explanation wrapped within the screen width less 44, plus the fixed spacing.
    double sheetHeight() const;

    BVPanModalFormHeight longForm() const override;
    double topCornerRadius() const override { return 20; }
    bool showsIndicator() const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    void applyMetrics();

    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_subTitleLabel = nullptr;
    kit::Button* m_continueButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};
