#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <QString>
#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit

// Asks to confirm switching quick close on: what it does and where it is switched off again. Only
// "确认打开" runs `completion` (before the sheet goes); it stores nothing itself. It closes only
// through its two buttons.
class BVCloseAllOpenAlertViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVCloseAllOpenAlertViewController(QObject* parent = nullptr);
    ~BVCloseAllOpenAlertViewController() override;

    std::function<void()> completion;

    QString tipStr;
    QString tipStr1;
    kit::Button* saveButton() const { return m_saveButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }
    kit::Label* titleLabel() const { return m_titleLabel; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool allowsTapToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

    void save();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void placeViews();
    double m_placedForWidth = 0;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_tipLabel = nullptr;
    kit::Label* m_subTitleLabel = nullptr;
    kit::Label* m_subTipLabel = nullptr;
    kit::Button* m_saveButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};
