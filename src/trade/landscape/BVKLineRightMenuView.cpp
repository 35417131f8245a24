#include "trade/landscape/BVKLineRightMenuView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "chart/host/BVIndicatorButton.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "trade/palette/TradePalette.h"
#include "foundation/routing/BVRouteScreens.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/device/DeviceOrientation.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/kline/BVChartSettingsViewController.h"
#include "trade/landscape/BVLandScreenKLineSwitchView.h"
#include "trade/landscape/BVLandscapeCharColorView.h"
#include "trade/landscape/BVLandscapeCharRiseFallView.h"
#include "trade/landscape/BVLandscapeChartSetPriceView.h"
#include "trade/landscape/BVLandscapeChartSetTypeView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>
#include <QPointer>

namespace {

// Design lengths of the landscape chart's settings panel, scaled to the screen width where used.
struct RightMenuStyle {
    double panelWidth = 300;             // before the safe area it widens by
    double rowLeading = 20;
    double rowWidth = 260;
    double sectionFontSize = Design::captionFont;
    double sectionTitleHeight = 17;      // a section title's line, in the content's height
    double firstSectionTop = 20;
    double sectionGap = 10;              // above each later section title
    double rowTop = 6;                   // a row under its section title
    double choiceRowHeight = 44;         // the price display and chart type rows
    double riseFallRowHeight = 102;
    double colorRowHeight = 276;
    double indicatorButtonTop = 14;
    double indicatorButtonHeight = 44;
    double contentBottom = 20;
};
constexpr RightMenuStyle kRightMenu;

// Unscaled: the panel's corners, and its offset while hidden, well beyond the trailing edge.
constexpr double kMenuCornerRadius = 12;
constexpr double kMenuHiddenOffset = 1000;

} // namespace

BVKLineRightMenuView::BVKLineRightMenuView(QWidget* parent)
    : kit::View(parent), m_bgView(new kit::View), m_hideView(new kit::View), m_contentScrollView(new kit::ScrollView),
      m_contentView(new kit::View), m_priceView(new BVLandscapeChartSetPriceView), m_typeView(new BVLandscapeChartSetTypeView),
      m_riseFallView(new BVLandscapeCharRiseFallView), m_colorView(new BVLandscapeCharColorView),
      m_indicatorButton(new BVIndicatorButton) {
    const RightMenuStyle& st = kRightMenu;
    setHidden(true);
    setBackgroundColor(Qt::transparent);
    setCornerRadius(kMenuCornerRadius);
    setMaskedCorners(kit::TopLeftCorner | kit::BottomLeftCorner);
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundPage());
    m_hideView->setBackgroundColor(Qt::transparent);
    auto* tap = new kit::TapGestureRecognizer;
    tap->addAction([this](kit::GestureRecognizer*) { hideMenu(); });
    m_hideView->addGestureRecognizer(tap);
    m_contentScrollView->setShowsVerticalScrollIndicator(false);
    // The panel itself widens by the safe area; its content keeps its own insets. (Resting beyond
    // the left edge, right to left, the scroll view would otherwise take the whole way back to the
    // safe area as its inset and keep its rows off the panel.)
    m_contentScrollView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    addSubview(m_bgView);
    addSubview(m_hideView);
    m_bgView->addSubview(m_contentScrollView);
    m_contentScrollView->addSubview(m_contentView);

    QPointer<BVKLineRightMenuView> self(this);
    const auto close = [self] {
        if (self) self->hideMenu();
    };
    m_priceView->completeBlock = close;
    m_typeView->completeBlock = close; // the type view announces the new style itself
    m_riseFallView->completeBlock = close;
    m_colorView->completeBlock = [self] {
        if (!self) return;
        self->hideMenu();
        self->m_riseFallView->refreshButtons();
    };
    m_indicatorButton->setTitleWeight(kit::FontWeight::Medium);
    m_indicatorButton->addAction(kit::ControlEvent::TouchUpInside, [this] { indicatorButtonAction(); });

    m_panelWidth = scaledToWidth(st.panelWidth) + safeAreaInsets().right;
    placePanel(m_panelWidth); // just beyond the trailing edge
    QPointer<BVKLineRightMenuView> weakMenu(this);
    sys::NotificationCenter::defaultCenter().addObserver(kit::deviceOrientationDidChangeNotification,
                                                         [weakMenu](const sys::Notification&) {
                                                             if (weakMenu) weakMenu->fitPanelToSafeArea();
                                                         },
                                                         objectDisposeBag(this));
    m_hideView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().top().bottom().equalToSuperview();
        make.trailing().equalTo(m_bgView->anchors().leading());
    });
    m_contentScrollView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });

    kit::View* above = nullptr;
    const auto addRow = [&](kit::View* v, double gap, double height) {
        m_contentView->addSubview(v);
        v->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(st.rowLeading));
            if (above) make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(gap));
            else make.top().equalToSuperview().offset(scaledToWidth(gap));
            if (height > 0) make.size().equalTo(QSizeF(scaledToWidth(st.rowWidth), scaledToWidth(height)));
        });
        above = v;
    };
    const auto section = [&](const char* source, double gap) {
        auto* label = new kit::Label(sys::localized(QString::fromUtf8(source)));
        label->setFont(appFont(scaledToWidth(st.sectionFontSize)));
        kit::themeTextColor(label, GlobalPicker::themeTextProminent());
        addRow(label, gap, 0);
    };
    section("价格显示", st.firstSectionTop);
    addRow(m_priceView, st.rowTop, st.choiceRowHeight);
    section("图表类型", st.sectionGap);
    addRow(m_typeView, st.rowTop, st.choiceRowHeight);
    section("涨跌颜色", st.sectionGap);
    addRow(m_riseFallView, st.rowTop, st.riseFallRowHeight);
    section("颜色偏好", st.sectionGap);
    addRow(m_colorView, st.rowTop, st.colorRowHeight);
    addRow(m_indicatorButton, st.indicatorButtonTop, st.indicatorButtonHeight);
    // Four sections, each a title and a row under it, then the indicators' button.
    const double sectionHeads = 4 * (st.sectionTitleHeight + st.rowTop);
    const double contentHeight = scaledToWidth(st.firstSectionTop + 3 * st.sectionGap + sectionHeads + 2 * st.choiceRowHeight + st.riseFallRowHeight +
                                   st.colorRowHeight + st.indicatorButtonTop + st.indicatorButtonHeight + st.contentBottom);
    m_contentView->makeConstraints([contentHeight](kit::ConstraintMaker& make) {
        make.top().leading().equalToSuperview();
        make.width().equalToSuperview();
        make.height().equalTo(contentHeight);
    });
    m_contentScrollView->setContentSize(QSizeF(0, contentHeight));
}

