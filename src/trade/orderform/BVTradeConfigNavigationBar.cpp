#include "trade/orderform/BVTradeConfigNavigationBar.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "sys/EventPosting.h"
#include "trade/instrument/page/BVTradeDetailNavCodeView.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

namespace {

// Design lengths of the order form's bar, scaled to the screen width where used.
struct OrderFormBarStyle {
    // The back arrow's artwork is a square whose arrow starts a little in; drawn whole, the arrow
    // itself stands `backArrowInset` from the leading edge.
    double backArrowInset = 10;
    double backArtworkPadding = 7;
    double backArtworkSize = 24;
    double titleFont = Design::subtitleFont;
    double titleLeading = 30;
};
constexpr OrderFormBarStyle kOrderFormBar{};

// Unscaled: the back button's width, and the room above the code and price row (the bar's height
// less this).
constexpr double kOrderFormBackWidth = 40;
constexpr double kOrderFormCodeRowTop = 20;

} // namespace

BVTradeConfigNavigationBar::BVTradeConfigNavigationBar(const QRectF& frame, QWidget* parent) : BVTradeBaseNavBar(frame, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_left = new kit::Button;
    m_left->setBackgroundColor(Qt::transparent);
    auto* arrow = new kit::ImageView(kit::Image::named(isInterfaceRightToLeft() ? QStringLiteral("nav_back_rtl") : QStringLiteral("nav_back_ltr"))
                                         .withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(arrow, QStringLiteral("tintColor"), [arrow](int index) { arrow->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    m_left->addSubview(arrow);
    // The artwork is a 24-point square whose arrow, 9 by 16, starts 7 in: drawn whole, the arrow
    // itself stands 10 from the leading edge at 9 by 16.
    arrow->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderFormBar.backArrowInset - kOrderFormBar.backArtworkPadding));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kOrderFormBar.backArtworkSize), scaledToWidth(kOrderFormBar.backArtworkSize)));
    });
    contentView()->addSubview(m_left);
    m_left->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().centerY().equalToSuperview();
        make.width().equalTo(kOrderFormBackWidth);
        make.height().equalTo(navigationBarHeight());
    });
    m_left->addAction(kit::ControlEvent::TouchUpInside, [this] { leftButtonAction(); });
}

BVTradeConfigNavigationBar::~BVTradeConfigNavigationBar() = default;

kit::Label* BVTradeConfigNavigationBar::titleLabel() {
    if (!m_title) {
        m_title = new kit::Label(QStringLiteral("--"));
        m_title->setFont(appFont(scaledToWidth(kOrderFormBar.titleFont), kit::FontWeight::Medium));
        m_title->setAdjustsFontSizeToFitWidth(true);
        m_title->setMinimumScaleFactor(0.6);
        kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
        m_title->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
        contentView()->addSubview(m_title);
        kit::View* balance = balanceInfoView();
        m_title->makeConstraints([balance](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kOrderFormBar.titleLeading));
            make.trailing().equalTo(balance->anchors().leading());
            make.top().equalToSuperview();
        });
    }
    return m_title;
}

BVTradeConfigNavCodeView* BVTradeConfigNavigationBar::pageScrollView() {
    if (!m_pager) {
        kit::Label* title = titleLabel();
        m_pager = new BVTradeConfigNavCodeView;
        m_pager->setBackgroundColor(Qt::transparent);
        contentView()->addSubview(m_pager);
        kit::View* balance = balanceInfoView();
        m_pager->makeConstraints([title, balance](kit::ConstraintMaker& make) {
            make.leading().equalTo(title->anchors().leading());
            make.trailing().equalTo(balance->anchors().leading());
            make.bottom().equalToSuperview();
            make.height().equalTo(navigationBarHeight() - kOrderFormCodeRowTop);
        });
    }
    return m_pager;
}

void BVTradeConfigNavigationBar::setTitle(const QString& title) { titleLabel()->setText(title); }
void BVTradeConfigNavigationBar::setCodeText(const QString& text) { pageScrollView()->setCodeText(text); }
void BVTradeConfigNavigationBar::setPriceText(const QString& text) { pageScrollView()->setValueText(text); }

void BVTradeConfigNavigationBar::setPriceTrend(BVMarketTrend trend) {
    const auto& colours = BVTradeColorManager::shared();
    pageScrollView()->valueLabel()->setTextColor(trend == BVMarketTrend::rise   ? colours.selfUpColor()
                                                 : trend == BVMarketTrend::fall ? colours.selfDownColor()
                                                                                : GlobalPicker::unchangedGrey());
}

void BVTradeConfigNavigationBar::setPageIndex(int index) { pageScrollView()->showRow(index, true); }

void BVTradeConfigNavigationBar::leftButtonAction() {
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::balanceInfo,
              BVPanelToggle{.open = false, .animated = false}, QVariant::fromValue<QObject*>(this));
    kit::ViewController* owner = owningViewController(this);
    if (kit::NavigationController* navigation = owner ? owner->navigationController() : nullptr) navigation->popViewController(true);
}

#include "moc_BVTradeConfigNavigationBar.cpp"
