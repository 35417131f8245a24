#include "trade/instrument/BVTradeShareButtonViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/alert/ShareSheet.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QDebug>

namespace {

// Design lengths of the share actions sheet, scaled to the screen width where used.
struct ShareActionsStyle {
    double sheetHeight = 184;
    double buttonFont = 14;
    double top = 8;                  // above the save and share row
    double rowHeight = 56;
    double cancelGap = 16;           // between that row and the cancel button
};
constexpr ShareActionsStyle kShareActions{};

} // namespace

BVTradeShareButtonViewController::BVTradeShareButtonViewController(QObject* parent) : kit::ViewController(parent) {}
BVTradeShareButtonViewController::~BVTradeShareButtonViewController() = default;

BVPanModalFormHeight BVTradeShareButtonViewController::longForm() const {
    return BVPanModalFormHeight::content(scaledToWidth(kShareActions.sheetHeight));
}

void BVTradeShareButtonViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    const auto makeButton = [this](const char* title) {
        auto* button = new kit::Button(sys::localized(QString::fromUtf8(title)));
        button->titleLabel()->setFont(appFont(scaledToWidth(kShareActions.buttonFont), kit::FontWeight::Medium));
        kit::themeTitleColor(button, GlobalPicker::themeTextPrimary());
        view()->addSubview(button);
        return button;
    };
    m_saveButton = makeButton("保存图片");
    m_shareButton = makeButton("分享");
    m_cancelButton = makeButton("取消");
    m_saveButton->addAction(kit::ControlEvent::TouchUpInside, [this] { bottomViewAction(1); });
    m_shareButton->addAction(kit::ControlEvent::TouchUpInside, [this] { bottomViewAction(2); });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [this] { dismissPanModal(this); });
}

void BVTradeShareButtonViewController::viewDidLayoutSubviews() {
    const QRectF b = view()->bounds();
    const double row = scaledToWidth(kShareActions.rowHeight);
    const double top = scaledToWidth(kShareActions.top);
    m_saveButton->setFrame(QRectF(0, top, b.width() / 2, row));
    m_shareButton->setFrame(QRectF(b.width() / 2, top, b.width() / 2, row));
    m_cancelButton->setFrame(QRectF(0, top + row + scaledToWidth(kShareActions.cancelGap), b.width(), row));
}

void BVTradeShareButtonViewController::bottomViewAction(int action) {
    if (contentImage.isNull()) return;
    if (action == 1) {
        saveImageToAlbum(contentImage, true);
        return;
    }
    if (action != 2) return;
    auto* sheet = new kit::ShareSheet({sys::localized(QStringLiteral("分享的标题")), contentImage});
    sheet->completion = [](bool completed) {
        if (completed) qInfo().noquote() << "分享成功";
        else qInfo().noquote() << "分享取消或失败：";
    };
    present(sheet, true);
}

#include "moc_BVTradeShareButtonViewController.cpp"
