#include "account/records/BVRecordDetailCells.h"

#include "account/palette/AccountPalette.h"
#include "account/records/BVDepositRecordCell.h"
#include "account/records/BVDepositRecordDetailViewModel.h"
#include "account/records/BVDepositRecordOtherDetailViewModel.h"
#include "account/records/BVWithdrawalRecordDetailViewModel.h"
#include "base/text/AppFont.h"
#include "base/button/BVOrderIdCopy.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/ThemedLabel.h"
#include "base/photo/BVImagePreviewViewController.h"
#include "base/photo/BVPhotoViewer.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/ContextMenu.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QPointer>
#include <QUrl>
#include <algorithm>

namespace {

// Design lengths of the card's rows, scaled to the screen's width unless said otherwise.
struct RecordCellStyle {
    double side = 16;
    double top = 10;
    double gap = 10;
    double minCaption = 40;
    double cardInsets = 28;     // the card's 14 on either side
    double cornerRadius = 14;   // not scaled
    double headTop = 20;
    double headGap = 4;
    double otherHeadMargin = 33;
    double logo = 16;
    double logoGap = 4;
    double logoSpacer = 6;
    double copyTrailing = 32;
    double copyGap = 4;
    double copySize = 12;
    double voucherHeight = 100;
    double voucherRadius = 12;  // not scaled
    double ticketHeight = 101;
    double ticketNameLeading = 15;
    double ticketNameTop = 14;
    double ticketIdWidth = 117;
    double ticketIdTop = 10;
    double ticketValueFromTrailing = 102;
    double ticketValueBottom = 14;
    double ticketTipTrailing = 120;
    double ticketTimeBottom = 13;
};
constexpr RecordCellStyle cellStyle;

double cs(double v) { return scaledToWidth(v); }

QString captioned(const char* key) { return sys::localized(QString::fromUtf8(key)) + QStringLiteral(":"); }

// The colour of a record's state; none outside the known states.
std::optional<QColor> detailStateColor(const QString& status) {
    if (status == QLatin1String("1") || status == QLatin1String("2") || status == QLatin1String("0") || status == QLatin1String("-1"))
        return BVDepositRecordTableViewCell::stateColor(status);
    return std::nullopt;
}

void applyStateColor(kit::Label* label, const QString& status) {
    if (const auto colour = detailStateColor(status)) label->setTextColor(*colour);
    else kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
}

kit::Label* ticketLabel(const QFont& font, const QColor& color) {
    auto* label = new kit::Label;
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

kit::Image placeholderCircle() {
    return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle"));
}

} // namespace

// ---- The shared row

BVRecordDetailRowCell::BVRecordDetailRowCell(const QString& reuseIdentifier) : kit::CollectionViewCell(reuseIdentifier) {
    setBackgroundColor(Qt::transparent);
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    contentView()->setClipsToBounds(true);
}

void BVRecordDetailRowCell::setStartsCard() {
    m_startsCard = true;
    applyCorners();
}

void BVRecordDetailRowCell::setEndsCard(bool ends) {
    m_endsCard = ends;
    if (m_lineView) m_lineView->setHidden(ends);
    applyCorners();
}

void BVRecordDetailRowCell::applyCorners() {
    unsigned corners = 0;
    if (m_startsCard) corners |= kit::TopCorners;
    if (m_endsCard) corners |= kit::BottomCorners;
    contentView()->setCornerRadius(corners ? cellStyle.cornerRadius : 0);
    contentView()->setMaskedCorners(corners);
}

void BVRecordDetailRowCell::addLineView() {
    m_lineView = new kit::View;
    m_lineView->setTag(100);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeRowSeparator());
    contentView()->addSubview(m_lineView);
}

void BVRecordDetailRowCell::layoutLineView() {
    if (!m_lineView) return;
    const QRectF b = contentView()->bounds();
    const double inset = cs(cellStyle.side);
    m_lineView->setFrame({inset, b.height() - 0.2 - hairlineWidth(), std::max(0.0, b.width() - 2 * inset), hairlineWidth()});
}

QSizeF BVRecordDetailRowCell::fitDetailCellAttributes(QSizeF proposed) const {
    double width = proposed.width();
    if (auto* list = qobject_cast<kit::CollectionView*>(superview())) width = std::max(0.0, list->bounds().width() - cs(cellStyle.cardInsets));
    return {width, contentHeight(width)};
}

QSizeF BVRecordDetailRowCell::preferredLayoutSize(QSizeF estimate) { return fitDetailCellAttributes(estimate); }

