#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <functional>

namespace kit {
class Button;
} // namespace kit

// The sheet a long press on a payment QR code opens: "保存二维码" runs `onSave`, "取消" closes.
class BVCryptoCheckoutSaveViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    std::function<void()> onSave;
    kit::Button* saveButton() const { return m_saveButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }

    BVPanModalFormHeight longForm() const override;
    bool playsPresentationHaptic() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    kit::Button* m_saveButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};
