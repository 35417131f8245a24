#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

namespace kit {
class Button;
class Label;
} // namespace kit

// The sheet a reminder bell opens while calendar access is refused: it says so, and offers the
// app's page of the system settings ("去开启") or to close ("稍后").
class BVCalendarPermissionsViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVCalendarPermissionsViewController(QObject* parent = nullptr);

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* enableButton() const { return m_enableButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }

    BVPanModalFormHeight longForm() const override;
    bool showsIndicator() const override { return false; }
    double topCornerRadius() const override { return 20; }
    bool avoidsKeyboard() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    void openSettings();
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_enableButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};
