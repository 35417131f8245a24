#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "kit/controller/ViewController.h"

#include <QImage>

// The share sheet of a picture: the share bar's save to the album, share through the system
// sheet, or close.
class BVTradeShareButtonViewController : public kit::ViewController, public BVPanModalPresentable,
                                         public BVCalendarShareV2BottomViewDelegate {
    Q_OBJECT
public:
    explicit BVTradeShareButtonViewController(QObject* parent = nullptr);
    ~BVTradeShareButtonViewController() override;

    QImage contentImage;
    // 1 saves, 2 shares; with no picture neither does anything.
    void bottomViewAction(int action);
    void didSelectShareAction(int action) override { bottomViewAction(action); }
    BVCalendarShareV2BottomView* bottomView() const { return m_bottomView; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    BVCalendarShareV2BottomView* m_bottomView = nullptr;
};
