#include "positions/history/BVPSHistoryCells.h"

#include "base/display/ScreenMetrics.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/badge/BVInsetBadgeView.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "positions/history/BVPSHistoryTexts.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>

using BVOrderCardStyle::kSharedCard;
using BVOrderCardStyle::SharedCardStyle;

namespace {

// Design lengths of the history rows besides the shared ones, scaled to the screen width where used
// .
struct HistoryRowStyle {
    double titleTop = 10;
    double titleTrim = 2;        // kept clear of the trailing inset besides the badge
    double badgeCentre = 20;
    double arrowGap = 2;         // on either side of the arrow between the prices
    double arrowSide = 12;
    double resultFont = 13;      // the cancelled state and the profit
    double resultHeight = 18;
};
constexpr HistoryRowStyle kHistoryRow{};

} // namespace

BVPSHistoryBaseCell::BVPSHistoryBaseCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    BVOrderCardStyle::styleCard(this);
    m_titleLabel = BVOrderCardStyle::label(kSharedCard.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_lineView = BVOrderCardStyle::hairline();
    m_timeImageView = BVOrderCardStyle::clockIcon();
    m_effortLabel = BVOrderCardStyle::label(kSharedCard.lotsFont, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    m_leverView = new BVPositionLeverView;
    m_dateLabel = BVOrderCardStyle::label(kSharedCard.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_orderIDLabel = BVOrderCardStyle::label(kSharedCard.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_stateView, m_lineView, m_timeImageView,
                                                            m_effortLabel, m_leverView, m_dateLabel, m_orderIDLabel})
        contentView()->addSubview(view);
}

void BVPSHistoryBaseCell::configure(const BVPSPositionItemModel& model) {
    const BVPSHistoryTexts texts = historyTexts(model);
    m_titleLabel->setText(texts.title);
    m_effortLabel->setText(texts.lots);
    m_stateView->setOrderType(model.orderType);
    m_leverView->setLeverage(model.multi);
    m_dateLabel->setText(texts.date);
    m_orderIDLabel->setText(texts.orderId);
    apply(texts);
    setNeedsLayout();
}

void BVPSHistoryBaseCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double height = contentView()->bounds().height();
    const HistoryRowStyle& k = kHistoryRow;
    const SharedCardStyle& c = kSharedCard;
    const BVOrderCardStyle::Placer place(width);
    const double side = scaledToWidth(c.sideInset), text = scaledToWidth(c.textHeight);
    const double badgeWidth = m_stateView->intrinsicContentSize().width();
    const double titleRoom = std::max(0.0, width - side - scaledToWidth(k.titleTrim) - badgeWidth - scaledToWidth(c.badgeGap) - side);
    const double titleWidth = std::min(titleRoom, m_titleLabel->intrinsicContentSize().width());
    place(m_titleLabel, side, scaledToWidth(k.titleTop), titleWidth, scaledToWidth(c.titleHeight));
    place(m_stateView, side + titleWidth + scaledToWidth(c.badgeGap), scaledToWidth(k.badgeCentre) - scaledToWidth(c.badgeHeight / 2), badgeWidth, scaledToWidth(c.badgeHeight));
    const auto [lotsCenter, leverEnd] = place.lotsLine(m_lineView, m_timeImageView, m_effortLabel, m_leverView);
    const double dateCenter = height - scaledToWidth(c.footBottom) - scaledToWidth(c.textHeight / 2);
    place.fit(m_dateLabel, side, dateCenter, text);
    const double idCenter = dateCenter - scaledToWidth(c.textHeight / 2) - scaledToWidth(c.footGap) - scaledToWidth(c.textHeight / 2);
    m_idRight = width - side;
    layoutOwn(width, leverEnd, lotsCenter, idCenter);
    const double idWidth = std::min(m_orderIDLabel->intrinsicContentSize().width(), std::max(0.0, m_idRight - scaledToWidth(c.idGap) - side));
    place(m_orderIDLabel, side, idCenter - scaledToWidth(c.textHeight / 2), idWidth, text);
}

// --- cancelled ---

