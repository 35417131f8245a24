/*
 * Shows one open order of a position card: side dot, lots, leverage and prices on the first line,
 * number and date below, profit and close button at the trailing side. configureOrder() has the
 * text cache turn the model into ready texts, apply() puts them into the labels and requests
 * layout, and layoutSubviews() measures the labels and places everything from the leading or
 * trailing edge. A tap on the close button goes out through onClose, and theme changes swap the
 * images that depend on the theme.
 */
#include "positions/list/BVPSOrderRowView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "positions/list/BVPSOrderTextCache.h"
#include "positions/list/BVPSPositionTexts.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>

namespace {

// Design lengths of an order's row, scaled to the screen width where used. The row's first line
// centres on the side dot, whose top the owner gives.
struct OrderRowStyle {
    double lotsFont = 13;
    double textFont = Design::captionFont; // the number, date, prices and profit
    double leverageFont = 10;
    double newFont = 8;
    double lineHeight = 18;         // the first line and the profit
    double detailLineHeight = 17;   // the number and the date
    double textLeading = 32;
    double dotLeading = 19;
    double dotSide = 6;
    double leverageGap = 4;         // after the lots
    double leverageWidth = 30;
    double leverageHeight = 15;
    // Counted from the tag's leading edge, so 6 remain between the 30-wide tag and the coupon.
    double couponOffset = 36;       // from the leverage tag's leading edge
    double couponSide = 16;
    double numberTop = 6;           // under the first line
    double numberWidthCut = 150;    // the row's width less this is the number's width
    double dateTop = 4;             // under the number
    double newGap = 6;              // after the date
    double newTop = 1.5;            // below the date's top
    double newWidth = 28;
    double newHeight = 14;
    // Half of newHeight, which rounds the tag's ends fully except at the square corner.
    double newCorner = 7;           // all but the bottom-leading corner
    double priceTrailing = 16;
    double arrowGap = 2;            // either side of the price arrow
    double arrowSide = 12;
    double closeTrailing = 20;
    double closeSide = 18;
    double closeCentre = 40;        // from the row's top
    double profitGap = 10;          // before the close button
    // The close button's touch area beyond it: top, leading, bottom, trailing
    double closeReachTop = 26;
    // Around the 18-point button these reaches make a touch area 70 wide (36 + 18 + 16) and 70
    // high (26 + 18 + 26). The trailing 16 stays within closeTrailing, so the area ends 4 before
    // the row's edge.
    double closeReachLeading = 36;
    double closeReachBottom = 26;
    double closeReachTrailing = 16;
};
constexpr OrderRowStyle kOrderRow{};

// Unscaled: the leverage tag's corners.
constexpr double kLeverageCorner = 3;

kit::Label* orderRowLabel(double size, kit::FontWeight weight, const kit::ColorPicker& colour) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, colour);
    return label;
}

double labelWidth(kit::Label* label) { return label->intrinsicContentSize().width(); }

} // namespace

