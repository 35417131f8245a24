#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <functional>
#include <optional>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The bottom sheet that says identity verification is not complete and offers to verify now. The
// presenter sets the reason (`tipsStr`) and what verifying means (`completion`, run once the sheet
// is gone) before presenting it. Registered by class name for the screens that present it.
class BVAlertsNotPassedViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVAlertsNotPassedViewController(QObject* parent = nullptr);
    ~BVAlertsNotPassedViewController() override;

    std::optional<QString> tipsStr;
    std::function<void()> completion;

    kit::Button* checkButton();
    kit::Button* notCheckButton();
    kit::Label* subTitleLabel();

    // The title's and the reason's wrapped heights plus 300.
    BVPanModalFormHeight longForm() const override;
    bool allowsTapToDismiss() const override { return true; }

protected:
    void viewDidLoad() override;

private:
    void continueAction();
    void setupUI();
    kit::ImageView* m_cardImageView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_subTitleLabel = nullptr;
    kit::Button* m_checkButton = nullptr;
    kit::Button* m_notCheckButton = nullptr;
};
