#include "trade/instrument/menu/BVTradeDetailMenuViewController.h"

#include "base/display/DesignValues.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "trade/instrument/menu/BVProductListViewController.h"
#include "trade/instrument/menu/BVTradeDetailOptionalViewController.h"
#include "trade/instrument/page/BVTradeDetailTabStrip.h"
#include "trade/instrument/menu/BVTradeMenuHeaderView.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <algorithm>

namespace {

// Design lengths of the instrument menu, scaled to the screen width where used.
struct DetailMenuStyle {
    double sideInset = Design::sideInset; // the search box's leading edge, the switch button's trailing edge
    double searchTrailing = 48;      // the search box stops this far before the trailing edge
    double switchButtonSize = 20;
    double tabStripHeight = 44;
};
constexpr DetailMenuStyle kDetailMenu{};

// Unscaled: the search box stands this far above the bar's bottom, at this height. The rule under
// the tabs is one device pixel.
constexpr double kDetailMenuSearchRaise = 36;
constexpr double kDetailMenuSearchHeight = 32;

const BVInstrumentMenuTable& portraitMenu() {
    static const BVInstrumentMenuTable table{
        BVNotificationName::productDetailSwitch,
        [](kit::Button* button) {
            const QString name = isInterfaceRightToLeft() ? QStringLiteral("trade_product_switch") : QStringLiteral("trade_product_switch1");
            button->setBackgroundImage(kit::Image::named(name).withRenderingMode(kit::Image::RenderingMode::Template));
        },
        []() -> BVTradeDetailOptionalViewController* { return new BVTradeDetailOptionalViewController; },
        []() -> BVProductListViewController* { return new BVProductListViewController; },
    };
    return table;
}

} // namespace

BVTradeDetailMenuViewController::BVTradeDetailMenuViewController(std::shared_ptr<BVTradeDetailMenuViewModel> viewModel, QObject* parent)
    : BVInstrumentMenu(portraitMenu(), std::move(viewModel), parent) {}

void BVTradeDetailMenuViewController::viewDidLayoutSubviews() {
    const QRectF b = view()->bounds();
    const double top = navigationBarTotalHeight();
    const double inset = scaledToWidth(kDetailMenu.sideInset);
    // The box stands at the leading side, the switch button at the trailing side.
    const kit::LeadingPlacer place{b.width(), view()->isRightToLeft()};
    place(searchView(), inset, top - kDetailMenuSearchRaise, b.width() - inset - scaledToWidth(kDetailMenu.searchTrailing),
          kDetailMenuSearchHeight);
    const double button = scaledToWidth(kDetailMenu.switchButtonSize);
    place(switchButton(), b.width() - inset - button, top - kDetailMenuSearchRaise + (kDetailMenuSearchHeight - button) / 2, button, button);
    const double strip = scaledToWidth(kDetailMenu.tabStripHeight);
    segmentedView()->setFrame(QRectF(0, top, b.width(), strip));
    const double hairline = hairlineWidth();
    lineView()->setFrame(QRectF(0, top + strip - hairline, b.width(), hairline));
    const QRectF pages(0, top + strip, b.width(), std::max(0.0, b.height() - top - strip));
    listContainerView()->setFrame(pages);
    layoutPages(pages.size());
    searchTableView()->setFrame(QRectF(0, top, b.width(), b.height() - top));
}

#include "moc_BVTradeDetailMenuViewController.cpp"
