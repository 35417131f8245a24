/*
 * Builds the two tappable footers of a watchlist list from a shared table of lengths and two small
 * helpers. The add row centres an icon and a title as one block; the empty-list footer places a
 * picture above an instance of that same row and takes the taps itself. Both taps end in
 * openAddFrom, which finds the owning screen when the tap happens. The footers differ there in one
 * argument: whether a signed-out user is sent to the login screen first.
 */
#include "trade/watchlist/BVTradeOptionalFooterView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "trade/palette/TradePalette.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the watchlist's footers, scaled to the screen width where used.
struct WatchlistFooterStyle {
    // "Add to watchlist": an icon and a title, centred
    double addIconSize = 18;
    double addFont = Design::bodyFont;
    double addGap = 4;              // between the icon and the title
    // The empty watchlist: a picture, then the add footer below it
    double emptyImageTop = 87;
    double emptyImageWidth = 164.5;
    double emptyImageHeight = 150;
    double emptyAddGap = 20;        // between the picture and the add footer
    double emptyAddHeight = 60;
};
constexpr WatchlistFooterStyle kWatchlistFooter{};

// Opens the instrument search from the view's screen, or the login screen when asked and
// logged out.
void openAddFrom(kit::View* view, bool needsLogin) {
    // Looked up on each tap, because a footer under construction need not be inside a screen's
    // view tree yet.
    kit::ViewController* owner = owningViewController(view);
    // With needsLogin false the session is not consulted: a signed-out user reaches the search
    // from the add row but the login screen from the empty-list footer.
    if (needsLogin && !isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), owner);
        return;
    }
    // The search receives the navigation controller, while the login route above receives the
    // screen itself. A view without an owning screen passes null instead of dereferencing it.
    appNavigator().open(QStringLiteral("bv://trade/add"), owner ? owner->navigationController() : nullptr);
}

// The callers' actions capture their own view as a raw pointer, so the recognizer must not outlive
// the view it is attached to.
void onTap(kit::View* view, std::function<void()> action) {
    auto* tap = new kit::TapGestureRecognizer;
    tap->addAction([action = std::move(action)](kit::GestureRecognizer*) { action(); });
    view->addGestureRecognizer(tap);
}

} // namespace

BVTradeOptionalFooterView::BVTradeOptionalFooterView(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionReusableView(reuseIdentifier, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    auto* content = new kit::View;
    content->setBackgroundColor(Qt::transparent);
    addSubview(content);
    // Only the centre is fixed. The block's size comes from its children, which keeps icon and
    // title centred together whatever the length of the translated title.
    content->makeConstraints([](kit::ConstraintMaker& make) { make.center().equalToSuperview(); });
    // Template rendering draws the picture in the tint colour, which lets the themed tint on the
    // next line take effect.
    auto* icon = new kit::ImageView(kit::Image::named(QStringLiteral("trade_add")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(icon, GlobalPicker::themeTextAction());
    content->addSubview(icon);
    icon->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kWatchlistFooter.addIconSize));
        // Keeps the block at least as tall as the icon: with an 18 icon and a title 16 high, the
        // block becomes 18 instead of letting the icon stick out.
        make.top().greaterThanOrEqualToSuperview();
    });
    auto* label = new kit::Label(sys::localized(QStringLiteral("添加自选")));
    label->setFont(appFont(scaledToWidth(kWatchlistFooter.addFont)));
    kit::themeTextColor(label, GlobalPicker::themeTextAction());
    content->addSubview(label);
    label->makeConstraints([icon](kit::ConstraintMaker& make) {
        make.leading().equalTo(icon->anchors().trailing()).offset(scaledToWidth(kWatchlistFooter.addGap));
        make.trailing().top().bottom().equalToSuperview();
    });
    onTap(this, [this] { openAddFrom(this, false); });
}

BVTradeOptionalNoDataFooterView::BVTradeOptionalNoDataFooterView(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionReusableView(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    auto* icon = new kit::ImageView;
    kit::themeImage(icon, kit::ImagePicker{QStringLiteral("market_no_data_lt"), QStringLiteral("market_no_data")});
    addSubview(icon);
    icon->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kWatchlistFooter.emptyImageTop));
        make.centerX().equalToSuperview();
        make.width().equalTo(scaledToWidth(kWatchlistFooter.emptyImageWidth));
        make.height().equalTo(scaledToWidth(kWatchlistFooter.emptyImageHeight));
    });
    auto* add = new BVTradeOptionalFooterView;
    // Without this the inner row's own recognizer could take the tap and open the search without
    // the login check.
    add->setUserInteractionEnabled(false);
    addSubview(add);
    // The row centres its content and gives itself no height, so one is set here. Before scaling,
    // the stack ends at 87 + 150 + 20 + 60 = 317 below the footer's top.
    add->makeConstraints([icon](kit::ConstraintMaker& make) {
        make.top().equalTo(icon->anchors().bottom()).offset(scaledToWidth(kWatchlistFooter.emptyAddGap));
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(kWatchlistFooter.emptyAddHeight));
    });
    onTap(this, [this] { openAddFrom(this, true); });
}

#include "moc_BVTradeOptionalFooterView.cpp"