// The value keeps its width; the caption wraps in what is left.
double BVRecordDetailRowCell::captionRowHeight(double width) const {
    const double value = m_valueLabel->intrinsicContentSize().width();
    const double titleWidth = std::max(cs(cellStyle.minCaption), width - cs(2 * cellStyle.side + cellStyle.gap) - value);
    return m_titleLabel->sizeThatFits({titleWidth, 1e6}).height() + cs(2 * cellStyle.top);
}

void BVRecordDetailRowCell::setRowFonts(kit::FontWeight valueWeight) {
    m_titleLabel->setFont(appFont(cs(12)));
    m_valueLabel->setFont(appFont(cs(12), valueWeight));
}

void BVRecordDetailRowCell::layoutCaptionRow() {
    const QRectF b = contentView()->bounds();
    const double width = b.width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double valueWidth = std::min(value.width(), std::max(0.0, width - cs(2 * cellStyle.side + cellStyle.gap + cellStyle.minCaption)));
    const double titleWidth = std::max(0.0, width - cs(2 * cellStyle.side + cellStyle.gap) - valueWidth);
    place(m_titleLabel, {cs(cellStyle.side), cs(cellStyle.top), titleWidth, std::max(0.0, b.height() - cs(2 * cellStyle.top))});
    place(m_valueLabel, {width - cs(cellStyle.side) - valueWidth, (b.height() - value.height()) / 2, valueWidth, value.height()});
    layoutLineView();
}

// ---- Caption and value

BVDepositRecordDetailCell::BVDepositRecordDetailCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = makeThemedLabel(12, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setNumberOfLines(0);
    m_valueLabel = makeThemedLabel(12, kit::FontWeight::Regular, 1);
    contentView()->addSubview(m_titleLabel);
    contentView()->addSubview(m_valueLabel);
    addLineView();
}

void BVDepositRecordDetailCell::setTexts(const QString& title, const QString& value) {
    m_titleLabel->setText(title);
    m_valueLabel->setText(value);
    setNeedsLayout();
}

void BVDepositRecordDetailCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    setRowFonts();
    layoutCaptionRow();
}

// ---- The heads

BVDepositRecordAmountCell::BVDepositRecordAmountCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_valueLabel = new kit::Label;
    m_subValueLabel = new kit::Label;
    for (kit::Label* label : {m_valueLabel, m_subValueLabel}) {
        label->setTextAlignment(kit::TextAlignment::Center);
        label->setTextColor(GlobalPicker::profitGreen());
        contentView()->addSubview(label);
    }
    m_valueLabel->setFont(appFont(cs(20), kit::FontWeight::Medium));
    m_subValueLabel->setFont(appFont(cs(14), kit::FontWeight::Medium));
    setStartsCard();
}

void BVDepositRecordAmountCell::show(const QString& amount, const QString& dollars, const QString& status) {
    m_valueLabel->setText(amount);
    m_subValueLabel->setText(QStringLiteral("($") + formattedDecimal(dollars, 2, true) + QStringLiteral(")"));
    applyStateColor(m_valueLabel, status);
    applyStateColor(m_subValueLabel, status);
    setNeedsLayout();
}

// The price times the rate, in the precision's digits (2 unless it is a whole number).
void BVDepositRecordAmountCell::configure(const BVDepositRecordModel& record) {
    show(BVDepositRecordDetailViewModel::convertedAmountText(record), record.price, record.status);
}

void BVDepositRecordAmountCell::configure(const BVWithdrawalRecordModel& withdrawal) {
    show(BVWithdrawalRecordDetailViewModel::payoutText(withdrawal), withdrawal.price, withdrawal.status);
}

double BVDepositRecordAmountCell::contentHeight(double) const {
    return cs(cellStyle.headTop) + m_valueLabel->intrinsicContentSize().height() + cs(cellStyle.headGap) +
           m_subValueLabel->intrinsicContentSize().height() + cs(cellStyle.headTop);
}

void BVDepositRecordAmountCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    m_valueLabel->setFont(appFont(cs(20), kit::FontWeight::Medium));
    m_subValueLabel->setFont(appFont(cs(14), kit::FontWeight::Medium));
    const double width = contentView()->bounds().width();
    const double value = m_valueLabel->intrinsicContentSize().height();
    m_valueLabel->setFrame({0, cs(cellStyle.headTop), width, value});
    m_subValueLabel->setFrame({0, m_valueLabel->frame().bottom() + cs(cellStyle.headGap), width, m_subValueLabel->intrinsicContentSize().height()});
}

