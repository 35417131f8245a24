#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <QImage>

namespace kit {
class Button;
}

// The share sheet of a picture: save to the album, share through the system sheet, or close.
class BVTradeShareButtonViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVTradeShareButtonViewController(QObject* parent = nullptr);
    ~BVTradeShareButtonViewController() override;

    QImage contentImage;
    // 1 saves, 2 shares; with no picture neither does anything.
    void bottomViewAction(int action);
    kit::Button* saveButton() const { return m_saveButton; }
    kit::Button* shareButton() const { return m_shareButton; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    kit::Button* m_saveButton = nullptr;
    kit::Button* m_shareButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};
