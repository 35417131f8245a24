#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

namespace kit {
class Button;
class Label;
} // namespace kit

// The sheet that asks to turn push notifications on before an alert is saved; its enable button
// emits `openAadContinue` once and closes, its cancel button only closes.
class BVAlertPermissionsViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVAlertPermissionsViewController(QObject* parent = nullptr);
    rx::PublishSubject<rx::Unit> openAadContinue;

    kit::Button* enableButton() const { return m_enableButton; }
    kit::Button* cancelButton() const { return m_cancelButton; }
    // The title's wrapped height plus 172.
    BVPanModalFormHeight longForm() const override;

protected:
    void viewDidLoad() override;

private:
    void setupUI();
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_enableButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};
