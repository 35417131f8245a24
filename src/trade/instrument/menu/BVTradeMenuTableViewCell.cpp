/*
 * Turns a product model into a menu row in two stages: `configure` fills in texts and colours and
 * asks for a layout, and `layoutSubviews` measures those texts to share out the width. The figures
 * come from `menuRowPrice`, which keeps no view state and can be called without a cell. The check
 * mark is separate state that `configure` doesn't reset, so whoever reuses a cell must set it as
 * well.
 */
#include "trade/instrument/menu/BVTradeMenuTableViewCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "trade/instrument/page/BVTradeDetailIPanelDataViewModel.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>
#include <cmath>

namespace {

// Design lengths of a menu row, scaled to the screen width where used.
struct MenuRowStyle {
    double titleFont = Design::bodyFont;
    double smallFont = 10;           // the code, the change and the badge's count
    double priceFont = 13;
    double sideInset = Design::sideInset;
    double priceTop = 12;
    double codeBottom = 12;
    double titleTrailing = 6;        // the name and its badge stop this far before the price
};
constexpr MenuRowStyle kMenuRow{};

// Unscaled: the count badge after the name (a pill at least as wide as it is tall), its padding
// on either side of the count and its gap after the name.
constexpr double kMenuBadgeHeight = 14;
constexpr double kMenuBadgePadding = 4;
constexpr double kMenuBadgeGap = 4;

} // namespace

// With 2 digits, a price of 101.256 and a close of 100, the rounded price is 101.26, the change
// 1.26, the direction 1 and the rate +1.26%.
BVMenuRowPrice menuRowPrice(const BVProductModel& model, bool sellSide) {
    const int digits = int(model.priceDigits);
    const double price = sellSide ? model.salePrice : model.buyPrice;
    const double close = sellSide ? model.sellClosePrice : model.buyClosePrice;
    const double scale = std::pow(10.0, digits);
    // Both prices are rounded to the displayed digits first, so a move too small to see counts as
    // none: 100.004 against 100 at 2 digits gives a change of 0.
    const double change = std::round(price * scale) / scale - std::round(close * scale) / scale;
    BVMenuRowPrice row;
    row.price = formattedText(price, digits);
    // Comparing with exactly zero works here, because prices that round to the same value go
    // through the same arithmetic and cancel out completely.
    row.direction = change > 0 ? 1 : change < 0 ? -1 : 0;
    // A zero close would mean dividing by zero, so the text becomes a placeholder. The direction
    // is still worked out: a price of 5 against a close of 0 counts as rising.
    row.rate = close == 0 ? QStringLiteral("--%")
                          : (change > 0 ? QStringLiteral("+") : QString()) + formattedText(change / close * 100, 2) + QLatin1Char('%');
    return row;
}

BVTradeMenuTableViewCell::BVTradeMenuTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    setupUI();
}

BVTradeMenuTableViewCell::~BVTradeMenuTableViewCell() = default;

void BVTradeMenuTableViewCell::setupUI() {
    kit::View* content = contentView();
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(kMenuRow.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_codeLabel = new kit::Label;
    m_codeLabel->setFont(scaledRegularFont(kMenuRow.smallFont));
    m_codeLabel->setTextColor(GlobalPicker::instrumentCodeGrey());
    m_numberBgView = new kit::View;
    // Half the height makes the ends round; at the least width of 14 the badge is a circle.
    m_numberBgView->setCornerRadius(kMenuBadgeHeight / 2);
    m_numberBgView->setClipsToBounds(true);
    // The colour depends on the theme index, so it is set inside a theme binding. The callback
    // captures the badge itself and doesn't need the cell.
    kit::Theme::bind(m_numberBgView, QStringLiteral("badge"),
                     [badge = m_numberBgView](int index) { badge->setBackgroundColor(GlobalPicker::themeBackgroundMarketBadge().at(index)); });
    m_numberLabel = new kit::Label;
    m_numberLabel->setFont(scaledRegularFont(kMenuRow.smallFont));
    m_numberLabel->setTextColor(GlobalPicker::textOnAccent());
    m_numberLabel->setTextAlignment(kit::TextAlignment::Center);
    m_numberBgView->addSubview(m_numberLabel);
    m_rate = new kit::Label;
    m_rate->setFont(scaledRegularFont(kMenuRow.smallFont));
    m_priceLabel = new kit::Label;
    m_priceLabel->setFont(scaledRegularFont(kMenuRow.priceFont));
    kit::themeTextColor(m_priceLabel, GlobalPicker::themeTextPrimary());
    m_lineView = new kit::View;
    kit::Theme::bind(m_lineView, QStringLiteral("line"), [line = m_lineView](int index) {
        line->setBackgroundColor(GlobalPicker::themeHairline().at(index));
    });
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_codeLabel), m_numberBgView,
                         static_cast<kit::View*>(m_rate), static_cast<kit::View*>(m_priceLabel), m_lineView})
        content->addSubview(v);
}

