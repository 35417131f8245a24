#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// The window-wide question before a pending order is cancelled: "温馨提示", "are you sure you want
// to cancel the order of <instrument>?", "确定" and "取消". Either button hides the alert first;
// only "确定" then runs `sureBlock`, once.
class BVEntrustDeleteAlertView : public kit::View {
    Q_OBJECT
public:
    BVEntrustDeleteAlertView(const QString& title, std::function<void()> sureBlock, QWidget* parent = nullptr);

    kit::Label* tipLabel() const { return m_tipLabel; }
    kit::View* bgCoverView() const { return m_bgCoverView; }
    kit::Button* sureButton() const { return m_sureButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }
    void sureButtonAction();
    void cancelButtonAction();

    // The question for an instrument name ("" when there is none).
    static QString questionText(const QString& title);

private:
    std::function<void()> m_sureBlock;
    kit::View* m_bgCoverView;
    kit::Label* m_tipLabel;
    kit::Button* m_sureButton;
    kit::Button* m_cancelButton;
};
