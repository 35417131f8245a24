#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "rx/DisposeBag.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The notice that the account was signed in on another device: log in again or cancel. It closes
// only through its two buttons and runs the matching action once it has closed.
class BVRemoteLoginViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVRemoteLoginViewController(QObject* parent = nullptr);

    std::function<void()> completion;  // after closing through "登录"
    std::function<void()> cancel;      // after closing through "取消"
    kit::Button* continueButton() const { return m_continue; }
    kit::Button* cancelButton() const { return m_cancel; }

    BVPanModalFormHeight longForm() const override;
    bool allowsTapToDismiss() const override { return false; }
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }

protected:
    void viewDidLoad() override;

private:
    QString m_notice;
    kit::Label* m_title = nullptr;
    kit::Button* m_continue = nullptr;
    kit::Button* m_cancel = nullptr;
    rx::DisposeBag m_bag;
};
