/*
 * Formats transaction records and draws each one as a card in one of three forms: without an
 * order, with an order, and with an order and a coupon. BVTransactionCells::identifier picks the
 * form, and the height, the rounded corners and the coupon row all follow from it. The constructor
 * makes every view once, configure fills and hides them for a record, and layoutSubviews measures
 * the texts and sets the frames. Lengths come from one style table in design units and are scaled
 * where they are used.
 */
#include "account/transactions/BVTransactionDetailsCells.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/button/BVOrderIdCopy.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/DecimalNumber.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of a transaction record's card, scaled to the screen's width.
struct TransactionCellStyle {
    // Also the height of a card whose order has no coupon row.
    double height = 140;          // a card, and the card without an order
    double couponHeight = 166;    // a card with a coupon's row
    double margin = 16;           // the texts from the card's sides
    double titleBand = 40;        // the title's band, above its separator
    double plainTitleTop = 10;    // the title of the card without an order
    double rowTop = 12;           // the time row under the band
    double lineGap = 8;           // between the rows of texts
    double timeBottom = 12;       // the time from the card's bottom
    double titleFont = Design::bodyFont;
    double effortFont = 13;
    double textFont = Design::captionFont;
    double plainTimeFont = 10;    // the time of the card without an order
    double valueFont = Design::bodyFont;
    double stateGap = 4;          // between the title and its buy or sell badge
    double badgeHeight = 15;      // the buy or sell badge, the leverage's
    double timeIconSide = 12;     // the clock, and the time row's height
    double effortLeading = 18;    // the time from the clock's leading edge
    double leverGap = 4;          // between the time and the leverage
    double couponIconGap = 6;     // between the leverage and the coupon's picture
    double couponIconSide = 16;
    double copyGap = 4;           // between the order number and its copy button
    double copySide = 12;
    // Equals copyGap plus copySide, 4 + 12, so the three have to change together.
    double copyRoom = 16;         // what the order number leaves for its copy button
    double copyReach = 16;        // the copy button's touch area beyond its frame
};
constexpr TransactionCellStyle kTransactionCell;
constexpr double kTransactionCardRadius = 14;  // not scaled

// Colours set this way follow the theme; the fonts are left to layoutSubviews, which scales them.
kit::Label* transactionLabel(const kit::ColorPicker& colour) {
    auto* label = new kit::Label;
    kit::themeTextColor(label, colour);
    return label;
}

// The whole text as a C-locale decimal, or none.
std::optional<DecimalNumber> transactionDecimal(const QString& text) { return DecimalNumber::parse(text); }

} // namespace

// Gives the text and, for type "1" alone, a colour by sign. For other types the colour is left
// invalid, which tells configure to use the theme's text colour.
BVTransactionAmount BVTransactionAmount::of(const BVTransactionRecordModel& record) {
    const QString digits = formattedDecimal(record.amount, 2, true);
    if (record.typeName != QLatin1String("1")) return {QStringLiteral("$") + digits, QColor()};
    const auto value = transactionDecimal(record.amount);
    // Text that is not a number counts as 0 here, so it gets no plus sign, and the next step makes
    // it grey, like a true zero.
    const int sign = value ? DecimalNumber::compare(*value, DecimalNumber()) : 0;
    const QColor color = !value || sign == 0 ? GlobalPicker::unchangedGrey()
                         : sign > 0          ? BVTradeColorManager::shared().selfUpColor()
                                             : BVTradeColorManager::shared().selfDownColor();
    // Only the plus is added here. A negative amount gets a bare "$", and any minus has to come
    // from the formatted digits.
    return {(sign > 0 ? QStringLiteral("$+") : QStringLiteral("$")) + digits, color};
}

// The name serves as the reuse identifier and as the test for the card's form, so its three values
// are compared as text elsewhere in this code and must change in all those places together.
QString BVTransactionCells::identifier(const BVTransactionRecordModel& record) {
    if (!record.order) return QStringLiteral("NullCell");
    const auto discount = transactionDecimal(record.order->discount);
    // Only a discount that reads as zero gives the plain order card: "0.00" gives "Cell" and "5"
    // gives "CouponCell", as does text that cannot be read as a number.
    return discount && discount->isZero() ? QStringLiteral("Cell") : QStringLiteral("CouponCell");
}

