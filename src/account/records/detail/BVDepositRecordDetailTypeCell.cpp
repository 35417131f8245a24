/*
 * Fills one row with a caption, a round picture and a name for three kinds of record. Deposits and
 * withdrawals take the picture from an address through showLogo; funds details use a bundled
 * picture. Each configure sets picture and name, then asks for layout. contentHeight and
 * layoutSubviews both take their widths from typeRowWidths, so the text is measured at the width
 * it is drawn in.
 */
#include "account/records/detail/BVDepositRecordDetailTypeCell.h"

#include "account/records/lists/BVDepositRecordCell.h"
#include "account/records/detail/BVDepositRecordOtherDetailViewModel.h"
#include "account/records/detail/BVRecordDetailParts.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/ThemedLabel.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"

#include <QUrl>
#include <algorithm>

using BVRecordDetailParts::captioned;
using BVRecordDetailParts::kRecordDetail;

namespace {
// Design lengths of the channel's row.
struct RecordTypeStyle {
    double logo = 16;          // the round logo; also the row's least content height
    double logoGap = 4;        // between the logo and the name
    double logoSpacer = 6;     // between the caption and the logo
};
constexpr RecordTypeStyle kRecordType;

// The theme is read on each call, so the placeholder matches the theme in force when the row is
// filled.
kit::Image placeholderCircle() {
    return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle"));
}

// The widths of a channel row: the name keeps its width up to what leaves the caption its least;
// the caption wraps in the rest, before the spacer and the logo.
struct TypeRowWidths {
    double value;
    double caption;
};
// Suppose the sides, logo and gaps take 54 and the least caption is 60. In a width of 300 the name
// may take up to 186; a name 100 wide leaves the caption 146. Both widths stop at zero, so a very
// narrow row never yields a negative size.
TypeRowWidths typeRowWidths(const kit::Label* value, double width) {
    const double fixed = scaledToWidth(2 * kRecordDetail.side + kRecordType.logo + kRecordType.logoGap + kRecordType.logoSpacer);
    const double valueWidth = std::min(value->intrinsicContentSize().width(), std::max(0.0, width - fixed - scaledToWidth(kRecordDetail.minCaption)));
    return {valueWidth, std::max(0.0, width - fixed - valueWidth)};
}
} // namespace

BVDepositRecordDetailTypeCell::BVDepositRecordDetailTypeCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = makeThemedLabel(kRecordDetail.captionFont, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setText(captioned("类型"));
    m_valueLabel = makeThemedLabel(kRecordDetail.captionFont, kit::FontWeight::Regular, 1);
    m_valueLabel->setNumberOfLines(0);
    m_showImageView = new kit::ImageView;
    // Aspect fill can draw past the frame, so clipping is what keeps the picture inside the
    // circle.
    m_showImageView->setClipsToBounds(true);
    m_showImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_showImageView}) contentView()->addSubview(view);
    addLineView();
}

void BVDepositRecordDetailTypeCell::showLogo(const QString& logo) {
    const QUrl address(logo);
    // A loadable address needs both a scheme and a host. A bare "logo.png" parses as a valid
    // relative address but has neither, so it gets the placeholder.
    if (address.isValid() && !address.scheme().isEmpty() && !address.host().isEmpty()) m_showImageView->setImageUrl(address, placeholderCircle());
    else {
        // The cell is reused, so a load begun for an earlier row is cancelled first; finishing
        // late, it could replace the placeholder.
        m_showImageView->cancelImageLoad();
        m_showImageView->setImage(placeholderCircle());
    }
}

void BVDepositRecordDetailTypeCell::configure(const BVDepositRecordModel& record) {
    showLogo(record.logoImgText);
    m_valueLabel->setText(record.paytypeText);
    setNeedsLayout();
}

void BVDepositRecordDetailTypeCell::configure(const BVWithdrawalRecordModel& withdrawal) {
    showLogo(withdrawal.logoImgText);
    // The name comes from the records list's own cell, so list and detail word a withdrawal alike.
    m_valueLabel->setText(BVDepositRecordTableViewCell::withdrawalTitle(withdrawal));
    setNeedsLayout();
}

QString BVDepositRecordDetailTypeCell::fundsTypeImage(const BVFundsDetailModel& fundsDetail) {
    return fundsDetail.markType == QLatin1String("5") ? QStringLiteral("deposit_activity") : QStringLiteral("deposit_commission");
}

void BVDepositRecordDetailTypeCell::configure(const BVFundsDetailModel& fundsDetail) {
    // This overload bypasses showLogo, so it has to cancel an earlier row's load itself.
    m_showImageView->cancelImageLoad();
    m_showImageView->setImage(kit::Image::named(fundsTypeImage(fundsDetail)));
    m_valueLabel->setText(BVDepositRecordOtherDetailViewModel::typeText(fundsDetail));
    setNeedsLayout();
}

// The tallest of caption, name and logo sets the height. With a logo of 16, text 14 high and a top
// padding of 10, the row is 36 high.
double BVDepositRecordDetailTypeCell::contentHeight(double width) const {
    const TypeRowWidths w = typeRowWidths(m_valueLabel, width);
    const double text = std::max(m_titleLabel->sizeThatFits({w.caption, 1e6}).height(), m_valueLabel->sizeThatFits({w.value, 1e6}).height());
    return std::max(text, scaledToWidth(kRecordType.logo)) + scaledToWidth(2 * kRecordDetail.top);
}

void BVDepositRecordDetailTypeCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    setRowFonts();
    const QRectF b = contentView()->bounds();
    const double width = b.width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const TypeRowWidths w = typeRowWidths(m_valueLabel, width);
    const double side = scaledToWidth(kRecordDetail.side), top = scaledToWidth(kRecordDetail.top);
    // The caption ends exactly logoSpacer before the logo, because typeRowWidths has already taken
    // the logo, both gaps and the name out of its width.
    place(m_titleLabel, {side, top, w.caption, std::max(0.0, b.height() - 2 * top)});
    const double valueHeight = m_valueLabel->sizeThatFits({w.value, 1e6}).height();
    // Positions are worked out from the trailing edge inwards: the name first, then the logo
    // before it. The placer mirrors them for a right-to-left interface.
    const double valueX = width - side - w.value;
    place(m_valueLabel, {valueX, (b.height() - valueHeight) / 2, w.value, valueHeight});
    const double logo = scaledToWidth(kRecordType.logo);
    place(m_showImageView, {valueX - scaledToWidth(kRecordType.logoGap) - logo, (b.height() - logo) / 2, logo, logo});
    // Half the scaled side gives a full circle; a fixed radius would stop matching as the logo
    // scales.
    m_showImageView->setCornerRadius(logo / 2);
    layoutLineView();
}

#include "moc_BVDepositRecordDetailTypeCell.cpp"
