#pragma once

#include "base/popup/BVStackedConfirmView.h"

// The window-wide question before a pending order is cancelled: "温馨提示", "are you sure you want
// to cancel the order of <instrument>?", "确定" and "取消". Either button hides the alert first;
// only "确定" then runs `sureBlock`, once.
class BVEntrustDeleteAlertView : public BVStackedConfirmView {
    Q_OBJECT
public:
    BVEntrustDeleteAlertView(const QString& title, std::function<void()> sureBlock, QWidget* parent = nullptr);

    kit::Label* tipLabel() const { return m_tipLabel; }

    // The question for an instrument name ("" when there is none).
    static QString questionText(const QString& title);

private:
    kit::Label* m_tipLabel;
};
