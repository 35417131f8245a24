#include "trade/instrument/BVTradeDetailMenuViewController.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVNotificationName.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "trade/instrument/BVProductListViewController.h"
#include "trade/instrument/BVTradeDetailOptionalViewController.h"
#include "trade/instrument/BVTradeDetailTabStrip.h"
#include "trade/instrument/BVTradeMenuHeaderView.h"

#include <algorithm>

namespace {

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
    const double inset = scaledToWidth(16);
    // The box stands at the leading side, the switch button at the trailing side.
    const kit::LeadingPlacer place{b.width(), view()->isRightToLeft()};
    place(searchView(), inset, top - 36, b.width() - inset - scaledToWidth(48), 32);
    const double button = scaledToWidth(20);
    place(switchButton(), b.width() - inset - button, top - 36 + (32 - button) / 2, button, button);
    segmentedView()->setFrame(QRectF(0, top, b.width(), scaledToWidth(44)));
    lineView()->setFrame(QRectF(0, top + scaledToWidth(44) - 1, b.width(), 1));
    const QRectF pages(0, top + scaledToWidth(44), b.width(), std::max(0.0, b.height() - top - scaledToWidth(44)));
    listContainerView()->setFrame(pages);
    layoutPages(pages.size());
    searchTableView()->setFrame(QRectF(0, top, b.width(), b.height() - top));
}

#include "moc_BVTradeDetailMenuViewController.cpp"
