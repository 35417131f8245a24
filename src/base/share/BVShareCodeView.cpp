#include "base/share/BVShareCodeView.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "base/capture/SnapshotKit.h"
#include "foundation/GlobalPicker.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPainter>
#include <QPointer>
#include <cmath>
#include <qrencode.h>

BVShareCodeView::BVShareCodeView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeTextPrimary().withAlpha(0.1));
    m_codeView = new kit::ImageView;
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("扫码加入")));
    m_titleLabel->setFont(appFont(scaledToWidth(18), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_subLabel = new kit::Label(sys::localized(QStringLiteral("新人领88USD好礼")));
    m_subLabel->setFont(appFont(scaledToWidth(14)));
    m_subLabel->setNumberOfLines(2);
    m_subLabel->setAdjustsFontSizeToFitWidth(true);
    m_subLabel->setMinimumScaleFactor(0.5);
    kit::themeTextColor(m_subLabel, GlobalPicker::themeTextPrimary());
    for (kit::View* v : std::initializer_list<kit::View*>{m_lineView, m_codeView, m_titleLabel, m_subLabel}) addSubview(v);

    QPointer<BVShareCodeView> weak(this);
    objectDisposeBag(this).insert(BVSessionStore::shared().userModel().asObservable()
                                      .map([](const std::optional<BVUserModel>& user) { return user ? user->recomUrl : QString(); })
                                      .observeOn(rx::MainScheduler::instance())
                                      .subscribe([weak](const QString& link) {
                                          if (weak) weak->showCode(link);
                                      }));
}

void BVShareCodeView::showCode(const QString& link) {
    const int pixels = int(std::lround(scaledToWidth(66) * SnapshotKit::screenScale()));
    const QImage code = qrCodeImage(link, pixels, kit::Image::named(QStringLiteral("app_logo")));
    // Signed out, or a link that cannot be encoded: no code, rather than the last user's.
    m_codeView->setImage(code.isNull() ? kit::Image() : kit::Image::fromImage(code, SnapshotKit::screenScale()));
}

QImage BVShareCodeView::qrCodeImage(const QString& text, int pixels, const kit::Image& icon) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty() || pixels <= 0) return {};
    QRcode* code = QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_H);
    if (!code) return {};
    const int modules = code->width;
    QImage grid(modules, modules, QImage::Format_RGB32);
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            grid.setPixel(x, y, (code->data[y * modules + x] & 1) ? GlobalPicker::qrModule().rgb() : GlobalPicker::qrBackground().rgb());
    QRcode_free(code);
    QImage image = grid.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!icon.isNull() && !icon.isPlaceholder()) {
        // The icon fills 30 % of the width; a thin clear border lets the modules around it show.
        const double side = pixels * 0.3;
        const double border = side * 0.06;
        const QRectF target((pixels - side) / 2 + border, (pixels - side) / 2 + border, side - 2 * border, side - 2 * border);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        icon.draw(painter, target);
    }
    return image;
}

void BVShareCodeView::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    const bool rtl = isRightToLeft();
    const kit::LeadingPlacer place{w, rtl};
    const double s = scaledToWidth(1);
    place(m_lineView, 16 * s, 0, std::max(0.0, w - 32 * s), 1 / SnapshotKit::screenScale());
    const double code = 66 * s;
    const double codeX = w - 36 * s - code, codeY = h - 22 * s - code;
    place(m_codeView, codeX, codeY, code, code);
    const double textWidth = std::max(0.0, codeX - 12 * s - 20 * s);
    const double titleHeight = m_titleLabel->sizeThatFits({textWidth, 1000}).height();
    place(m_titleLabel, 20 * s, codeY, textWidth, titleHeight);
    const double subHeight = std::min(m_subLabel->sizeThatFits({textWidth, 1000}).height(), code - titleHeight);
    place(m_subLabel, 20 * s, codeY + code - subHeight, textWidth, std::max(0.0, subHeight));
}

#include "moc_BVShareCodeView.cpp"
