#include "trade/market/BVTradeMarketHeaderView.h"

#include "base/button/ButtonLayout.h"
#include "base/display/DesignValues.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "trade/market/BVTradeSearchView.h"
#include "trade/market/BVTradeStyleSwitchViewController.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the market page's header, scaled to the screen width where used.
struct MarketHeaderStyle {
    double sideInset = Design::sideInset; // the search field from the leading edge, the menu from the trailing one
    double searchShortfall = 64;    // the search field is this much narrower than the screen
    double menuSize = 18;
};
constexpr MarketHeaderStyle kMarketHeader{};

// Unscaled: the search field's height and the menu icon's larger touch area.
constexpr double kMarketSearchHeight = 32;
constexpr kit::Insets kMarketMenuTouch{5, 10, 5, 10};

} // namespace

BVTradeMarketHeaderView::BVTradeMarketHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    auto* search = new BVTradeSearchView;
    addSubview(search);
    // The field fills the header's 32 points from its top.
    search->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.leading().equalToSuperview().offset(scaledToWidth(kMarketHeader.sideInset));
        make.width().equalTo(screenWidth() - scaledToWidth(kMarketHeader.searchShortfall));
        make.height().equalTo(kMarketSearchHeight);
    });
    search->onHandle = [this] {
        kit::ViewController* owner = owningViewController(this);
        appNavigator().open(QStringLiteral("bv://trade/add"), owner ? owner->navigationController() : nullptr);
    };
    auto* menu = new kit::Button;
    setTintedBackgroundImage(menu, QStringLiteral("trade_menu"), GlobalPicker::themeTextPrimary());
    setHitAreaInsets(menu, kMarketMenuTouch);
    addSubview(menu);
    menu->makeConstraints([search](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kMarketHeader.sideInset));
        make.centerY().equalTo(search->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(kMarketHeader.menuSize));
    });
    menu->tap()
        .subscribe([this](const rx::Unit&) {
            if (kit::ViewController* owner = owningViewController(this)) BVTradeStyleSwitchViewController::present(owner);
        })
        .disposed(objectDisposeBag(this));
}

#include "moc_BVTradeMarketHeaderView.cpp"
