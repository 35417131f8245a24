#include "trade/landscape/BVLeftDetailMenuViewController.h"

#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/screen/OwningViewController.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "network/BVConsole.h"
#include "trade/instrument/menu/BVTradeDetailMenuViewModel.h"
#include "trade/instrument/page/BVTradeDetailTabStrip.h"
#include "trade/instrument/menu/BVTradeMenuHeaderView.h"
#include "trade/landscape/BVLeftListViewController.h"
#include "trade/landscape/BVLeftOptionalViewController.h"
#include "foundation/palette/SurfaceColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QPointer>
#include <algorithm>

namespace {

// Design lengths of the landscape instrument menu, scaled to the screen width where used.
struct LandscapeMenuStyle {
    double plainLeading = 20;    // the content's leading inset without a notch
    double searchTop = 12;
    double searchHeight = 28;
    double searchTrailing = 48;  // the search field's end from the trailing edge, room for the switch button
    double switchSide = 20;
    double switchTrailing = 16;
    double tabsHeight = 44;
};
constexpr LandscapeMenuStyle kLandscapeMenu;

// Unscaled: the content's leading inset while the notch is on the right, and the switch button's reach.
constexpr double kLandscapeMenuNotchRightLeading = 34;
constexpr kit::Insets kLandscapeMenuSwitchReach{6, 2, 6, 16};

} // namespace

double leftMenuContentLeading(double leftInset, double rightInset, double plain) {
    switch (notchSide(kit::Insets{0, leftInset, 0, rightInset})) {
    case 0:
        BVConsole::print(QStringLiteral("刘海在左边，高度: ") + QString::number(leftInset));
        BVConsole::print(QStringLiteral("刘海在左边，高度: ") + QString::number(rightInset));
        return leftInset;
    case 1:
        BVConsole::print(QStringLiteral("刘海在右边，高度: ") + QString::number(rightInset));
        BVConsole::print(QStringLiteral("刘海在右边，高度: ") + QString::number(leftInset));
        return kLandscapeMenuNotchRightLeading;
    default:
        BVConsole::print(QStringLiteral("无刘海或竖屏"));
        return plain;
    }
}

namespace {

const BVInstrumentMenuTable& landscapeMenu() {
    static const BVInstrumentMenuTable table{
        BVNotificationName::sideProductDetailSwitch,
        [](kit::Button* button) {
            kit::Image image = kit::Image::named(QStringLiteral("trade_product_switch1")).withRenderingMode(kit::Image::RenderingMode::Template);
            button->setBackgroundImage(isInterfaceRightToLeft() ? image.horizontallyFlipped() : image);
            setHitAreaInsets(button, kLandscapeMenuSwitchReach);
        },
        []() -> BVTradeDetailOptionalViewController* { return new BVLeftOptionalViewController; },
        []() -> BVProductListViewController* { return new BVLeftListViewController; },
    };
    return table;
}

} // namespace

BVLeftDetailMenuViewController::BVLeftDetailMenuViewController(std::shared_ptr<BVTradeDetailMenuViewModel> viewModel, QObject* parent)
    : BVInstrumentMenu(landscapeMenu(), std::move(viewModel), parent) {}

void BVLeftDetailMenuViewController::viewDidLoad() {
    BVInstrumentMenu::viewDidLoad();
    // The results start after the notch; their ground reaches the panel's edge beside it.
    m_searchUnderlay = new kit::View;
    kit::themeBackgroundColor(m_searchUnderlay, GlobalPicker::themeBackgroundBase());
    m_searchUnderlay->setHidden(true);
    view()->insertSubviewBelow(m_searchUnderlay, searchTableView());
    QPointer<kit::View> underlay(m_searchUnderlay);
    searchView()->searchText.asObservable()
        .subscribe([underlay](const QString& text) {
            if (underlay) underlay->setHidden(text.isEmpty());
        })
        .disposed(objectDisposeBag(this));
}

void BVLeftDetailMenuViewController::viewDidLayoutSubviews() {
    const LandscapeMenuStyle& st = kLandscapeMenu;
    const QRectF b = view()->bounds();
    const kit::Insets safe = view()->safeAreaInsets();
    if (safe.left != m_notchInsets.left || safe.right != m_notchInsets.right) {
        m_notchInsets = safe;
        m_leading = leftMenuContentLeading(safe.left, safe.right, scaledToWidth(st.plainLeading));
    }
    const bool rtl = isInterfaceRightToLeft();
    // Frames from the leading edge, turned round for right to left.
    const kit::LeadingPlacer place{b.width(), rtl};
    const double lead = m_leading;
    const double searchTop = scaledToWidth(st.searchTop), searchHeight = scaledToWidth(st.searchHeight);
    place(searchView(), lead, searchTop, std::max(0.0, b.width() - lead - scaledToWidth(st.searchTrailing)), searchHeight);
    const double button = scaledToWidth(st.switchSide);
    place(switchButton(), b.width() - scaledToWidth(st.switchTrailing) - button, searchTop + (searchHeight - button) / 2, button, button);
    const double tabsTop = searchTop + searchHeight, tabsHeight = scaledToWidth(st.tabsHeight);
    place(segmentedView(), lead, tabsTop, b.width() - lead, tabsHeight);
    const double pixel = 1.0 / view()->devicePixelRatioF();
    place(lineView(), lead, tabsTop + tabsHeight - pixel, b.width() - lead, pixel);
    const double pagesTop = tabsTop + tabsHeight;
    const QSizeF page(b.width() - lead, std::max(0.0, b.height() - pagesTop));
    place(listContainerView(), lead, pagesTop, page.width(), page.height());
    layoutPages(page);
    // The results' rows keep out of the notch beside them: the list starts after the safe area on its
    // leading side (a table would move its rows by that inset and cut their trailing prices off).
    const double safeLeading = rtl ? safe.right : safe.left;
    searchTableView()->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    place(searchTableView(), safeLeading, tabsTop, std::max(0.0, b.width() - safeLeading), std::max(0.0, b.height() - tabsTop));
    if (m_searchUnderlay) place(m_searchUnderlay, 0, tabsTop, safeLeading, std::max(0.0, b.height() - tabsTop));
}

#include "moc_BVLeftDetailMenuViewController.cpp"