// Returned in design units. The layout scales its own lengths with scaledToWidth, so the height
// given to the cell needs the same scaling for the rows to fit.
double BVTransactionCells::designHeight(const BVTransactionRecordModel& record) {
    return identifier(record) == QLatin1String("CouponCell") ? kTransactionCell.couponHeight : kTransactionCell.height;
}

// The corners are fixed here from the reuse identifier and configure does not revisit them, so a
// cell must be used for records whose identifier matches its own.
BVTransactionDetailsItemCell::BVTransactionDetailsItemCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    // The cards of an order are rounded; the card without one stays square.
    if (reuseIdentifier != QLatin1String("NullCell")) {
        contentView()->setCornerRadius(kTransactionCardRadius);
        // Without clipping, child views could draw over the rounded corners.
        contentView()->setClipsToBounds(true);
    }
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    m_titleLabel = transactionLabel(GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_timeImageView = new kit::ImageView;
    // Template rendering lets the tint colour replace the picture's own colours, which the theme
    // binding below depends on.
    m_timeImageView->setImage(kit::Image::named(QStringLiteral("ps_time")).withRenderingMode(kit::Image::RenderingMode::Template));
    // The binding holds a weak pointer, so a theme change that comes after the view is gone does
    // nothing.
    QPointer<kit::ImageView> clock(m_timeImageView);
    kit::Theme::bind(m_timeImageView, QStringLiteral("transactionClock"), [clock](int index) {
        if (clock) clock->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
    m_effortLabel = transactionLabel(GlobalPicker::themeTextPrimary());
    m_leverView = new BVPositionLeverView;
    m_couponImageView = new kit::ImageView;
    m_couponImageView->setImage(kit::Image::named(QStringLiteral("coupon_icon")));
    m_orderTypeLabel = transactionLabel(GlobalPicker::themeTextTransactionDetail());
    m_couponNumberLabel = transactionLabel(GlobalPicker::themeTextTransactionDetail());
    m_couponValueLabel = new kit::Label;
    // A fixed colour, the same in each theme, unlike the labels made with transactionLabel.
    m_couponValueLabel->setTextColor(GlobalPicker::highlightOrange());
    m_orderNumberLabel = transactionLabel(GlobalPicker::themeTextTransactionDetail());
    QPointer<BVTransactionDetailsItemCell> weak(this);
    m_copyButton = BVOrderIdCopy::makeCopyButton([weak] {
        if (weak) weak->copyAction();
    });
    // The cards' copy button: the whole text colour at 0.8, its touch area grown by 16 all round.
    QPointer<kit::Button> copy(m_copyButton);
    kit::Theme::bind(m_copyButton, QStringLiteral("copyButton"), [copy](int index) {
        // The picture is tinted again for each theme index. When the image is missing, the button
        // keeps no background but still works.
        if (copy && kit::Image::exists(QStringLiteral("trade_copy")))
            copy->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withTintColor(GlobalPicker::themeTextPrimary().at(index)));
    });
    m_copyButton->setAlpha(Opacity::secondaryIcon);
    // Negative insets enlarge the area: a side of 12 with 16 added at both ends gives 44 design
    // units.
    m_copyButton->setHitAreaInsets({-scaledToWidth(kTransactionCell.copyReach), -scaledToWidth(kTransactionCell.copyReach), -scaledToWidth(kTransactionCell.copyReach), -scaledToWidth(kTransactionCell.copyReach)});
    m_timeLabel = transactionLabel(GlobalPicker::themeTextTransactionTime());
    m_valueLabel = transactionLabel(GlobalPicker::themeTextPrimary());
    m_allLabel = transactionLabel(GlobalPicker::themeTextPrimary());
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeRowSeparator());
    // All views are added whatever the card's form; configure decides which of them show.
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_stateView, m_timeImageView, m_effortLabel, m_leverView, m_couponImageView,
                                                          m_orderTypeLabel, m_couponNumberLabel, m_couponValueLabel, m_orderNumberLabel, m_copyButton,
                                                          m_timeLabel, m_valueLabel, m_allLabel, m_lineView})
        contentView()->addSubview(v);
}

