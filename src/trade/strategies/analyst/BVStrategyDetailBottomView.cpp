/*
 * Builds the strategy detail's bottom bar: an info row across the top and, beneath it, a sell tile
 * and a buy tile on either side of the centre line. The constructors do the work in a fixed order:
 * create and colour the parts, add them as subviews, then constrain them. Lengths come from one
 * style table and are scaled at use. The info row hangs from the bar's top and the tiles stand on
 * its bottom, raised by the safe area, so the bar's height is left to whoever places it.
 */
#include "trade/strategies/analyst/BVStrategyDetailBottomView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVBaseURLManager.h"
#include "sys/Localization.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the strategy detail's bottom bar, scaled to the screen width where used.
struct StrategyBarStyle {
    double tileTextInset = 3;        // a tile's name from its top and its price from its bottom
    double sideInset = Design::sideInset; // the info row's texts and the tiles from the bar's sides
    double arrowSide = 8;
    double arrowGap = 4;             // between the change and the arrow
    double infoHeight = 20;
    // Applied on both sides of the centre, so the tiles stand 8 apart before scaling.
    double tileGap = 4;              // each tile's distance from the bar's centre
    // Row, tile and this margin take 20 + 36 + 10 = 66 before scaling, plus the safe area. No
    // constraint ties the tiles to the row, so a lower bar would let them overlap.
    double tileBottom = 10;          // above the safe area
    double tileHeight = 36;
    double tileNameFont = 10;
    double tilePriceFont = Design::bodyFont;
    double infoFont = 10;            // the info row's texts
};
// A constant at namespace scope, so the constraint lambdas can read it without capturing it.
constexpr StrategyBarStyle kStrategyBar{};

// Unscaled: a tile's corner radius and the bar's shadow.
constexpr double kStrategyTileRadius = 6;
// The negative y throws the shadow upwards, onto the content above the bar.
constexpr QPointF kStrategyBarShadowOffset{0, -4};
constexpr double kStrategyBarShadowRadius = 5;

// One tile of the bottom bar: its name on top, the price under it, white on `color`.
kit::View* makeStrategyPriceTile(const QString& name, const QColor& color) {
    // Made without a parent; the caller has to add the tile to a view.
    auto* tile = new kit::View;
    tile->setCornerRadius(kStrategyTileRadius);
    tile->setClipsToBounds(true);
    tile->setBackgroundColor(color);
    auto* nameLabel = new kit::Label;
    nameLabel->setFont(appFont(scaledToWidth(kStrategyBar.tileNameFont)));
    nameLabel->setTextColor(GlobalPicker::textOnAccent());
    nameLabel->setText(name);
    auto* priceLabel = new kit::Label;
    priceLabel->setFont(appFont(scaledToWidth(kStrategyBar.tilePriceFont), kit::FontWeight::Semibold));
    priceLabel->setTextColor(GlobalPicker::textOnAccent());
    priceLabel->setText(QStringLiteral("2356.21"));
    tile->addSubview(nameLabel);
    tile->addSubview(priceLabel);
    // Name and price are pinned to opposite edges with nothing between them, so the tile's height
    // must hold both texts and two insets: 36 - 2 * 3 leaves 30 before scaling.
    nameLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kStrategyBar.tileTextInset));
        make.centerX().equalToSuperview();
    });
    priceLabel->makeConstraints([](kit::ConstraintMaker& make) {
        // Offsets are added to the edge's position, so an inset from the bottom or the trailing
        // side is negative.
        make.bottom().equalToSuperview().offset(-scaledToWidth(kStrategyBar.tileTextInset));
        make.centerX().equalToSuperview();
    });
    return tile;
}

} // namespace

BVStrategyDetailBottomInfoView::BVStrategyDetailBottomInfoView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBar());
    leftLabel = BVStrategyViews::makePrimaryLabel(kStrategyBar.infoFont);
    leftLabel->setText(QStringLiteral("USOIL"));
    // Template rendering draws the arrow's shape in the tint colour, which lets the themed tint
    // below decide its colour.
    iconImageView = new kit::ImageView(kit::Image::named(QStringLiteral("arrow_right")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(iconImageView, GlobalPicker::themeTextPrimary());
    iconImageView->setAlpha(Opacity::softenedIcon);
    rightLabel = new kit::Label;
    rightLabel->setFont(appFont(scaledToWidth(kStrategyBar.infoFont)));
    rightLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
    rightLabel->setText(QStringLiteral("-0.00000007(-0.01%)"));
    lineView = new kit::View;
    kit::themeBackgroundColor(lineView, GlobalPicker::themeHairline());
    // The list's type is spelled out because the members are pointers to different classes, from
    // which no common type would be deduced. Adding comes before the constraints, which refer to
    // the superview and to siblings.
    for (kit::View* v : std::initializer_list<kit::View*>{leftLabel, iconImageView, rightLabel, lineView}) addSubview(v);
    leftLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyBar.sideInset));
        make.centerY().equalToSuperview();
    });
    iconImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyBar.sideInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kStrategyBar.arrowSide));
    });
    // The change is placed from the arrow rather than from the bar's side, so a longer text grows
    // towards the instrument name while the arrow stays put. Before scaling, the text ends 8 + 4 =
    // 12 inside the side inset.
    rightLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(iconImageView->anchors().leading()).offset(-scaledToWidth(kStrategyBar.arrowGap));
        make.centerY().equalToSuperview();
    });
    lineView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        // One physical pixel: at a screen scale of 3 the line is a third of a unit high.
        make.height().equalTo(1.0 / ChartScreen::scale());
    });
}

BVStrategyDetailBottomView::BVStrategyDetailBottomView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBar());
    setShadow({GlobalPicker::strategyBarShadow(), kStrategyBarShadowOffset, kStrategyBarShadowRadius, 1});
    m_infoView = new BVStrategyDetailBottomInfoView;
    // Selling takes the user's colour for falling prices and buying the one for rising prices,
    // both read when the bar is built.
    m_sellView = makeStrategyPriceTile(sys::localized(QStringLiteral("卖出")), BVTradeColorManager::shared().selfDownColor());
    m_buyView = makeStrategyPriceTile(sys::localized(QStringLiteral("买入")), BVTradeColorManager::shared().selfUpColor());
    for (kit::View* v : std::initializer_list<kit::View*>{m_infoView, m_sellView, m_buyView}) addSubview(v);
    // Read once and copied into both lambdas, so the two tiles share the same bottom edge.
    const double inset = bottomSafeAreaInset();
    m_infoView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(kStrategyBar.infoHeight));
    });
    m_sellView->makeConstraints([this, inset](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyBar.sideInset));
        // The centre is the bar's own anchor, hence the captured this. With both sides fixed, the
        // tile needs no width of its own and follows the bar's.
        make.trailing().equalTo(anchors().centerX()).offset(-scaledToWidth(kStrategyBar.tileGap));
        make.bottom().equalToSuperview().offset(-(scaledToWidth(kStrategyBar.tileBottom) + inset));
        make.height().equalTo(scaledToWidth(kStrategyBar.tileHeight));
    });
    // Mirrors the sell tile; bottom and height must match it for the two to line up.
    m_buyView->makeConstraints([this, inset](kit::ConstraintMaker& make) {
        make.leading().equalTo(anchors().centerX()).offset(scaledToWidth(kStrategyBar.tileGap));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyBar.sideInset));
        make.bottom().equalToSuperview().offset(-(scaledToWidth(kStrategyBar.tileBottom) + inset));
        make.height().equalTo(scaledToWidth(kStrategyBar.tileHeight));
    });
}

#include "moc_BVStrategyDetailBottomView.cpp"