BVDepositRecordOtherAmountCell::BVDepositRecordOtherAmountCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_valueLabel = new kit::Label;
    m_valueLabel->setTextAlignment(kit::TextAlignment::Center);
    m_valueLabel->setTextColor(GlobalPicker::profitGreen());
    m_valueLabel->setFont(appFont(cs(20), kit::FontWeight::Medium));
    contentView()->addSubview(m_valueLabel);
    setStartsCard();
}

void BVDepositRecordOtherAmountCell::configure(const BVFundsDetailModel& fundsDetail) {
    m_valueLabel->setText(QStringLiteral("$") + formattedDecimal(fundsDetail.amount, 2, true));
    setNeedsLayout();
}

double BVDepositRecordOtherAmountCell::contentHeight(double) const {
    return 2 * cs(cellStyle.otherHeadMargin) + m_valueLabel->intrinsicContentSize().height();
}

void BVDepositRecordOtherAmountCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    m_valueLabel->setFont(appFont(cs(20), kit::FontWeight::Medium));
    m_valueLabel->setFrame({0, cs(cellStyle.otherHeadMargin), contentView()->bounds().width(), m_valueLabel->intrinsicContentSize().height()});
}

// ---- States

BVDepositRecordDetailStateCell::BVDepositRecordDetailStateCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = makeThemedLabel(12, kit::FontWeight::Regular, 0.5);
    m_titleLabel->setText(captioned("状态"));
    m_valueLabel = new kit::Label;
    m_valueLabel->setFont(appFont(cs(12), kit::FontWeight::Medium));
    contentView()->addSubview(m_titleLabel);
    contentView()->addSubview(m_valueLabel);
    addLineView();
}

void BVDepositRecordDetailStateCell::showState(const QString& key, const QString& status) {
    m_valueLabel->setText(key.isEmpty() ? QString() : sys::localized(key));
    applyStateColor(m_valueLabel, status);
    setNeedsLayout();
}

void BVDepositRecordDetailStateCell::showStatus(const QString& s, const QString& waiting, const QString& ended) {
    showState(s == QLatin1String("1")    ? QStringLiteral("成功")
              : s == QLatin1String("2")  ? QStringLiteral("失败")
              : s == QLatin1String("0")  ? waiting
              : s == QLatin1String("-1") ? ended
                                         : QString(),
              s);
}

void BVDepositRecordDetailStateCell::configure(const BVDepositRecordModel& record) {
    // A cancelled order timed out before it was paid.
    showStatus(record.status, QStringLiteral("待支付"), QStringLiteral("支付超时"));
}

void BVDepositRecordDetailStateCell::showSuccess() { showState(QStringLiteral("成功"), QStringLiteral("1")); }

void BVDepositRecordDetailStateCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    setRowFonts(kit::FontWeight::Medium);
    layoutCaptionRow();
}

BVWithdrawalRecordDetailStateCell::BVWithdrawalRecordDetailStateCell(const QString& reuseIdentifier)
    : BVDepositRecordDetailStateCell(reuseIdentifier) {}

void BVWithdrawalRecordDetailStateCell::configure(const BVWithdrawalRecordModel& withdrawal) {
    showStatus(withdrawal.status, QStringLiteral("支付中"), QStringLiteral("已取消"));
}

BVDepositRecordDetailFailStateCell::BVDepositRecordDetailFailStateCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = makeThemedLabel(12, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setText(captioned("状态"));
    m_valueLabel = new kit::Label(sys::localized(QStringLiteral("失败")));
    m_valueLabel->setFont(appFont(cs(12), kit::FontWeight::Medium));
    m_valueLabel->setTextColor(*detailStateColor(QStringLiteral("2")));
    m_remarkLabel = makeThemedLabel(10, kit::FontWeight::Regular, 0.4);
    m_remarkLabel->setNumberOfLines(0);
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_remarkLabel}) contentView()->addSubview(view);
    addLineView();
}

void BVDepositRecordDetailFailStateCell::showRemark(const QString& remark) {
    m_remarkLabel->setText(sys::localized(QStringLiteral("失败原因")) + QStringLiteral(": ") + remark);
    setNeedsLayout();
}

void BVDepositRecordDetailFailStateCell::configure(const BVDepositRecordModel& record) { showRemark(record.remark); }
void BVDepositRecordDetailFailStateCell::configure(const BVWithdrawalRecordModel& withdrawal) { showRemark(withdrawal.remark); }

