#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The window-wide alert before closing every open order: "温馨提示", the question, the note that
// orders of closed markets stay open, "确定" and "取消". Either button hides the alert first; only
// "确定" then runs `sureBlock`.
class BVClosedAllAlertView : public kit::View {
    Q_OBJECT
public:
    explicit BVClosedAllAlertView(QWidget* parent = nullptr);
    std::function<void()> sureBlock;
    kit::Button* sureButton() const { return m_sureButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }
    void sureButtonAction();
    void cancelButtonAction();

private:
    kit::View* m_bgCoverView;
    kit::Button* m_sureButton;
    kit::Button* m_cancelButton;
};