void BVKLineRightMenuView::placePanel(double trailingOffset) {
    m_trailingOffset = trailingOffset;
    m_bgView->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.width().equalTo(m_panelWidth);
        make.trailing().equalToSuperview().offset(m_trailingOffset);
    });
}

void BVKLineRightMenuView::fitPanelToSafeArea() {
    const kit::DeviceOrientation orientation = kit::deviceOrientation(*this);
    if (orientation != kit::DeviceOrientation::LandscapeLeft && orientation != kit::DeviceOrientation::LandscapeRight) return;
    const bool widened = BVLandScreenKLineSwitchView::trailingInsetApplies(orientation, isInterfaceRightToLeft());
    const double width = scaledToWidth(kRightMenu.panelWidth) + (widened ? safeAreaInsets().right : 0);
    if (width == m_panelWidth) return;
    m_panelWidth = width;
    placePanel(m_trailingOffset);
}

void BVKLineRightMenuView::layoutSubviews() {
    kit::View::layoutSubviews();
    if (const kit::Insets safe = safeAreaInsets(); safe != m_lastSafeArea) {
        m_lastSafeArea = safe;
        fitPanelToSafeArea();
    }
}

void BVKLineRightMenuView::showMenu() {
    m_open = true;
    setHidden(false);
    setBackgroundColor(GlobalPicker::backdropDeepLandscape());
    placePanel(0);
    layoutIfNeeded();
}

void BVKLineRightMenuView::hideMenu() {
    m_open = false;
    QPointer<BVKLineRightMenuView> weak(this);
    kit::animate(slideSeconds, [this] {
        setBackgroundColor(Qt::transparent);
        placePanel(kMenuHiddenOffset);
        layoutIfNeeded();
    }, [weak](bool) {
        // A menu opened again meanwhile stays shown.
        if (weak && !weak->m_open) weak->setHidden(true);
    });
}

void BVKLineRightMenuView::indicatorButtonAction() {
    if (kit::ViewController* owner = owningViewController(this))
        if (!BVRouteScreens::show(BVScreenName::indicatorLandscape, {}, owner, BVRoutePresentation::presentFullScreen))
            qDebug() << "open" << BVScreenName::indicatorLandscape;
    hideMenu();
}

#include "moc_BVKLineRightMenuView.cpp"
