/*
 * Draws one tile as two labels, a name near the top and an amount near the bottom, both starting
 * at the leading edge. The constructor sets the fixed look; the drop-down later writes the texts
 * and the amount's colour and asks for a new layout, in which layoutSubviews sizes the labels to
 * their content.
 */
#include "shared/panels/BVTradeBalanceSelectCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/BVSecureLabel.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "shared/palette/SharedPalette.h"

namespace {

// Design lengths of a funds tile, scaled to the screen width where used.
struct BalanceSelectTileStyle {
    double titleFont = 10;
    double valueFont = Design::bodyFont;
    double leadingInset = 12;
    double edgeInset = 8;      // the title from the top, the value from the bottom
};
constexpr BalanceSelectTileStyle kBalanceSelectTile{};

// Unscaled: the tile's corner radius.
constexpr double kBalanceSelectTileRadius = 12;

} // namespace

BVTradeBalanceSelectCell::BVTradeBalanceSelectCell(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(kBalanceSelectTileRadius);
    m_titleLabel = new kit::Label;
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextBalanceSelectTitle());
    m_valueLabel = new BVSecureLabel;
    addSubview(m_titleLabel);
    addSubview(m_valueLabel);
}

BVTradeBalanceSelectCell::~BVTradeBalanceSelectCell() = default;

void BVTradeBalanceSelectCell::layoutSubviews() {
    // The fonts come first because the sizes below are measured from the labels' content.
    m_titleLabel->setFont(appFont(scaledToWidth(kBalanceSelectTile.titleFont)));
    m_valueLabel->setFont(appFont(scaledToWidth(kBalanceSelectTile.valueFont), kit::FontWeight::Medium));
    const double width = bounds().width();
    const double inset = scaledToWidth(kBalanceSelectTile.leadingInset);
    const double edge = scaledToWidth(kBalanceSelectTile.edgeInset);
    const kit::LeadingPlacer leading{width, isInterfaceRightToLeft()};
    const auto place = [width, inset, leading](kit::Label* label, double top) {
        const QSizeF size = label->intrinsicContentSize();
        // A label is as wide as its text but stops at the tile's trailing edge: in a tile 160 wide
        // with an inset of 12, a text of 200 gets 148 and one of 60 keeps 60. The inner max keeps
        // the width from going negative in a tile narrower than the inset.
        leading(label, inset, top, std::min(size.width(), std::max(0.0, width - inset)), size.height());
    };
    place(m_titleLabel, edge);
    // Measured up from the bottom: in a tile 50 high with an edge of 8, a text 17 high starts at
    // 25.
    place(m_valueLabel, bounds().height() - edge - m_valueLabel->intrinsicContentSize().height());
}

#include "moc_BVTradeBalanceSelectCell.cpp"
