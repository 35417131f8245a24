#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <QList>
#include <functional>

namespace kit {
class Button;
class View;
} // namespace kit

// Told when the user cancels the wallet chooser.
class BVCryptoSchemesDelegate {
public:
    virtual ~BVCryptoSchemesDelegate() = default;
    virtual void schemesDidCancel() = 0;
};

// The wallet apps of a crypto order, one row each, over a cancel bar. A tap opens the app: once it
// opened the sheet goes without animation; with no app for it a toast asks to install one and the
// sheet stays. It cannot be dragged away.
class BVCryptoSchemesViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    QList<BVCryptoChannel> channels;
    BVCryptoSchemesDelegate* delegate = nullptr;
    // Told after an app opened.
    std::function<void()> didOpenApp;

    void openChannel(const BVCryptoChannel& channel);
    void cancelButtonAction();
    // The app rows, 40 high each, with a line under every row but the last.
    const QList<kit::Button*>& rowButtons() const { return m_rowButtons; }
    const QList<kit::View*>& rowLines() const { return m_rowLines; }
    kit::Button* cancelButton() const { return m_cancelButton; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    QList<kit::Button*> m_rowButtons;
    QList<kit::View*> m_rowLines;
    kit::Button* m_cancelButton = nullptr;
};
