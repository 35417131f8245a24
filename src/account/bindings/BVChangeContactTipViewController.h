#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "rx/DisposeBag.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The sheet that asks before a bound contact is changed: continue closes it and then runs
// `completion`; cancel (or dragging it away) only closes it.
class BVChangeContactTipViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    std::function<void()> completion;
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* subTitleLabel() const { return m_subTitle; }
    kit::Button* continueButton() const { return m_continue; }
    kit::Button* cancelButton() const { return m_cancel; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return true; }

protected:
    BVChangeContactTipViewController(bool phone, QObject* parent);
    void viewDidLoad() override;

private:
    bool m_phone;
    kit::Label* m_title = nullptr;
    kit::Label* m_subTitle = nullptr;
    kit::Button* m_continue = nullptr;
    kit::Button* m_cancel = nullptr;
    rx::DisposeBag m_bag;
};