void BVTransactionDetailsItemCell::copyAction() { BVOrderIdCopy::copy(m_copyValue); }

// Cells are reused, so everything that depends on the record is set again or hidden here. Text
// left over in a hidden label does no harm, because the same flags that hide it also steer the
// layout.
void BVTransactionDetailsItemCell::configure(const BVTransactionRecordModel& model) {
    m_hasOrder = model.order.has_value();
    // True only together with m_hasOrder, since a record without an order is "NullCell" before its
    // discount is looked at.
    m_withCoupon = BVTransactionCells::identifier(model) == QLatin1String("CouponCell");
    // The bare number is kept apart because the label's text also carries a localized prefix that
    // should not be copied.
    m_copyValue = model.ordersn;
    // The same type "1" that BVTransactionAmount::of colours by sign is named as profit and loss;
    // the other types are named as margin.
    const QString kind = sys::localized(model.typeName == QLatin1String("1") ? QStringLiteral("盈亏") : QStringLiteral("保证金"));
    m_orderTypeLabel->setText(sys::localized(QStringLiteral("类型")) + QStringLiteral(": ") + kind);
    m_orderNumberLabel->setText(sys::localized(QStringLiteral("订单ID")) + QStringLiteral(": ") + model.ordersn);
    m_timeLabel->setText(timestampDateTimeText(model.updatetime));
    const BVTransactionAmount amount = BVTransactionAmount::of(model);
    m_valueLabel->setText(amount.text);
    if (amount.color.isValid()) m_valueLabel->setTextColor(amount.color);
    else kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
    if (m_hasOrder) {
        const BVOrderModel& order = *model.order;
        m_titleLabel->setText(order.futureName);
        m_stateView->setOrderType(order.ordertype);
        m_effortLabel->setText(localizedDecimalText(order.nums) + order.tradeUnit);
        m_leverView->setLeverage(order.multi);
        // Filled for every order, also without a coupon; the hiding below keeps it off the plain
        // card.
        m_couponNumberLabel->setText(sys::localized(QStringLiteral("抵金券ID")) + QStringLiteral(": ") + order.fromCouponId);
        m_couponValueLabel->setText(QStringLiteral("$") + formattedDecimal(order.discount, 2, true));
    } else {
        m_titleLabel->setText(model.description);
        m_allLabel->setText(sys::localized(QStringLiteral("净值")) + QStringLiteral(": $") + formattedDecimal(model.afterAmount, 2, true));
    }
    for (kit::View* v : std::initializer_list<kit::View*>{m_stateView, m_timeImageView, m_effortLabel, m_leverView}) v->setHidden(!m_hasOrder);
    for (kit::View* v : std::initializer_list<kit::View*>{m_couponImageView, m_couponNumberLabel, m_couponValueLabel}) v->setHidden(!m_withCoupon);
    m_allLabel->setHidden(m_hasOrder);
    // The frames depend on the new texts, and a reused cell may keep its size, so a layout has to
    // be asked for.
    setNeedsLayout();
}