double BVDepositRecordDetailFailStateCell::contentHeight(double width) const {
    const double textWidth = std::max(0.0, width - cs(2 * cellStyle.side));
    return cs(cellStyle.top) + m_titleLabel->intrinsicContentSize().height() + cs(cellStyle.gap) +
           m_remarkLabel->sizeThatFits({textWidth, 1e6}).height() + cs(cellStyle.top);
}

void BVDepositRecordDetailFailStateCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    setRowFonts(kit::FontWeight::Medium);
    m_remarkLabel->setFont(appFont(cs(10)));
    const double width = contentView()->bounds().width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const double side = cs(cellStyle.side);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double top = cs(cellStyle.top);
    const double titleWidth = std::min(title.width(), std::max(0.0, width - 2 * side - value.width() - cs(cellStyle.gap)));
    place(m_titleLabel, {side, top, titleWidth, title.height()});
    place(m_valueLabel, {width - side - value.width(), top + (title.height() - value.height()) / 2, value.width(), value.height()});
    const double textWidth = std::max(0.0, width - 2 * side);
    m_remarkLabel->setFrame({side, top + title.height() + cs(cellStyle.gap), textWidth, m_remarkLabel->sizeThatFits({textWidth, 1e6}).height()});
    layoutLineView();
}

// ---- The channel

BVDepositRecordDetailTypeCell::BVDepositRecordDetailTypeCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = makeThemedLabel(12, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setText(captioned("类型"));
    m_valueLabel = makeThemedLabel(12, kit::FontWeight::Regular, 1);
    m_valueLabel->setNumberOfLines(0);
    m_showImageView = new kit::ImageView;
    m_showImageView->setClipsToBounds(true);
    m_showImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_showImageView}) contentView()->addSubview(view);
    addLineView();
}

void BVDepositRecordDetailTypeCell::showLogo(const QString& logo) {
    const QUrl address(logo);
    if (address.isValid() && !address.scheme().isEmpty() && !address.host().isEmpty()) m_showImageView->setImageUrl(address, placeholderCircle());
    else {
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
    m_valueLabel->setText(BVDepositRecordTableViewCell::withdrawalTitle(withdrawal));
    setNeedsLayout();
}

QString BVDepositRecordDetailTypeCell::fundsTypeImage(const BVFundsDetailModel& fundsDetail) {
    return fundsDetail.markType == QLatin1String("5") ? QStringLiteral("deposit_activity") : QStringLiteral("deposit_commission");
}

void BVDepositRecordDetailTypeCell::configure(const BVFundsDetailModel& fundsDetail) {
    m_showImageView->cancelImageLoad();
    m_showImageView->setImage(kit::Image::named(fundsTypeImage(fundsDetail)));
    m_valueLabel->setText(BVDepositRecordOtherDetailViewModel::typeText(fundsDetail));
    setNeedsLayout();
}

namespace {
// The widths of a channel row: the name keeps its width up to what leaves the caption its least;
// the caption wraps in the rest, before the spacer and the logo.
struct TypeRowWidths {
    double value;
    double caption;
};
TypeRowWidths typeRowWidths(const kit::Label* value, double width) {
    const double fixed = cs(2 * cellStyle.side + cellStyle.logo + cellStyle.logoGap + cellStyle.logoSpacer);
    const double valueWidth = std::min(value->intrinsicContentSize().width(), std::max(0.0, width - fixed - cs(cellStyle.minCaption)));
    return {valueWidth, std::max(0.0, width - fixed - valueWidth)};
}
} // namespace

double BVDepositRecordDetailTypeCell::contentHeight(double width) const {
    const TypeRowWidths w = typeRowWidths(m_valueLabel, width);
    const double text = std::max(m_titleLabel->sizeThatFits({w.caption, 1e6}).height(), m_valueLabel->sizeThatFits({w.value, 1e6}).height());
    return std::max(text, cs(cellStyle.logo)) + cs(2 * cellStyle.top);
}

void BVDepositRecordDetailTypeCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    setRowFonts();
    const QRectF b = contentView()->bounds();
    const double width = b.width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const TypeRowWidths w = typeRowWidths(m_valueLabel, width);
    const double side = cs(cellStyle.side), top = cs(cellStyle.top);
    place(m_titleLabel, {side, top, w.caption, std::max(0.0, b.height() - 2 * top)});
    const double valueHeight = m_valueLabel->sizeThatFits({w.value, 1e6}).height();
    const double valueX = width - side - w.value;
    place(m_valueLabel, {valueX, (b.height() - valueHeight) / 2, w.value, valueHeight});
    const double logo = cs(cellStyle.logo);
    place(m_showImageView, {valueX - cs(cellStyle.logoGap) - logo, (b.height() - logo) / 2, logo, logo});
    m_showImageView->setCornerRadius(logo / 2);
    layoutLineView();
}

