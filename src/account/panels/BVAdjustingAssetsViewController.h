#pragma once

#include "base/screen/BaseViewController.h"
#include "rx/Rx.h"

#include <memory>

class BVAdjustingAssetsViewModel;
class BVSecureLabel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The demo-asset reset screen ("bv://account/adjusting/assets"): the demo assets in its own bar,
// the rule, and the button that resets the assets once they are below 50,000; after a reset it
// says "调整成功" and leaves.
class BVAdjustingAssetsViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVAdjustingAssetsViewController(QObject* parent = nullptr);
    explicit BVAdjustingAssetsViewController(std::shared_ptr<BVAdjustingAssetsViewModel> viewModel, QObject* parent = nullptr);
    ~BVAdjustingAssetsViewController() override;

    kit::Button* continueButton() const { return m_continue; }
    kit::Button* glossaryButton() const { return m_glossary; }
    kit::Label* tipLabel() const { return m_tip; }
    kit::Label* tipCanLabel() const { return m_tipCan; }
    BVSecureLabel* amountValueLabel() const { return m_amount; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<BVAdjustingAssetsViewModel> m_viewModel;
    rx::PublishSubject<rx::Unit> m_reset;
    kit::View* m_bar = nullptr;
    kit::ImageView* m_bgImage = nullptr;
    kit::Button* m_back = nullptr;
    kit::Label* m_title = nullptr;
    BVSecureLabel* m_amount = nullptr;
    kit::Label* m_amountTitle = nullptr;
    kit::Label* m_demo = nullptr;
    kit::Label* m_tip = nullptr;
    kit::Label* m_tipCan = nullptr;
    kit::Button* m_glossary = nullptr;
    kit::Button* m_continue = nullptr;
    kit::Label* m_continueTip = nullptr;
};