// Sets the fonts first, because the intrinsic sizes measured afterwards depend on them. The card
// without an order is laid out in its own branch and returns early; the other two forms share the
// rest and differ by the coupon row.
void BVTransactionDetailsItemCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double height = contentView()->bounds().height();
    const bool rtl = isInterfaceRightToLeft();
    // Horizontal positions below count from the leading edge; the placer is given the width and
    // the direction so that it can mirror them for right-to-left.
    const kit::LeadingPlacer place{width, rtl};
    const auto size = [](kit::View* v) { return v->intrinsicContentSize(); };
    m_titleLabel->setFont(appFont(scaledToWidth(kTransactionCell.titleFont), kit::FontWeight::Medium));
    m_effortLabel->setFont(appFont(scaledToWidth(kTransactionCell.effortFont)));
    for (kit::Label* l : {m_orderTypeLabel, m_couponNumberLabel, m_orderNumberLabel, m_timeLabel, m_allLabel}) l->setFont(appFont(scaledToWidth(kTransactionCell.textFont)));
    // Has to follow the loop above, which gives the time label the ordinary text size.
    if (!m_hasOrder) m_timeLabel->setFont(appFont(scaledToWidth(kTransactionCell.plainTimeFont)));
    m_valueLabel->setFont(appFont(scaledToWidth(kTransactionCell.valueFont), kit::FontWeight::Medium));
    m_couponValueLabel->setFont(appFont(scaledToWidth(kTransactionCell.valueFont), kit::FontWeight::Medium));
    const double margin = scaledToWidth(kTransactionCell.margin);
    const QSizeF value = size(m_valueLabel);
    if (!m_hasOrder) {
        const QSizeF title = size(m_titleLabel);
        place(m_titleLabel, margin, scaledToWidth(kTransactionCell.plainTitleTop), std::max(0.0, width - 2 * margin), title.height());
        const double typeTop = scaledToWidth(kTransactionCell.plainTitleTop) + title.height() + scaledToWidth(kTransactionCell.lineGap);
        const QSizeF type = size(m_orderTypeLabel);
        // Three margins are taken off: one at each side and one between the texts. With a width of
        // 343, margins of 16 and a value 60 wide, the type gets 235 and ends at 251, and the value
        // starts at 267.
        place(m_orderTypeLabel, margin, typeTop, std::max(0.0, width - 3 * margin - value.width()), type.height());
        // Centred on the type's line, as the two fonts differ in height.
        place(m_valueLabel, width - margin - value.width(), typeTop + (type.height() - value.height()) / 2, value.width(), value.height());
        const double numberTop = typeTop + type.height() + scaledToWidth(kTransactionCell.lineGap);
        const QSizeF number = size(m_orderNumberLabel);
        const QSizeF all = size(m_allLabel);
        // The number gives way first when space is short, so the copy button and the net value
        // stay whole. With a width of 343 and a net value 80 wide, the limit is 343 - 48 - 80 - 16
        // = 199; the button then ends at 231 and the net value starts at 247.
        const double numberWidth = std::max(0.0, std::min(number.width(), width - 3 * margin - all.width() - scaledToWidth(kTransactionCell.copyRoom)));
        place(m_orderNumberLabel, margin, numberTop, numberWidth, number.height());
        place(m_copyButton, margin + numberWidth + scaledToWidth(kTransactionCell.copyGap), numberTop + (number.height() - scaledToWidth(kTransactionCell.copySide)) / 2, scaledToWidth(kTransactionCell.copySide), scaledToWidth(kTransactionCell.copySide));
        place(m_allLabel, width - margin - all.width(), numberTop + (number.height() - all.height()) / 2, all.width(), all.height());
        const QSizeF time = size(m_timeLabel);
        place(m_timeLabel, margin, height - scaledToWidth(kTransactionCell.timeBottom) - time.height(), std::max(0.0, width - 2 * margin), time.height());
        // On this form the line closes the card at its bottom edge; on the order cards the same
        // view separates the title band.
        place(m_lineView, margin, height - hairlineWidth(), std::max(0.0, width - 2 * margin), hairlineWidth());
        return;
    }
    const double band = scaledToWidth(kTransactionCell.titleBand);
    const QSizeF state = size(m_stateView);
    const QSizeF titleSize = size(m_titleLabel);
    // A long title is narrowed so that the badge keeps its place inside the margin. With a width
    // of 343 and a badge 30 wide, the title gets at most 277, and the badge runs from 297 to 327,
    // one margin from the edge.
    const double titleWidth = std::max(0.0, std::min(titleSize.width(), width - 2 * margin - scaledToWidth(kTransactionCell.stateGap) - state.width()));
    place(m_titleLabel, margin, (band - titleSize.height()) / 2, titleWidth, titleSize.height());
    place(m_stateView, margin + titleWidth + scaledToWidth(kTransactionCell.stateGap), (band - scaledToWidth(kTransactionCell.badgeHeight)) / 2, state.width(), scaledToWidth(kTransactionCell.badgeHeight));
    place(m_lineView, margin, band, std::max(0.0, width - 2 * margin), hairlineWidth());
    // The top of the clock's row, 40 + 12 = 52 in design units; the items of that row are centred
    // on the clock's height of 12.
    const double rowTop = band + scaledToWidth(kTransactionCell.rowTop);
    place(m_timeImageView, margin, rowTop, scaledToWidth(kTransactionCell.timeIconSide), scaledToWidth(kTransactionCell.timeIconSide));
    const QSizeF effort = size(m_effortLabel);
    // The leading distance of 18 covers the clock's 12 and a gap of 6.
    place(m_effortLabel, margin + scaledToWidth(kTransactionCell.effortLeading), rowTop + (scaledToWidth(kTransactionCell.timeIconSide) - effort.height()) / 2, effort.width(), effort.height());
    const QSizeF lever = size(m_leverView);
    // Runs on from the measured width of the text before it, so the leverage and the coupon's
    // picture move along with a longer text.
    const double leverX = margin + scaledToWidth(kTransactionCell.effortLeading) + effort.width() + scaledToWidth(kTransactionCell.leverGap);
    place(m_leverView, leverX, rowTop + (scaledToWidth(kTransactionCell.timeIconSide) - scaledToWidth(kTransactionCell.badgeHeight)) / 2, lever.width(), scaledToWidth(kTransactionCell.badgeHeight));
    // The picture is taller than the row, so the offset is negative: (12 - 16) / 2 = -2, which
    // lets it stand out by 2 above and below. It is placed on every order card but hidden without
    // a coupon.
    place(m_couponImageView, leverX + lever.width() + scaledToWidth(kTransactionCell.couponIconGap), rowTop + (scaledToWidth(kTransactionCell.timeIconSide) - scaledToWidth(kTransactionCell.couponIconSide)) / 2, scaledToWidth(kTransactionCell.couponIconSide), scaledToWidth(kTransactionCell.couponIconSide));
    place(m_valueLabel, width - margin - value.width(), rowTop + (scaledToWidth(kTransactionCell.timeIconSide) - value.height()) / 2, value.width(), value.height());
    const QSizeF type = size(m_orderTypeLabel);
    const double typeTop = rowTop + scaledToWidth(kTransactionCell.timeIconSide) + scaledToWidth(kTransactionCell.lineGap);
    place(m_orderTypeLabel, margin, typeTop, std::max(0.0, width - 2 * margin), type.height());
    // Not const, because the coupon row takes this position when there is one and pushes the order
    // number down.
    double numberTop = typeTop + type.height() + scaledToWidth(kTransactionCell.lineGap);
    if (m_withCoupon) {
        const QSizeF coupon = size(m_couponNumberLabel);
        const QSizeF couponValue = size(m_couponValueLabel);
        place(m_couponNumberLabel, margin, numberTop, std::max(0.0, width - 3 * margin - couponValue.width()), coupon.height());
        place(m_couponValueLabel, width - margin - couponValue.width(), numberTop + (coupon.height() - couponValue.height()) / 2, couponValue.width(),
              couponValue.height());
        // A coupon text 14 high moves the order number down by 14 + 8 = 22 design units; the
        // coupon card's greater height makes room for this.
        numberTop += coupon.height() + scaledToWidth(kTransactionCell.lineGap);
    }
    const QSizeF number = size(m_orderNumberLabel);
    // Two margins are enough here, as no value shares this line. With a width of 343 the number
    // gets at most 295, and the copy button runs from 315 to 327.
    const double numberWidth = std::max(0.0, std::min(number.width(), width - 2 * margin - scaledToWidth(kTransactionCell.copyRoom)));
    place(m_orderNumberLabel, margin, numberTop, numberWidth, number.height());
    place(m_copyButton, margin + numberWidth + scaledToWidth(kTransactionCell.copyGap), numberTop + (number.height() - scaledToWidth(kTransactionCell.copySide)) / 2, scaledToWidth(kTransactionCell.copySide), scaledToWidth(kTransactionCell.copySide));
    const QSizeF time = size(m_timeLabel);
    // Measured from the card's bottom and not from the rows above, so the time stays 12 design
    // units from the edge on both heights of card.
    place(m_timeLabel, margin, height - scaledToWidth(kTransactionCell.timeBottom) - time.height(), std::max(0.0, width - 2 * margin), time.height());
}

#include "moc_BVTransactionDetailsCells.cpp"