// ---- The coupon

BVDepositRecordDetailCouponCell::BVDepositRecordDetailCouponCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = makeThemedLabel(12, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setText(captioned("抵金券"));
    contentView()->addSubview(m_titleLabel);
    m_bgImageView = new kit::ImageView;
    kit::Theme::bind(m_bgImageView, QStringLiteral("couponTicket"), [view = m_bgImageView](int theme) {
        const kit::Image image = kit::Image::named(theme == 0 ? QStringLiteral("coupon_bg_lt") : QStringLiteral("coupon_bg"));
        view->setImage(isInterfaceRightToLeft() ? image.horizontallyFlipped() : image);
    });
    contentView()->addSubview(m_bgImageView);
    m_nameLabel = ticketLabel(appFont(cs(16), kit::FontWeight::Semibold), GlobalPicker::textOnLight());
    m_idLabel = ticketLabel(appFont(cs(13), kit::FontWeight::Medium), GlobalPicker::themeBlueColor());
    m_idLabel->setTextAlignment(kit::TextAlignment::Center);
    m_valueLabel = ticketLabel(appFont(cs(24), kit::FontWeight::Bold), GlobalPicker::highlightOrange());
    m_unitLabel = ticketLabel(appFont(cs(14), kit::FontWeight::Medium), GlobalPicker::highlightOrange());
    m_unitLabel->setText(QStringLiteral("USD"));
    m_tipLabel = ticketLabel(appFont(cs(12)), GlobalPicker::textOnLight());
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setAlpha(0.9);
    m_timeLabel = ticketLabel(appFont(cs(12)), GlobalPicker::textOnLight());
    m_timeLabel->setAlpha(0.9);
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
    return cs(cellStyle.top) + m_titleLabel->intrinsicContentSize().height() + cs(cellStyle.gap) + cs(cellStyle.ticketHeight) + cs(cellStyle.gap);
}

// The ticket is drawn left to right and mirrored as a whole; its texts are placed from the
// leading edge, so a right-to-left interface mirrors their places too.
void BVDepositRecordDetailCouponCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double side = cs(cellStyle.side);
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{width, rtl};
    m_titleLabel->setFont(appFont(cs(12)));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    place(m_titleLabel, {side, cs(cellStyle.top), title.width(), title.height()});
    const double ticketWidth = std::max(0.0, width - 2 * side);
    m_bgImageView->setFrame({side, m_titleLabel->frame().bottom() + cs(cellStyle.gap), ticketWidth, cs(cellStyle.ticketHeight)});
    const double ticketHeight = m_bgImageView->bounds().height();
    const kit::LeadingPlacer placeOnTicket{ticketWidth, rtl};
    const double nameLeading = cs(cellStyle.ticketNameLeading);
    const double idWidth = cs(cellStyle.ticketIdWidth);
    const QSizeF name = m_nameLabel->intrinsicContentSize();
    placeOnTicket(m_nameLabel, nameLeading, cs(cellStyle.ticketNameTop), std::min(name.width(), std::max(0.0, ticketWidth - nameLeading - idWidth)), name.height());
    const QSizeF id = m_idLabel->intrinsicContentSize();
    placeOnTicket(m_idLabel, ticketWidth - idWidth, cs(cellStyle.ticketIdTop), idWidth, id.height());
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double valueLeading = ticketWidth - cs(cellStyle.ticketValueFromTrailing);
    const double valueY = ticketHeight - cs(cellStyle.ticketValueBottom) - value.height();
    placeOnTicket(m_valueLabel, valueLeading, valueY, std::min(value.width(), cs(cellStyle.ticketValueFromTrailing)), value.height());
    const QSizeF unit = m_unitLabel->intrinsicContentSize();
    placeOnTicket(m_unitLabel, valueLeading + m_valueLabel->frame().width() + cs(2), valueY + value.height() - cs(2) - unit.height(), unit.width(), unit.height());
    const QSizeF time = m_timeLabel->intrinsicContentSize();
    const double timeY = ticketHeight - cs(cellStyle.ticketTimeBottom) - time.height();
    placeOnTicket(m_timeLabel, nameLeading, timeY, std::min(time.width(), ticketWidth - nameLeading), time.height());
    const double tipWidth = std::max(0.0, ticketWidth - nameLeading - cs(cellStyle.ticketTipTrailing));
    const double tipTop = m_nameLabel->frame().bottom();
    const double tipHeight = std::min(m_tipLabel->sizeThatFits({tipWidth, 1e6}).height(), std::max(0.0, timeY - tipTop));
    placeOnTicket(m_tipLabel, nameLeading, tipTop + std::max(0.0, (timeY - tipTop - tipHeight) / 2), tipWidth, tipHeight);
}

