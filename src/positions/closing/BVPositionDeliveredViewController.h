#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// Tells that the order on screen has been closed meanwhile. It closes only through its buttons and
// calls one closure once it has gone: `completion` after "查看详情", `knowBtnClick` after "知道了".
class BVPositionDeliveredViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVPositionDeliveredViewController(QObject* parent = nullptr);
    ~BVPositionDeliveredViewController() override;

    std::function<void()> completion;
    std::function<void()> knowBtnClick;

    kit::Button* detailButton() const { return m_detailButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }
    void sureButtonAction();
    void cancelButtonAction();

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool allowsTapToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    void leave(std::function<void()> then);
    bool m_leaving = false;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_tipLabel = nullptr;
    kit::Button* m_detailButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};
