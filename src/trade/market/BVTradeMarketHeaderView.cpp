#include "trade/market/BVTradeMarketHeaderView.h"

#include "base/button/ButtonLayout.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/GlobalPicker.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "trade/market/BVTradeSearchView.h"
#include "trade/market/BVTradeStyleSwitchViewController.h"

BVTradeMarketHeaderView::BVTradeMarketHeaderView(QWidget* parent) : kit::View(parent) {
    const auto s = [](double v) { return scaledToWidth(v); };
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    auto* search = new BVTradeSearchView;
    addSubview(search);
    // The field fills the header's 32 points from its top.
    search->makeConstraints([s](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.leading().equalToSuperview().offset(s(16));
        make.width().equalTo(screenWidth() - s(64));
        make.height().equalTo(32);
    });
    search->onHandle = [this] {
        kit::ViewController* owner = owningViewController(this);
        appNavigator().open(QStringLiteral("bv://trade/add"), owner ? owner->navigationController() : nullptr);
    };
    auto* menu = new kit::Button;
    menu->setBackgroundImage(kit::Image::named(QStringLiteral("trade_menu")));
    setHitAreaInsets(menu, {5, 10, 5, 10});  // grows the small icon's touch area
    addSubview(menu);
    menu->makeConstraints([search, s](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(16));
        make.centerY().equalTo(search->anchors().centerY());
        make.width().height().equalTo(s(18));
    });
    menu->tap()
        .subscribe([this](const rx::Unit&) {
            if (kit::ViewController* owner = owningViewController(this)) BVTradeStyleSwitchViewController::present(owner);
        })
        .disposed(objectDisposeBag(this));
}

#include "moc_BVTradeMarketHeaderView.cpp"