// The name, its badge and the code stand at the leading side, the price and the change at the
// trailing side: frames are worked out from the leading edge and mirrored right to left.
void BVTradeMenuTableViewCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    const kit::LeadingPlacer place{b.width(), isRightToLeft()};
    const double inset = scaledToWidth(kMenuRow.sideInset);
    const QSizeF price = m_priceLabel->intrinsicContentSize();
    // Trailing items are placed by their leading coordinate: a width of 375, an inset of 15 and a
    // price 60 wide give 300. `place` does the mirroring, so nothing here may swap sides itself.
    const double priceLeading = b.width() - inset - price.width();
    const double priceTop = scaledToWidth(kMenuRow.priceTop);
    place(m_priceLabel, priceLeading, priceTop, price.width(), price.height());
    const QSizeF rate = m_rate->intrinsicContentSize();
    const QSizeF code = m_codeLabel->intrinsicContentSize();
    const double codeTop = b.height() - scaledToWidth(kMenuRow.codeBottom) - code.height();
    place(m_codeLabel, inset, codeTop, code.width(), code.height());
    // Centred on the code's line, as the two texts may differ in height.
    place(m_rate, b.width() - inset - rate.width(), codeTop + (code.height() - rate.height()) / 2, rate.width(), rate.height());
    // The name yields to the badge, the badge to the price.
    const QSizeF number = m_numberLabel->intrinsicContentSize();
    // A count 4 wide needs 12 with its padding and is raised to 14; one 10 wide gets 18. A hidden
    // badge counts as 0 and leaves its room to the name.
    const double badgeWidth = m_numberBgView->isHidden() ? 0 : std::max(kMenuBadgeHeight, number.width() + 2 * kMenuBadgePadding);
    // With the price at 300, a trailing gap of 6, an inset of 15 and a badge of 18 plus its gap of
    // 4, the name may take 257.
    const double room = priceLeading - scaledToWidth(kMenuRow.titleTrailing) - inset - (badgeWidth > 0 ? badgeWidth + kMenuBadgeGap : 0);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    // A very long price can make the room negative; the name then shrinks to nothing instead of
    // getting a negative width.
    const double titleWidth = std::max(0.0, std::min(title.width(), room));
    const double titleMiddle = priceTop + price.height() / 2;
    place(m_titleLabel, inset, titleMiddle - title.height() / 2, titleWidth, title.height());
    // Follows the width the name was given, not its full text width, so the badge stays next to a
    // shortened name.
    place(m_numberBgView, inset + titleWidth + kMenuBadgeGap, titleMiddle - kMenuBadgeHeight / 2, badgeWidth, kMenuBadgeHeight);
    // In the badge's own coordinates, with equal padding on both sides, so no mirroring is needed.
    // The lower bound matters for a hidden badge, where 0 less 8 would be negative.
    m_numberLabel->setFrame(QRectF(kMenuBadgePadding, 0, std::max(0.0, badgeWidth - 2 * kMenuBadgePadding), kMenuBadgeHeight));
    // One device pixel high: 0.5 at a pixel ratio of 2. Equal insets make the line the same in
    // both reading directions.
    m_lineView->setFrame(QRectF(inset, b.height() - 1.0 / devicePixelRatioF(), b.width() - 2 * inset, 1.0 / devicePixelRatioF()));
}

void BVTradeMenuTableViewCell::configure(const BVProductModel& model) {
    m_titleLabel->setText(model.name);
    m_codeLabel->setText(model.feature);
    m_numberLabel->setText(model.inventory);
    // Compared as text, so only the exact string "0" hides the badge.
    m_numberBgView->setHidden(model.inventory == QLatin1String("0"));
    const BVMenuRowPrice row = menuRowPrice(model, priceDisplayIsSellSide());
    m_priceLabel->setText(row.price);
    m_rate->setText(row.rate);
    // Price side and colours are read at each call, so a row on display takes up a changed setting
    // when it is next configured.
    const BVTradeColorManager& colours = BVTradeColorManager::shared();
    m_rate->setTextColor(row.direction > 0 ? colours.selfUpColor() : row.direction < 0 ? colours.selfDownColor() : GlobalPicker::unchangedGrey());
    // Every width in the row depends on the new texts, so the frames have to be worked out again.
    setNeedsLayout();
}

void BVTradeMenuTableViewCell::setCheck(bool check) {
    m_isCheck = check;
    // Unchecking has to restore the transparent background, since a reused cell may still carry
    // the marked one.
    setBackgroundColor(check ? GlobalPicker::menuRowChecked() : QColor(Qt::transparent));
}

#include "moc_BVTradeMenuTableViewCell.cpp"
