/*
 * Offers a picture for saving or sharing from a bar pinned to the bottom of a pan modal sheet. The
 * bar reports taps to this controller as its delegate, and bottomViewAction turns the action
 * number into an album save or a system share sheet for contentImage.
 */
#include "trade/instrument/share/BVTradeShareButtonViewController.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/alert/ShareSheet.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"

#include <QDebug>

namespace {

// Design length of the share actions sheet, scaled to the screen width where used: the bar's
// height above the safe area.
constexpr double kShareActionsSheetHeight = 184;

} // namespace

BVTradeShareButtonViewController::BVTradeShareButtonViewController(QObject* parent) : kit::ViewController(parent) {}

BVTradeShareButtonViewController::~BVTradeShareButtonViewController() {
    // The bar points back here as its delegate, so a bar that outlives this controller must not
    // keep the pointer.
    if (m_bottomView) m_bottomView->delegate = nullptr;
}

BVPanModalFormHeight BVTradeShareButtonViewController::longForm() const {
    return BVPanModalFormHeight::content(scaledToWidth(kShareActionsSheetHeight));
}

void BVTradeShareButtonViewController::viewDidLoad() {
    m_bottomView = BVCalendarShareV2BottomView::pinnedToBottom(view(), this);
}

void BVTradeShareButtonViewController::bottomViewAction(int action) {
    if (contentImage.isNull()) return;
    if (action == 1) {
        saveImageToAlbum(contentImage, true);
        return;
    }
    if (action != 2) return;
    auto* sheet = new kit::ShareSheet({sys::localized(QStringLiteral("分享的标题")), contentImage});
    // The callback captures nothing, so it can run after this controller is gone.
    sheet->completion = [](bool completed) {
        if (completed) qInfo().noquote() << "分享成功";
        else qInfo().noquote() << "分享取消或失败：";
    };
    present(sheet, true);
}

#include "moc_BVTradeShareButtonViewController.cpp"
