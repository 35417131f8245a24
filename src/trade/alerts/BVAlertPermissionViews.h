#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/View.h"
#include "kit/controller/ViewController.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <QPointer>

namespace kit {
class Button;
class Label;
} // namespace kit

class BVPermissionDeniedViewDelegate {
public:
    virtual ~BVPermissionDeniedViewDelegate() = default;
    // Called inside a 0.3 s animation.
    virtual void permissionDeniedViewDidClose() = 0;
    virtual void permissionDeniedViewDidEnable() = 0;
};

// The price-alerts page's banner: e-mail alerts are on but push alerts would not arrive. Its close
// and enable buttons go to the delegate.
class BVPermissionDeniedView : public kit::View {
    Q_OBJECT
public:
    explicit BVPermissionDeniedView(QWidget* parent = nullptr);
    BVPermissionDeniedViewDelegate* delegate = nullptr;  // not owned

    kit::Button* closeButton() const { return m_closeButton; }
    kit::Button* enableButton() const { return m_enableButton; }
    kit::Label* titleLabel() const { return m_titleLabel; }

private:
    void setupUI();
    kit::Button* m_closeButton;
    kit::Button* m_enableButton;
    kit::Label* m_titleLabel;
};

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
