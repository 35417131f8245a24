/*
 * Lays out a card's title row as a chain from the leading edge: name, buy/sell tag, count pill,
 * with a hairline below. configure() only stores the texts and asks for layout; layoutSubviews()
 * then measures the tag and the count first and lets the name have what is left. Each position is
 * a distance from the leading side, which the placer mirrors for right-to-left languages.
 */
#include "positions/list/BVPSGroupTitleRow.h"

#include "base/badge/BVInsetBadgeView.h"
#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/display/RightToLeft.h"
#include "base/text/AppFont.h"
#include "foundation/palette/TextColors.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "positions/list/BVPSPositionCardParts.h"
#include "positions/palette/PositionsPalette.h"

#include <algorithm>

using BVPSPositionCard::kCard;

namespace {

// Design lengths of a card's title row, scaled to the screen width where used.
struct GroupTitleRowStyle {
    double titleFont = Design::bodyFont;
    double countFont = 10;
    double stateGap = 4;       // the buy/sell tag after the name
    double stateHeight = 15;
    double countGap = 4;       // the count after the tag
    double countHeight = 14;   // also its least width
    // Half of countHeight, so the pill's ends are full half circles.
    double countCorner = 7;
    double countPadding = 8;   // added to the count's width
};
constexpr GroupTitleRowStyle kGroupTitleRow{};

} // namespace

BVPSGroupTitleRow::BVPSGroupTitleRow(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVPSPositionCard::cardLabel(kGroupTitleRow.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_numberView = new kit::View;
    m_numberView->setCornerRadius(scaledToWidth(kGroupTitleRow.countCorner));
    m_numberView->setClipsToBounds(true);
    kit::themeBackgroundColor(m_numberView, GlobalPicker::themeBackgroundCountPill());
    m_numberLabel = new kit::Label;
    m_numberLabel->setFont(appFont(scaledToWidth(kGroupTitleRow.countFont), kit::FontWeight::Medium));
    m_numberLabel->setTextColor(GlobalPicker::textOnAccent());
    m_numberLabel->setTextAlignment(kit::TextAlignment::Center);
    m_lineView = BVPSPositionCard::hairline();
    addSubview(m_titleLabel);
    addSubview(m_stateView);
    addSubview(m_numberView);
    // The number sits inside the pill, so its frame is in the pill's coordinates and moves with
    // it.
    m_numberView->addSubview(m_numberLabel);
    addSubview(m_lineView);
}

void BVPSGroupTitleRow::configure(const QString& name, const QString& orderType, int count) {
    m_titleLabel->setText(name);
    m_stateView->setOrderType(orderType);
    m_numberLabel->setText(QString::number(count));
    // The name, tag and count all set widths in the row, so new texts need a new layout.
    setNeedsLayout();
}

void BVPSGroupTitleRow::layoutSubviews() {
    const GroupTitleRowStyle& st = kGroupTitleRow;
    const kit::LeadingPlacer place{bounds().width(), isInterfaceRightToLeft()};
    // The hairline's top is also the height of the row above it, and the items are centred in that
    // height.
    const double rowHeight = scaledToWidth(kCard.titleLineTop);
    const QSizeF state = m_stateView->intrinsicContentSize();
    // At scale 1 a number 5 wide gives 13, raised to 14 so the pill is a circle; one 13 wide gives
    // 21.
    const double numberWidth = std::max(scaledToWidth(st.countHeight), m_numberLabel->intrinsicContentSize().width() + scaledToWidth(st.countPadding));
    // Room for the name once the rest is placed. At scale 1 a tag 30 wide and a pill 14 wide take
    // 52 with their two gaps of 4, besides the line insets. Never negative, even before the row
    // has a width.
    const double titleMax =
        std::max(0.0, bounds().width() - scaledToWidth(2 * kCard.lineInset) - state.width() - numberWidth - scaledToWidth(st.stateGap + st.countGap));
    // A short name keeps its own width so the tag follows it closely; a long one is cut to keep
    // the tag and count inside the row.
    const double titleWidth = std::min(titleMax, m_titleLabel->intrinsicContentSize().width());
    place(m_titleLabel, scaledToWidth(kCard.lineInset), 0, titleWidth, rowHeight);
    const double stateX = scaledToWidth(kCard.lineInset) + titleWidth + scaledToWidth(st.stateGap);
    place(m_stateView, stateX, (rowHeight - scaledToWidth(st.stateHeight)) / 2, state.width(), scaledToWidth(st.stateHeight));
    place(m_numberView, stateX + state.width() + scaledToWidth(st.countGap), (rowHeight - scaledToWidth(st.countHeight)) / 2, numberWidth,
          scaledToWidth(st.countHeight));
    m_numberLabel->setFrame({0, 0, numberWidth, scaledToWidth(st.countHeight)});
    place(m_lineView, scaledToWidth(kCard.lineInset), rowHeight, std::max(0.0, bounds().width() - scaledToWidth(2 * kCard.lineInset)),
          BVPSPositionCard::onePixel());
}

#include "moc_BVPSGroupTitleRow.cpp"