// ---- The voucher

BVDepositRecordDetailVoucherCell::BVDepositRecordDetailVoucherCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = makeThemedLabel(12, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setText(captioned("入金凭证"));
    contentView()->addSubview(m_titleLabel);
    m_showImageView = new kit::ImageView;
    m_showImageView->setUserInteractionEnabled(true);
    m_showImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_showImageView->setClipsToBounds(true);
    m_showImageView->setCornerRadius(cellStyle.voucherRadius);
    contentView()->addSubview(m_showImageView);
    addLineView();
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
    return cs(cellStyle.top) + m_titleLabel->intrinsicContentSize().height() + cs(cellStyle.gap) + cs(cellStyle.voucherHeight) + cs(cellStyle.gap);
}

void BVDepositRecordDetailVoucherCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const double side = cs(cellStyle.side);
    m_titleLabel->setFont(appFont(cs(12)));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    place(m_titleLabel, {side, cs(cellStyle.top), std::min(title.width(), std::max(0.0, width - 2 * side)), title.height()});
    m_showImageView->setFrame({side, m_titleLabel->frame().bottom() + cs(cellStyle.gap), std::max(0.0, width - 2 * side), cs(cellStyle.voucherHeight)});
    layoutLineView();
}

// ---- The order number

BVDepositRecordDetailCopyCell::BVDepositRecordDetailCopyCell(const QString& reuseIdentifier) : BVRecordDetailRowCell(reuseIdentifier) {
    m_titleLabel = BVOrderIdCopy::makeOrderIdTitleLabel();
    m_valueLabel = makeThemedLabel(12, kit::FontWeight::Regular, 1);
    QPointer<BVDepositRecordDetailCopyCell> weak(this);
    m_copyButton = BVOrderIdCopy::makeCopyButton([weak] {
        if (weak) weak->copyAction();
    });
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_copyButton}) contentView()->addSubview(view);
    addLineView();
}

void BVDepositRecordDetailCopyCell::copyAction() { BVOrderIdCopy::copy(m_valueLabel->text()); }

namespace {
// The order number keeps its width, leaving the caption its least; the copy button follows it.
double copyRowValueWidth(const kit::Label* value, double width) {
    return std::min(value->intrinsicContentSize().width(),
                    std::max(0.0, width - cs(cellStyle.side + cellStyle.gap + cellStyle.copyTrailing + cellStyle.minCaption)));
}
} // namespace

double BVDepositRecordDetailCopyCell::contentHeight(double width) const {
    const double caption = std::max(0.0, width - cs(cellStyle.side + cellStyle.gap + cellStyle.copyTrailing) - copyRowValueWidth(m_valueLabel, width));
    return m_titleLabel->sizeThatFits({caption, 1e6}).height() + cs(2 * cellStyle.top);
}

void BVDepositRecordDetailCopyCell::layoutSubviews() {
    BVRecordDetailRowCell::layoutSubviews();
    setRowFonts();
    const QRectF b = contentView()->bounds();
    const double width = b.width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const double valueWidth = copyRowValueWidth(m_valueLabel, width);
    const double caption = std::max(0.0, width - cs(cellStyle.side + cellStyle.gap + cellStyle.copyTrailing) - valueWidth);
    const double top = cs(cellStyle.top);
    place(m_titleLabel, {cs(cellStyle.side), top, caption, std::max(0.0, b.height() - 2 * top)});
    const double valueHeight = m_valueLabel->intrinsicContentSize().height();
    const double valueX = width - cs(cellStyle.copyTrailing) - valueWidth;
    place(m_valueLabel, {valueX, (b.height() - valueHeight) / 2, valueWidth, valueHeight});
    const double copy = cs(cellStyle.copySize);
    place(m_copyButton, {valueX + valueWidth + cs(cellStyle.copyGap), (b.height() - copy) / 2, copy, copy});
    layoutLineView();
}

#include "moc_BVRecordDetailCells.cpp"
