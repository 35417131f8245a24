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

BVPSHistoryBaseCell::BVPSHistoryBaseCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    BVOrderCardStyle::styleCard(this);
    m_titleLabel = BVOrderCardStyle::label(14, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_lineView = BVOrderCardStyle::hairline();
    m_timeImageView = BVOrderCardStyle::clockIcon();
    m_effortLabel = BVOrderCardStyle::label(13, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    m_leverView = new BVPositionLeverView;
    m_dateLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_orderIDLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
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
    const BVOrderCardStyle::Placer place(width);
    const double badgeWidth = m_stateView->intrinsicContentSize().width();
    const double titleRoom = std::max(0.0, width - cs(16) - cs(2) - badgeWidth - cs(4) - cs(16));
    const double titleWidth = std::min(titleRoom, m_titleLabel->intrinsicContentSize().width());
    place(m_titleLabel, cs(16), cs(10), titleWidth, cs(20));
    place(m_stateView, cs(16) + titleWidth + cs(4), cs(20) - cs(7.5), badgeWidth, cs(15));
    place(m_lineView, cs(16), cs(40), std::max(0.0, width - cs(32)), BVOrderCardStyle::hairlineWidth());
    const double lotsCenter = cs(40) + cs(12) + cs(6);
    place(m_timeImageView, cs(16), lotsCenter - cs(6), cs(12), cs(12));
    const double effortWidth = place.fit(m_effortLabel, cs(34), lotsCenter, cs(18));
    const double leverX = cs(34) + effortWidth + cs(4);
    const double leverWidth = place.fit(m_leverView, leverX, lotsCenter, cs(15));
    const double dateCenter = height - cs(13) - cs(8.5);
    place.fit(m_dateLabel, cs(16), dateCenter, cs(17));
    const double idCenter = dateCenter - cs(8.5) - cs(8) - cs(8.5);
    m_idRight = width - cs(16);
    layoutOwn(width, leverX + leverWidth, lotsCenter, idCenter);
    const double idWidth = std::min(m_orderIDLabel->intrinsicContentSize().width(), std::max(0.0, m_idRight - cs(8) - cs(16)));
    place(m_orderIDLabel, cs(16), idCenter - cs(8.5), idWidth, cs(17));
}

// --- cancelled ---

BVPSHistoryCell::BVPSHistoryCell(const QString& reuseIdentifier, QWidget* parent) : BVPSHistoryBaseCell(reuseIdentifier, parent) {
    m_currentLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_stateLabel = new kit::Label(sys::localized(QStringLiteral("已撤销")));
    m_stateLabel->setFont(appFont(cs(13), kit::FontWeight::Medium));
    m_stateLabel->setTextColor(GlobalPicker::historyStateOrange());
    contentView()->addSubview(m_currentLabel);
    contentView()->addSubview(m_stateLabel);
}

void BVPSHistoryCell::apply(const BVPSHistoryTexts& texts) { m_currentLabel->setText(texts.pendingPrice); }

void BVPSHistoryCell::layoutOwn(double width, double, double lotsCenter, double idCenter) {
    const BVOrderCardStyle::Placer place(width);
    place.fitEnding(m_currentLabel, width - cs(16), lotsCenter, cs(17));
    setIdRight(place.fitEnding(m_stateLabel, width - cs(16), idCenter, cs(18)));
}

// --- closed ---

BVPSHistoryOverCell::BVPSHistoryOverCell(const QString& reuseIdentifier, QWidget* parent)
    : BVPSHistoryBaseCell(reuseIdentifier, parent) {
    m_couponImageView = new kit::ImageView(kit::Image::named(QStringLiteral("coupon_icon")).withTintColor(GlobalPicker::highlightOrange()));
    m_nowLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_rightImageView = new kit::ImageView(kit::Image::named(QStringLiteral("position_arrow_right"))
                                              .withRenderingMode(kit::Image::RenderingMode::Template)
                                              .imageFlippedForRightToLeftLayoutDirection());
    m_rightImageView->setAlpha(0.6);
    m_openLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_plLabel = new kit::Label;
    m_plLabel->setFont(appFont(cs(13), kit::FontWeight::Semibold));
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
    const BVOrderCardStyle::Placer place(width);
    place(m_couponImageView, lotsX + cs(6), lotsCenter - cs(8), cs(16), cs(16));
    const double closeX = place.fitEnding(m_openLabel, width - cs(16), lotsCenter, cs(17));
    place(m_rightImageView, closeX - cs(2) - cs(12), lotsCenter - cs(6), cs(12), cs(12));
    place.fitEnding(m_nowLabel, closeX - cs(2) - cs(12) - cs(2), lotsCenter, cs(17));
    setIdRight(place.fitEnding(m_plLabel, width - cs(16), idCenter, cs(18)));
}

#include "moc_BVPSHistoryCells.cpp"