BVPSHistoryCell::BVPSHistoryCell(const QString& reuseIdentifier, QWidget* parent) : BVPSHistoryBaseCell(reuseIdentifier, parent) {
    m_currentLabel = BVOrderCardStyle::label(kSharedCard.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_stateLabel = new kit::Label(sys::localized(QStringLiteral("已撤销")));
    m_stateLabel->setFont(appFont(scaledToWidth(kHistoryRow.resultFont), kit::FontWeight::Medium));
    m_stateLabel->setTextColor(GlobalPicker::historyStateOrange());
    contentView()->addSubview(m_currentLabel);
    contentView()->addSubview(m_stateLabel);
}

void BVPSHistoryCell::apply(const BVPSHistoryTexts& texts) { m_currentLabel->setText(texts.pendingPrice); }

void BVPSHistoryCell::layoutOwn(double width, double, double lotsCenter, double idCenter) {
    const BVOrderCardStyle::Placer place(width);
    const double trailing = width - scaledToWidth(kSharedCard.sideInset);
    place.fitEnding(m_currentLabel, trailing, lotsCenter, scaledToWidth(kSharedCard.textHeight));
    setIdRight(place.fitEnding(m_stateLabel, trailing, idCenter, scaledToWidth(kHistoryRow.resultHeight)));
}

// --- closed ---

BVPSHistoryOverCell::BVPSHistoryOverCell(const QString& reuseIdentifier, QWidget* parent)
    : BVPSHistoryBaseCell(reuseIdentifier, parent) {
    m_couponImageView = new kit::ImageView(kit::Image::named(QStringLiteral("coupon_icon")).withTintColor(GlobalPicker::highlightOrange()));
    m_nowLabel = BVOrderCardStyle::label(kSharedCard.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_rightImageView = new kit::ImageView(kit::Image::named(QStringLiteral("position_arrow_right"))
                                              .withRenderingMode(kit::Image::RenderingMode::Template)
                                              .imageFlippedForRightToLeftLayoutDirection());
    m_rightImageView->setAlpha(Opacity::tertiaryIcon);
    m_openLabel = BVOrderCardStyle::label(kSharedCard.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_plLabel = new kit::Label;
    m_plLabel->setFont(appFont(scaledToWidth(kHistoryRow.resultFont), kit::FontWeight::Semibold));
    for (kit::View* view : std::initializer_list<kit::View*>{m_couponImageView, m_nowLabel, m_rightImageView, m_openLabel, m_plLabel})
        contentView()->addSubview(view);
    QPointer<kit::ImageView> arrow(m_rightImageView);
    kit::Theme::bind(this, QStringLiteral("historyArrow"), [arrow](int index) {
        if (arrow) arrow->setTintColor(GlobalPicker::themeTextPrimary().at(index));
    });
}

// Opening price, arrow, closing price from the leading side; the arrow points the reading way.
void BVPSHistoryOverCell::apply(const BVPSHistoryTexts& texts) {
    m_couponImageView->setHidden(!texts.showsCoupon);
    m_nowLabel->setText(texts.openPrice);
    m_openLabel->setText(texts.closePrice);
    m_plLabel->setText(texts.profit);
    m_plLabel->setTextColor(profitToneColor(texts.tone));
}

void BVPSHistoryOverCell::layoutOwn(double width, double lotsX, double lotsCenter, double idCenter) {
    const HistoryRowStyle& k = kHistoryRow;
    const SharedCardStyle& c = kSharedCard;
    const BVOrderCardStyle::Placer place(width);
    place(m_couponImageView, lotsX + scaledToWidth(c.couponGap), lotsCenter - scaledToWidth(c.couponSide / 2), scaledToWidth(c.couponSide), scaledToWidth(c.couponSide));
    const double closeX = place.fitEnding(m_openLabel, width - scaledToWidth(c.sideInset), lotsCenter, scaledToWidth(c.textHeight));
    place(m_rightImageView, closeX - scaledToWidth(k.arrowGap) - scaledToWidth(k.arrowSide), lotsCenter - scaledToWidth(k.arrowSide / 2), scaledToWidth(k.arrowSide), scaledToWidth(k.arrowSide));
    place.fitEnding(m_nowLabel, closeX - scaledToWidth(k.arrowGap) - scaledToWidth(k.arrowSide) - scaledToWidth(k.arrowGap), lotsCenter, scaledToWidth(c.textHeight));
    setIdRight(place.fitEnding(m_plLabel, width - scaledToWidth(c.sideInset), idCenter, scaledToWidth(k.resultHeight)));
}

#include "moc_BVPSHistoryCells.cpp"
