#include "account/records/detail/BVDepositRecordDetailVoucherCell.h"

#include "account/records/detail/BVRecordDetailParts.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/photo/BVImagePreviewViewController.h"
#include "base/photo/BVPhotoViewer.h"
#include "base/text/AppFont.h"
#include "base/text/ThemedLabel.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/ContextMenu.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"

#include <QPointer>
#include <QUrl>
#include <algorithm>

using BVRecordDetailParts::captioned;
using BVRecordDetailParts::kRecordDetail;

namespace {
// Design lengths of the voucher's row.
struct RecordVoucherStyle {
    double pictureHeight = 100;
};
constexpr RecordVoucherStyle kRecordVoucher;

// Unscaled: the picture's corner radius.
constexpr double kVoucherPictureRadius = 12;
} // namespace

BVDepositRecordDetailVoucherCell::BVDepositRecordDetailVoucherCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = makeThemedLabel(kRecordDetail.captionFont, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setText(captioned("入金凭证"));
    contentView()->addSubview(m_titleLabel);
    m_showImageView = new kit::ImageView;
    m_showImageView->setUserInteractionEnabled(true);
    m_showImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_showImageView->setClipsToBounds(true);
    m_showImageView->setCornerRadius(kVoucherPictureRadius);
    contentView()->addSubview(m_showImageView);
    addLineView(kRecordDetail.narrowLineInset);
    QPointer<BVDepositRecordDetailVoucherCell> weak(this);
    auto* tap = new kit::TapGestureRecognizer;
    tap->addAction([weak](kit::GestureRecognizer*) {
        if (weak) weak->openPhoto();
    });
    m_showImageView->addGestureRecognizer(tap);
    auto* press = new kit::LongPressGestureRecognizer;
    press->addAction([weak](kit::GestureRecognizer* recognizer) {
        if (!weak || recognizer->state() != kit::GestureRecognizer::State::Began) return;
        if (auto menu = weak->contextMenu()) kit::ContextMenuOverlay::show(weak->rootView(), weak->m_showImageView, *menu);
    });
    m_showImageView->addGestureRecognizer(press);
}

bool BVDepositRecordDetailVoucherCell::readsAsAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) && !url.host().isEmpty();
}

void BVDepositRecordDetailVoucherCell::configure(const BVDepositRecordModel& record) {
    m_orderImg = record.orderImg;
    if (!readsAsAddress(m_orderImg)) return;
    // The placeholder of the theme shown now: a later switch picks the other at the next configure.
    const QString placeholder = kit::Theme::index() == 0 ? QStringLiteral("default_banner_lt") : QStringLiteral("default_banner");
    m_showImageView->setImageUrl(QUrl(m_orderImg), kit::Image::named(placeholder));
}

std::optional<kit::ContextMenuConfiguration> BVDepositRecordDetailVoucherCell::contextMenu() {
    if (!readsAsAddress(m_orderImg)) return std::nullopt;
    kit::ContextMenuConfiguration menu;
    const QUrl address(m_orderImg);
    // Sized as the preview will want it, from the picture shown here once it has arrived.
    if (!m_showImageView->image().isNull() && m_showImageView->image().name().isEmpty() && rootView())
        menu.previewSize = BVImagePreviewViewController::fittedSize(m_showImageView->image().size(), rootView()->bounds().size());
    menu.previewController = [address] {
        auto* preview = new BVImagePreviewViewController;
        preview->imageURL = address;
        preview->loadImage();
        return preview;
    };
    QPointer<BVDepositRecordDetailVoucherCell> weak(this);
    menu.commit = [weak] {
        if (weak) weak->openPhoto();
    };
    return menu;
}

void BVDepositRecordDetailVoucherCell::openPhoto() { BVPhotoViewer::present(this, QUrl(m_orderImg)); }

double BVDepositRecordDetailVoucherCell::contentHeight(double) const {
    const auto& row = kRecordDetail;
    return scaledToWidth(row.top) + m_titleLabel->intrinsicContentSize().height() + scaledToWidth(row.gap) + scaledToWidth(kRecordVoucher.pictureHeight) + scaledToWidth(row.gap);
}

void BVDepositRecordDetailVoucherCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    const auto& row = kRecordDetail;
    const double width = contentView()->bounds().width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const double side = scaledToWidth(row.side);
    m_titleLabel->setFont(appFont(scaledToWidth(row.captionFont)));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    place(m_titleLabel, {side, scaledToWidth(row.top), std::min(title.width(), std::max(0.0, width - 2 * side)), title.height()});
    m_showImageView->setFrame({side, m_titleLabel->frame().bottom() + scaledToWidth(row.gap), std::max(0.0, width - 2 * side), scaledToWidth(kRecordVoucher.pictureHeight)});
    layoutLineView();
}

#include "moc_BVDepositRecordDetailVoucherCell.cpp"