// `dotTop` is an unscaled design length; layoutSubviews() scales it, so callers must not scale it
// first.
BVPSOrderRowView::BVPSOrderRowView(double dotTop, QWidget* parent)
    : kit::View(parent), m_dotTop(dotTop), m_texts(std::make_unique<BVPSOrderTextCache>()) {
    setBackgroundColor(Qt::transparent);
    const QColor blue = GlobalPicker::themeBlueColor();

    m_dotView = new kit::View;
    m_dotView->setCornerRadius(scaledToWidth(kOrderRow.dotSide / 2));
    m_dotView->setClipsToBounds(true);
    m_effortLabel = orderRowLabel(kOrderRow.lotsFont, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    m_leverLabel = new kit::Label;
    m_leverLabel->setFont(appFont(scaledToWidth(kOrderRow.leverageFont)));
    m_leverLabel->setTextAlignment(kit::TextAlignment::Center);
    m_leverLabel->setTextColor(blue);
    m_leverLabel->setBackgroundColor(GlobalPicker::positionsLeverageFill());
    m_leverLabel->setCornerRadius(kLeverageCorner);
    m_leverLabel->setClipsToBounds(true);
    m_couponImageView = new kit::ImageView(kit::Image::named(QStringLiteral("coupon_icon")).withTintColor(GlobalPicker::highlightOrange()));
    m_overnightFeeLabel = orderRowLabel(kOrderRow.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_dateLabel = orderRowLabel(kOrderRow.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_newLabel = new kit::Label(QStringLiteral("NEW"));
    m_newLabel->setFont(appFont(scaledToWidth(kOrderRow.newFont), kit::FontWeight::Semibold));
    m_newLabel->setTextAlignment(kit::TextAlignment::Center);
    m_newLabel->setTextColor(GlobalPicker::textOnAccent());
    m_newLabel->setBackgroundColor(blue);
    m_newLabel->setCornerRadius(scaledToWidth(kOrderRow.newCorner));
    // The bottom-left corner stays square; the mask names physical corners and is set once here.
    m_newLabel->setMaskedCorners(kit::TopLeftCorner | kit::TopRightCorner | kit::BottomRightCorner);
    m_newLabel->setClipsToBounds(true);
    m_nowLabel = orderRowLabel(kOrderRow.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    // Open price -> current price: the arrow points along the reading direction.
    m_rightImageView = new kit::ImageView(kit::Image::named(QStringLiteral("position_arrow_right"))
                                              .withRenderingMode(kit::Image::RenderingMode::Template)
                                              .imageFlippedForRightToLeftLayoutDirection());
    m_rightImageView->setAlpha(Opacity::tertiaryIcon);
    m_openLabel = orderRowLabel(kOrderRow.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_closeButton = new kit::Button;
    // The wide side is the leading one, mirrored for a right-to-left language like the row.
    setHitAreaInsets(m_closeButton, {scaledToWidth(kOrderRow.closeReachTop), scaledToWidth(kOrderRow.closeReachLeading),
                                     scaledToWidth(kOrderRow.closeReachBottom), scaledToWidth(kOrderRow.closeReachTrailing)});
    m_profitLossLabel = new kit::Label;
    m_profitLossLabel->setFont(appFont(scaledToWidth(kOrderRow.textFont), kit::FontWeight::Medium));

    // The list's type is spelled out because the views have different classes and a bare braced
    // list could not deduce one. Later views are added above earlier ones.
    for (kit::View* view : std::initializer_list<kit::View*>{m_dotView, m_effortLabel, m_leverLabel, m_couponImageView,
                                                            m_overnightFeeLabel, m_dateLabel, m_newLabel, m_nowLabel,
                                                            m_rightImageView, m_openLabel, m_closeButton, m_profitLossLabel})
        addSubview(view);

    // Both callbacks below hold the row weakly, so one that runs after the row is gone does
    // nothing instead of touching freed members.
    QPointer<BVPSOrderRowView> weak(this);
    // Bound after the arrow and the button are created, since the callback uses both without a
    // null check. Index 0 selects the night image, any other index the plain one.
    kit::Theme::bind(this, QStringLiteral("orderRow"), [weak](int index) {
        if (!weak) return;
        weak->m_rightImageView->setTintColor(GlobalPicker::themeTextPrimary().at(index));
        weak->m_closeButton->setBackgroundImage(
            kit::Image::named(index == 0 ? QStringLiteral("clearpass_night") : QStringLiteral("clearpass")));
    });
    // onClose is looked up at the moment of the tap, so the owner can set or replace it after
    // construction; while it is unset a tap does nothing.
    m_closeButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak && weak->onClose) weak->onClose();
    }).disposed(objectDisposeBag(this));
}

// Defined here, where BVPSOrderTextCache is a complete type, as deleting the owned cache requires.
BVPSOrderRowView::~BVPSOrderRowView() = default;

// The row keeps its own cache, so the texts of one order are not shared with other rows through
// it.
void BVPSOrderRowView::configureOrder(const BVPSPositionItemModel& item) { apply(m_texts->texts(item)); }

void BVPSOrderRowView::apply(const BVPSOrderTexts& texts) {
    m_newLabel->setHidden(!texts.showsNew);
    BVTradeColorManager& colors = BVTradeColorManager::shared();
    // The colours of a buy and a sell are asked for on every call, so a row that is configured
    // again takes up the current up and down colours.
    m_dotView->setBackgroundColor(texts.buy ? colors.selfUpColor() : colors.selfDownColor());
    m_effortLabel->setText(texts.lots);
    m_leverLabel->setText(texts.leverage);
    m_couponImageView->setHidden(!texts.showsCoupon);
    // Despite its name this label carries the order id, on the line below the lots.
    m_overnightFeeLabel->setText(texts.orderId);
    m_dateLabel->setText(texts.date);
    m_openLabel->setText(texts.openPrice);
    m_profitLossLabel->setText(texts.profit);
    m_profitLossLabel->setTextColor(profitToneColor(texts.tone));
    m_nowLabel->setText(texts.nowPrice);
    // Most frames depend on how wide the new texts are, so they have to be placed again even if
    // the row's size is unchanged.
    setNeedsLayout();
}

// Frames in design points, mirrored for a right-to-left language.
void BVPSOrderRowView::layoutSubviews() {
    const double width = bounds().width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const OrderRowStyle& st = kOrderRow;
    const double lineHeight = scaledToWidth(st.lineHeight);
    const double dotY = scaledToWidth(m_dotTop);
    const double dotCentre = dotY + scaledToWidth(st.dotSide / 2);
    // The line is centred on the dot rather than started at its top. With a dot top of 20 at scale
    // 1 the centre is 23 and the 18-high line starts at 14.
    const double lineTop = dotCentre - lineHeight / 2;
    place(m_dotView, scaledToWidth(st.dotLeading), dotY, scaledToWidth(st.dotSide), scaledToWidth(st.dotSide));
    const double effortWidth = labelWidth(m_effortLabel);
    place(m_effortLabel, scaledToWidth(st.textLeading), lineTop, effortWidth, lineHeight);
    // The tag follows the measured lots text, and the coupon is placed from the tag, so both shift
    // when the lots get longer.
    const double leverX = scaledToWidth(st.textLeading) + effortWidth + scaledToWidth(st.leverageGap);
    place(m_leverLabel, leverX, dotCentre - scaledToWidth(st.leverageHeight / 2), scaledToWidth(st.leverageWidth), scaledToWidth(st.leverageHeight));
    place(m_couponImageView, leverX + scaledToWidth(st.couponOffset), dotCentre - scaledToWidth(st.couponSide / 2), scaledToWidth(st.couponSide), scaledToWidth(st.couponSide));
    // The detail lines stack from the first line: with its top at 14, the number starts at 14 + 18
    // + 6 = 38 and the date at 38 + 17 + 4 = 59.
    const double idTop = lineTop + lineHeight + scaledToWidth(st.numberTop);
    // The number gets a fixed share of the row, 225 of 375 at scale 1, and not its measured width.
    // The lower bound of 0 keeps the width from going negative in a row narrower than the cut.
    place(m_overnightFeeLabel, scaledToWidth(st.textLeading), idTop, std::max(0.0, width - scaledToWidth(st.numberWidthCut)), scaledToWidth(st.detailLineHeight));
    const double dateTop = idTop + scaledToWidth(st.detailLineHeight) + scaledToWidth(st.dateTop);
    const double dateWidth = labelWidth(m_dateLabel);
    place(m_dateLabel, scaledToWidth(st.textLeading), dateTop, dateWidth, scaledToWidth(st.detailLineHeight));
    place(m_newLabel, scaledToWidth(st.textLeading) + dateWidth + scaledToWidth(st.newGap), dateTop + scaledToWidth(st.newTop), scaledToWidth(st.newWidth), scaledToWidth(st.newHeight));

    const double nowWidth = labelWidth(m_nowLabel);
    // The prices are placed backwards from the trailing edge, as each start depends on the width
    // of what follows it. At scale 1, in a row 375 wide with a current price 50 wide, that price
    // starts at 309, the arrow at 295, and the open price ends at 293.
    const double nowX = width - scaledToWidth(st.priceTrailing) - nowWidth;
    place(m_nowLabel, nowX, lineTop, nowWidth, lineHeight);
    const double arrowX = nowX - scaledToWidth(st.arrowGap) - scaledToWidth(st.arrowSide);
    place(m_rightImageView, arrowX, dotCentre - scaledToWidth(st.arrowSide / 2), scaledToWidth(st.arrowSide), scaledToWidth(st.arrowSide));
    const double openWidth = labelWidth(m_openLabel);
    place(m_openLabel, arrowX - scaledToWidth(st.arrowGap) - openWidth, lineTop, openWidth, lineHeight);

    const double closeX = width - scaledToWidth(st.closeTrailing) - scaledToWidth(st.closeSide);
    // Measured from the row's top and not from the dot, so the button and profit stay put when the
    // owner passes another dot top. At scale 1 the button runs from 31 to 49.
    const double closeY = scaledToWidth(st.closeCentre) - scaledToWidth(st.closeSide / 2);
    place(m_closeButton, closeX, closeY, scaledToWidth(st.closeSide), scaledToWidth(st.closeSide));
    const double profitWidth = labelWidth(m_profitLossLabel);
    // The profit ends 10 before the button and grows towards the leading side. It shares the
    // button's top and its height of 18, which puts both on one centre line.
    place(m_profitLossLabel, closeX - scaledToWidth(st.profitGap) - profitWidth, closeY, profitWidth, scaledToWidth(st.lineHeight));
}

#include "moc_BVPSOrderRowView.cpp"
