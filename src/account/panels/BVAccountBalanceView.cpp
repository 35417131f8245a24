/*
 * Assembles the balance panels and the real funds card. Each public panel constructor creates its
 * own pair of tiles and passes them, with their labels and eye button, to one protected
 * constructor that adds the picture, divider and badge. Layout then splits the width between the
 * tiles by reading direction and tells the tile under the badge how much of its corner is covered,
 * resetting the other to 0. The funds card stacks the real panel over the shortcut menu.
 */
#include "account/panels/BVAccountBalanceView.h"

#include "account/palette/AccountPalette.h"
#include "account/panels/BVAccountBalanceLeftView.h"
#include "account/panels/BVAccountBalanceRightView.h"
#include "account/panels/BVAccountBalanceTile.h"
#include "account/panels/BVRealDealMenuView.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/Color.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"

namespace {
// Design lengths of the balance panel.
struct BalancePanelStyle {
    double lineHeight = 46;     // the divider between the tiles
    double lineBottom = 14;     // the divider above the panel's bottom
    double badgeWidth = 37;
    double badgeHeight = 29;
};
constexpr BalancePanelStyle kBalancePanel;

// Unscaled: the cards' corner radii on a tablet and a phone, the property card's shadow radius.
constexpr double kBalancePadRadius = 22;
constexpr double kBalancePhoneRadius = 14;
constexpr double kPropertyShadowRadius = 10;

// The panel, its picture, its badge and the funds card share this radius, so their rounded corners
// coincide; changing it for just one would let edges show.
double cardRadius() { return isIPad() ? kBalancePadRadius : kBalancePhoneRadius; }
} // namespace

// The lambda runs before the delegated constructor, while the concrete tile types are still known;
// afterwards the panel holds the tiles only as plain views, so their labels and eye are taken out
// here.
BVAccountBalanceView::BVAccountBalanceView(QWidget* parent) : BVAccountBalanceView([] {
    auto* left = new BVAccountBalanceLeftView;
    auto* right = new BVAccountBalanceRightView;
    return Tiles{left, left->valueLabel(), left->hideButton(), right, right->valueLabel()};
}(), QStringLiteral("mine_live"), parent) {}

BVAccountBalanceView::BVAccountBalanceView(const Tiles& tiles, const QString& badge, QWidget* parent)
    : kit::View(parent), m_left(tiles.left), m_right(tiles.right), m_equity(tiles.equity), m_usable(tiles.usable), m_hide(tiles.hide) {
    setCornerRadius(cardRadius());
    setClipsToBounds(true);
    // The panel's rounding clips only what it draws itself: the picture and the badge, which reach
    // its corners, take the rounding of their own.
    m_background = new kit::ImageView;
    m_background->setContentMode(kit::ContentMode::ScaleToFill);
    m_background->setCornerRadius(cardRadius());
    m_background->setClipsToBounds(true);
    kit::Theme::bind(m_background, QStringLiteral("image"), [image = m_background](int) {
        image->setImage(kit::ImagePicker({QStringLiteral("property_bg_lt"), QStringLiteral("property_bg")}).current());
    });
    m_line = new kit::View;
    m_line->setBackgroundColor(GlobalPicker::balanceDivider());
    m_badge = new kit::ImageView;
    m_badge->setImage(kit::Image::named(badge));
    m_badge->setCornerRadius(cardRadius());
    // Only the corner that meets the panel's own is rounded; the badge's other corners lie inside
    // the card and stay square.
    m_badge->setMaskedCorners(kit::TopRightCorner);
    m_badge->setClipsToBounds(true);
    // The order is the stacking order: the picture goes first to lie beneath everything, the badge
    // last to lie above the tile it overlaps.
    for (kit::View* view : std::initializer_list<kit::View*>{m_background, m_left, m_right, m_line, m_badge}) addSubview(view);
}

BVAccountBalanceView::~BVAccountBalanceView() = default;

void BVAccountBalanceView::layoutSubviews() {
    const QRectF b = bounds();
    const double half = b.width() / 2;
    m_background->setFrame(b);
    // The equity tile keeps the leading half; the badge keeps the top-right corner in either direction.
    const bool rtl = isInterfaceRightToLeft();
    // With a width of 360 the equity tile takes 0 to 180 left to right and 180 to 360 right to
    // left, and the other tile takes the remaining half.
    m_left->setFrame({rtl ? half : 0, 0, b.width() - half, b.height()});
    m_right->setFrame({rtl ? 0 : half, 0, b.width() - half, b.height()});
    const auto& st = kBalancePanel;
    const double lineHeight = scaledToWidth(st.lineHeight);
    // The hairline straddles the boundary between the halves. At scale 1 in a panel 98 high it
    // starts at 98 - 14 - 46 = 38.
    m_line->setFrame({half - hairlineWidth() / 2, b.height() - scaledToWidth(st.lineBottom) - lineHeight, hairlineWidth(), lineHeight});
    m_badge->setFrame({b.width() - scaledToWidth(st.badgeWidth), 0, scaledToWidth(st.badgeWidth), scaledToWidth(st.badgeHeight)});
    // The tile under the badge keeps its title and help button clear of it.
    for (kit::View* tile : {m_left, m_right})
        if (auto* figure = qobject_cast<BVAccountBalanceTile*>(tile))
            figure->setTopRightClearance(tile == (rtl ? m_left : m_right) ? scaledToWidth(st.badgeWidth) : 0);
}

BVAccountDemoBalanceView::BVAccountDemoBalanceView(QWidget* parent) : BVAccountBalanceView([] {
    auto* left = new BVAccountDemoBalanceLeftView;
    auto* right = new BVAccountDemoBalanceRightView;
    return Tiles{left, left->valueLabel(), left->hideButton(), right, right->valueLabel()};
}(), QStringLiteral("mine_demo"), parent) {}

kit::Button* BVAccountDemoBalanceView::addFundsButton() const {
    // The cast has no run-time check and relies on the constructor above, which passes a
    // BVAccountDemoBalanceRightView as the right tile. A different tile there needs a change here
    // too.
    return static_cast<BVAccountDemoBalanceRightView*>(rightView())->addButton();
}

BVAccountRealPropertyView::BVAccountRealPropertyView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(cardRadius());
    kit::Shadow shadow;
    shadow.color = GlobalPicker::balanceCardShadow();
    // With no offset the shadow spreads evenly around the card.
    shadow.offset = {0, 0};
    shadow.radius = kPropertyShadowRadius;
    shadow.opacity = 1;
    setShadow(shadow);
    m_balance = new BVAccountBalanceView;
    m_menu = new BVRealDealMenuView;
    addSubview(m_balance);
    addSubview(m_menu);
}

// Must add up the same parts that layoutSubviews stacks. At scale 1 a menu 80 high makes the card
// 98 + 80 = 178.
double BVAccountRealPropertyView::heightForWidth(double width) const {
    return scaledToWidth(BVAccountBalanceView::designHeight) + m_menu->heightForWidth(width);
}

void BVAccountRealPropertyView::layoutSubviews() {
    const QRectF b = bounds();
    const double panel = scaledToWidth(BVAccountBalanceView::designHeight);
    m_balance->setFrame({0, 0, b.width(), panel});
    // The menu takes what the panel leaves; a card shorter than the panel gives it a height of 0,
    // not a negative one.
    m_menu->setFrame({0, panel, b.width(), std::max(0.0, b.height() - panel)});
}

#include "moc_BVAccountBalanceView.cpp"
