#include "account/records/detail/BVDepositRecordDetailCouponCell.h"

#include "account/palette/AccountPalette.h"
#include "account/records/detail/BVRecordDetailParts.h"
#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/display/RightToLeft.h"
#include "base/text/AppFont.h"
#include "base/text/ThemedLabel.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"

#include <algorithm>

using BVRecordDetailParts::captioned;
using BVRecordDetailParts::kRecordDetail;

namespace {
// Design lengths of the coupon's ticket.
struct RecordCouponStyle {
    double nameFont = Design::subtitleFont;
    double idFont = 13;
    double valueFont = 24;
    double unitFont = Design::bodyFont;
    double textFont = Design::captionFont; // the description and the validity
    double ticketHeight = 101;
    double nameLeading = 15;         // the name, the description and the validity from the ticket's leading side
    double nameTop = 14;
    double idWidth = 117;            // the id's column at the trailing side; the name stops short of it
    double idTop = 10;
    double valueFromTrailing = 102;  // the value's leading side from the ticket's trailing side
    double valueBottom = 14;
    double unitGap = 2;              // between the value and "USD", and "USD" above the value's bottom
    double tipTrailing = 120;        // the description stops short of the trailing side by this
    double timeBottom = 13;
};
constexpr RecordCouponStyle kRecordCoupon;

kit::Label* ticketLabel(const QFont& font, const QColor& color) {
    auto* label = new kit::Label;
    label->setFont(font);
    label->setTextColor(color);
    return label;
}
} // namespace

BVDepositRecordDetailCouponCell::BVDepositRecordDetailCouponCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    const auto& st = kRecordCoupon;
    m_titleLabel = makeThemedLabel(kRecordDetail.captionFont, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setText(captioned("抵金券"));
    contentView()->addSubview(m_titleLabel);
    m_bgImageView = new kit::ImageView;
    kit::Theme::bind(m_bgImageView, QStringLiteral("couponTicket"), [view = m_bgImageView](int theme) {
        const kit::Image image = kit::Image::named(theme == 0 ? QStringLiteral("coupon_bg_lt") : QStringLiteral("coupon_bg"));
        view->setImage(isInterfaceRightToLeft() ? image.horizontallyFlipped() : image);
    });
    contentView()->addSubview(m_bgImageView);
    m_nameLabel = ticketLabel(appFont(scaledToWidth(st.nameFont), kit::FontWeight::Semibold), GlobalPicker::textOnLight());
    m_idLabel = ticketLabel(appFont(scaledToWidth(st.idFont), kit::FontWeight::Medium), GlobalPicker::themeBlueColor());
    m_idLabel->setTextAlignment(kit::TextAlignment::Center);
    m_valueLabel = ticketLabel(appFont(scaledToWidth(st.valueFont), kit::FontWeight::Bold), GlobalPicker::highlightOrange());
    m_unitLabel = ticketLabel(appFont(scaledToWidth(st.unitFont), kit::FontWeight::Medium), GlobalPicker::highlightOrange());
    m_unitLabel->setText(QStringLiteral("USD"));
    m_tipLabel = ticketLabel(appFont(scaledToWidth(st.textFont)), GlobalPicker::couponTicketDetail());
    m_tipLabel->setNumberOfLines(0);
    m_timeLabel = ticketLabel(appFont(scaledToWidth(st.textFont)), GlobalPicker::couponTicketDetail());
    for (kit::View* label : std::initializer_list<kit::View*>{m_nameLabel, m_idLabel, m_valueLabel, m_unitLabel, m_tipLabel, m_timeLabel})
        m_bgImageView->addSubview(label);
}

void BVDepositRecordDetailCouponCell::configure(const BVDepositRecordModel& record) {
    m_nameLabel->setText(record.couponName);
    m_valueLabel->setText(QStringLiteral("+") + localizedDecimalText(record.discount));
    m_tipLabel->setText(record.description);
    m_timeLabel->setText(record.validtime);
    m_idLabel->setText(QStringLiteral("ID:") + record.couponId);
    setNeedsLayout();
}

double BVDepositRecordDetailCouponCell::contentHeight(double) const {
    const auto& row = kRecordDetail;
    return scaledToWidth(row.top) + m_titleLabel->intrinsicContentSize().height() + scaledToWidth(row.gap) + scaledToWidth(kRecordCoupon.ticketHeight) + scaledToWidth(row.gap);
}

// The ticket is drawn left to right and mirrored as a whole; its texts are placed from the
// leading edge, so a right-to-left interface mirrors their places too.
void BVDepositRecordDetailCouponCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    const auto& row = kRecordDetail;
    const auto& st = kRecordCoupon;
    const double width = contentView()->bounds().width();
    const double side = scaledToWidth(row.side);
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{width, rtl};
    m_titleLabel->setFont(appFont(scaledToWidth(row.captionFont)));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    place(m_titleLabel, {side, scaledToWidth(row.top), title.width(), title.height()});
    const double ticketWidth = std::max(0.0, width - 2 * side);
    m_bgImageView->setFrame({side, m_titleLabel->frame().bottom() + scaledToWidth(row.gap), ticketWidth, scaledToWidth(st.ticketHeight)});
    const double ticketHeight = m_bgImageView->bounds().height();
    const kit::LeadingPlacer placeOnTicket{ticketWidth, rtl};
    const double nameLeading = scaledToWidth(st.nameLeading);
    const double idWidth = scaledToWidth(st.idWidth);
    const QSizeF name = m_nameLabel->intrinsicContentSize();
    placeOnTicket(m_nameLabel, nameLeading, scaledToWidth(st.nameTop), std::min(name.width(), std::max(0.0, ticketWidth - nameLeading - idWidth)), name.height());
    const QSizeF id = m_idLabel->intrinsicContentSize();
    placeOnTicket(m_idLabel, ticketWidth - idWidth, scaledToWidth(st.idTop), idWidth, id.height());
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double valueLeading = ticketWidth - scaledToWidth(st.valueFromTrailing);
    const double valueY = ticketHeight - scaledToWidth(st.valueBottom) - value.height();
    placeOnTicket(m_valueLabel, valueLeading, valueY, std::min(value.width(), scaledToWidth(st.valueFromTrailing)), value.height());
    const QSizeF unit = m_unitLabel->intrinsicContentSize();
    placeOnTicket(m_unitLabel, valueLeading + m_valueLabel->frame().width() + scaledToWidth(st.unitGap), valueY + value.height() - scaledToWidth(st.unitGap) - unit.height(),
                  unit.width(), unit.height());
    const QSizeF time = m_timeLabel->intrinsicContentSize();
    const double timeY = ticketHeight - scaledToWidth(st.timeBottom) - time.height();
    placeOnTicket(m_timeLabel, nameLeading, timeY, std::min(time.width(), ticketWidth - nameLeading), time.height());
    const double tipWidth = std::max(0.0, ticketWidth - nameLeading - scaledToWidth(st.tipTrailing));
    const double tipTop = m_nameLabel->frame().bottom();
    const double tipHeight = std::min(m_tipLabel->sizeThatFits({tipWidth, 1e6}).height(), std::max(0.0, timeY - tipTop));
    placeOnTicket(m_tipLabel, nameLeading, tipTop + std::max(0.0, (timeY - tipTop - tipHeight) / 2), tipWidth, tipHeight);
}

#include "moc_BVDepositRecordDetailCouponCell.cpp"
