#include "positions/history/BVPSHistoryCells.h"

#include "base/text/AppFont.h"
#include "base/badge/BVInsetBadgeView.h"
#include "foundation/GlobalPicker.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/records/BVPSPositionItemModel.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "positions/history/BVPSHistoryTexts.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "sys/Localization.h"

#include <QPointer>
#include <algorithm>

using BVOrderCardStyle::cs;

namespace {

// Design lengths of the history rows, scaled to the screen width where used (with cs()).
struct HistoryRowStyle {
    double titleFont = 14;
    double lotsFont = 13;
    double textFont = 12;        // the date, the order number and the prices
    double resultFont = 13;      // the cancelled state and the profit
    double sideInset = 16;
    // First line: name and badge
    double titleTop = 10;
    double titleHeight = 20;
    double titleTrim = 2;        // kept clear of the trailing inset besides the badge
    double badgeGap = 4;         // between the name and its badge; between the lots and the leverage
    double badgeCentre = 20;
    double badgeHeight = 15;
    double lineTop = 40;
    // Lots line
    double lotsTop = 12;         // the clock under the line
    double clockSide = 12;
    double lotsLeading = 34;
    double lotsHeight = 18;
    double couponGap = 6;
    double couponSide = 16;
    double arrowGap = 2;         // on either side of the arrow between the prices
    double arrowSide = 12;
    double textHeight = 17;      // a line of the small texts
    double resultHeight = 18;
    // Foot: order number and date
    double footBottom = 13;      // under the date
    double footGap = 8;          // between the order number's line and the date's
    double idGap = 8;            // between the order number and what ends its line
};
constexpr HistoryRowStyle kHistoryRow{};

} // namespace

BVPSHistoryBaseCell::BVPSHistoryBaseCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    BVOrderCardStyle::styleCard(this);
    m_titleLabel = BVOrderCardStyle::label(kHistoryRow.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_lineView = BVOrderCardStyle::hairline();
    m_timeImageView = BVOrderCardStyle::clockIcon();
    m_effortLabel = BVOrderCardStyle::label(kHistoryRow.lotsFont, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    m_leverView = new BVPositionLeverView;
    m_dateLabel = BVOrderCardStyle::label(kHistoryRow.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_orderIDLabel = BVOrderCardStyle::label(kHistoryRow.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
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
    const BVOrderCardStyle::Placer place(width);
    const double side = cs(k.sideInset), text = cs(k.textHeight);
    const double badgeWidth = m_stateView->intrinsicContentSize().width();
    const double titleRoom = std::max(0.0, width - side - cs(k.titleTrim) - badgeWidth - cs(k.badgeGap) - side);
    const double titleWidth = std::min(titleRoom, m_titleLabel->intrinsicContentSize().width());
    place(m_titleLabel, side, cs(k.titleTop), titleWidth, cs(k.titleHeight));
    place(m_stateView, side + titleWidth + cs(k.badgeGap), cs(k.badgeCentre) - cs(k.badgeHeight / 2), badgeWidth, cs(k.badgeHeight));
    place(m_lineView, side, cs(k.lineTop), std::max(0.0, width - cs(2 * k.sideInset)), BVOrderCardStyle::hairlineWidth());
    const double lotsCenter = cs(k.lineTop) + cs(k.lotsTop) + cs(k.clockSide / 2);
    place(m_timeImageView, side, lotsCenter - cs(k.clockSide / 2), cs(k.clockSide), cs(k.clockSide));
    const double effortWidth = place.fit(m_effortLabel, cs(k.lotsLeading), lotsCenter, cs(k.lotsHeight));
    const double leverX = cs(k.lotsLeading) + effortWidth + cs(k.badgeGap);
    const double leverWidth = place.fit(m_leverView, leverX, lotsCenter, cs(k.badgeHeight));
    const double dateCenter = height - cs(k.footBottom) - cs(k.textHeight / 2);
    place.fit(m_dateLabel, side, dateCenter, text);
    const double idCenter = dateCenter - cs(k.textHeight / 2) - cs(k.footGap) - cs(k.textHeight / 2);
    m_idRight = width - side;
    layoutOwn(width, leverX + leverWidth, lotsCenter, idCenter);
    const double idWidth = std::min(m_orderIDLabel->intrinsicContentSize().width(), std::max(0.0, m_idRight - cs(k.idGap) - side));
    place(m_orderIDLabel, side, idCenter - cs(k.textHeight / 2), idWidth, text);
}

// --- cancelled ---

BVPSHistoryCell::BVPSHistoryCell(const QString& reuseIdentifier, QWidget* parent) : BVPSHistoryBaseCell(reuseIdentifier, parent) {
    m_currentLabel = BVOrderCardStyle::label(kHistoryRow.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_stateLabel = new kit::Label(sys::localized(QStringLiteral("已撤销")));
    m_stateLabel->setFont(appFont(cs(kHistoryRow.resultFont), kit::FontWeight::Medium));
    m_stateLabel->setTextColor(GlobalPicker::historyStateOrange());
    contentView()->addSubview(m_currentLabel);
    contentView()->addSubview(m_stateLabel);
}

void BVPSHistoryCell::apply(const BVPSHistoryTexts& texts) { m_currentLabel->setText(texts.pendingPrice); }

void BVPSHistoryCell::layoutOwn(double width, double, double lotsCenter, double idCenter) {
    const BVOrderCardStyle::Placer place(width);
    const double trailing = width - cs(kHistoryRow.sideInset);
    place.fitEnding(m_currentLabel, trailing, lotsCenter, cs(kHistoryRow.textHeight));
    setIdRight(place.fitEnding(m_stateLabel, trailing, idCenter, cs(kHistoryRow.resultHeight)));
}

// --- closed ---

BVPSHistoryOverCell::BVPSHistoryOverCell(const QString& reuseIdentifier, QWidget* parent)
    : BVPSHistoryBaseCell(reuseIdentifier, parent) {
    m_couponImageView = new kit::ImageView(kit::Image::named(QStringLiteral("coupon_icon")).withTintColor(GlobalPicker::highlightOrange()));
    m_nowLabel = BVOrderCardStyle::label(kHistoryRow.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_rightImageView = new kit::ImageView(kit::Image::named(QStringLiteral("position_arrow_right"))
                                              .withRenderingMode(kit::Image::RenderingMode::Template)
                                              .imageFlippedForRightToLeftLayoutDirection());
    m_rightImageView->setAlpha(0.6);
    m_openLabel = BVOrderCardStyle::label(kHistoryRow.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_plLabel = new kit::Label;
    m_plLabel->setFont(appFont(cs(kHistoryRow.resultFont), kit::FontWeight::Semibold));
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
    const BVOrderCardStyle::Placer place(width);
    place(m_couponImageView, lotsX + cs(k.couponGap), lotsCenter - cs(k.couponSide / 2), cs(k.couponSide), cs(k.couponSide));
    const double closeX = place.fitEnding(m_openLabel, width - cs(k.sideInset), lotsCenter, cs(k.textHeight));
    place(m_rightImageView, closeX - cs(k.arrowGap) - cs(k.arrowSide), lotsCenter - cs(k.arrowSide / 2), cs(k.arrowSide), cs(k.arrowSide));
    place.fitEnding(m_nowLabel, closeX - cs(k.arrowGap) - cs(k.arrowSide) - cs(k.arrowGap), lotsCenter, cs(k.textHeight));
    setIdRight(place.fitEnding(m_plLabel, width - cs(k.sideInset), idCenter, cs(k.resultHeight)));
}

#include "moc_BVPSHistoryCells.cpp"
