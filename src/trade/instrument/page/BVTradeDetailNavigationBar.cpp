/*
 * Builds the instrument page's bar and passes the page's values on to it. The constructor runs
 * setupUI(), which takes the content and balance views from the base bar, adds the accessors'
 * views and ties them in a chain from the leading edge: back button, rule, switch button, then
 * title and code strip up to the balance view. The setters forward to the title label or the
 * strip. A tap on the back button first posts a request to close the balance panel, then pops the
 * page.
 */
#include "trade/instrument/page/BVTradeDetailNavigationBar.h"

#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/EventPosting.h"
#include "trade/instrument/page/BVTradeDetailNavCodeView.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QDebug>
#include <utility>

namespace {

// Design lengths of the detail page's bar, scaled to the screen width where used.
struct DetailBarStyle {
    double backArtworkSize = 24;     // the back arrow's artwork, a square
    double backArtworkInset = 7;     // where the arrow starts inside its artwork
    double backArrowLeading = 10;    // the arrow itself from the leading edge
    double dividerOverlap = 2;       // the rule stands this far inside the back button
    double dividerHeight = 10;
    double switchLeading = 4;        // after the rule
    double switchSize = 16;
    double titleLeading = 6;         // after the switch button
};
constexpr DetailBarStyle kDetailBar{};

// Unscaled: the back button's width, the title's font size, the switch button's larger target
// (10 above and below, 60 on the trailing side).
constexpr double kDetailBarBackWidth = 40;
constexpr double kDetailBarTitleFont = 16;
constexpr kit::Insets kDetailBarSwitchHitInsets{10, 0, 10, 60};

} // namespace

BVTradeDetailNavigationBar::BVTradeDetailNavigationBar(const QRectF& frame, QWidget* parent) : BVTradeBaseNavBar(frame, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    BVTradeDetailNavigationBar::setupUI();
}

BVTradeDetailNavigationBar::~BVTradeDetailNavigationBar() = default;

kit::Button* BVTradeDetailNavigationBar::leftButton() {
    if (!m_leftButton) {
        m_leftButton = new kit::Button;
        m_leftButton->setBackgroundColor(Qt::transparent);
        m_backImageView = new kit::ImageView;
        const QString arrow = isInterfaceRightToLeft() ? QStringLiteral("nav_back_rtl") : QStringLiteral("nav_back_ltr");
        // Template rendering lets the tint colour below paint the arrow, so one picture per
        // direction serves the themes.
        m_backImageView->setImage(kit::Image::named(arrow).withRenderingMode(kit::Image::RenderingMode::Template));
        kit::themeTintColor(m_backImageView, GlobalPicker::themeTextPrimary());
        m_leftButton->addSubview(m_backImageView);
        // The artwork is drawn whole, set back by the arrow's inset inside it.
        m_backImageView->makeConstraints([](kit::ConstraintMaker& make) {
            // 10 less 7 puts the artwork 3 from the button's leading edge before scaling, so that
            // the arrow inside it starts at 10.
            make.leading().equalToSuperview().offset(scaledToWidth(kDetailBar.backArrowLeading - kDetailBar.backArtworkInset));
            make.centerY().equalToSuperview();
            make.width().height().equalTo(scaledToWidth(kDetailBar.backArtworkSize));
        });
        m_leftButton->addAction(kit::ControlEvent::TouchUpInside, [this] { leftButtonAction(); });
    }
    return m_leftButton;
}

kit::View* BVTradeDetailNavigationBar::lineView() {
    if (!m_lineView) {
        m_lineView = new kit::View;
        kit::themeBackgroundColor(m_lineView, GlobalPicker::themeDetailBarLine());
    }
    return m_lineView;
}

kit::Button* BVTradeDetailNavigationBar::switchButton() {
    if (!m_switchButton) {
        m_switchButton = new kit::Button;
        const QString name = isInterfaceRightToLeft() ? QStringLiteral("trade_product_switch1") : QStringLiteral("trade_product_switch");
        m_switchButton->setBackgroundImage(kit::Image::named(name).withRenderingMode(kit::Image::RenderingMode::Template));
        // The handler gets a theme index and picks the tint for it. It captures the button's
        // pointer, not the bar.
        kit::Theme::bind(m_switchButton, QStringLiteral("tintColor"),
                         [button = m_switchButton](int index) { button->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
        ::setHitAreaInsets(m_switchButton, kDetailBarSwitchHitInsets);
    }
    return m_switchButton;
}

kit::Label* BVTradeDetailNavigationBar::titleLabel() {
    if (!m_titleLabel) {
        m_titleLabel = new kit::Label(QStringLiteral("--"));
        m_titleLabel->setFont(appFont(kDetailBarTitleFont, kit::FontWeight::Medium));
        // A long name shrinks from size 16 to no less than 12 (16 x 0.75). The low compression
        // resistance below lets the label give way to the balance view rather than push it.
        m_titleLabel->setAdjustsFontSizeToFitWidth(true);
        m_titleLabel->setMinimumScaleFactor(0.75);
        kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
        m_titleLabel->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    }
    return m_titleLabel;
}

BVTradeDetailNavCodeView* BVTradeDetailNavigationBar::pageScrollView() {
    if (!m_pageScrollView) m_pageScrollView = new BVTradeDetailNavCodeView;
    return m_pageScrollView;
}

void BVTradeDetailNavigationBar::setupUI() {
    BVTradeBaseNavBar::setupUI();
    // The rest runs once, since a second pass would add the constraints again. The base step above
    // comes before the guard, so it runs on each call.
    if (std::exchange(m_built, true)) return;
    kit::View* content = contentView();
    kit::View* balance = balanceInfoView();
    content->addSubview(leftButton());
    content->addSubview(lineView());
    content->addSubview(switchButton());
    content->addSubview(titleLabel());
    content->addSubview(pageScrollView());
    leftButton()->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().centerY().equalToSuperview();
        make.width().equalTo(kDetailBarBackWidth);
        make.height().equalTo(navigationBarHeight());
    });
    lineView()->makeConstraints([this](kit::ConstraintMaker& make) {
        // The negative offset moves the rule back over the button's trailing edge: with a 40 wide
        // button and a scale of 1 it stands at 38.
        make.leading().equalTo(leftButton()->anchors().trailing()).offset(-scaledToWidth(kDetailBar.dividerOverlap));
        make.centerY().equalToSuperview();
        make.height().equalTo(scaledToWidth(kDetailBar.dividerHeight));
        // One physical pixel: at a device pixel ratio of 2 this is 0.5. The ratio is read once,
        // when the bar is built.
        make.width().equalTo(1.0 / devicePixelRatioF());
    });
    switchButton()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(lineView()->anchors().trailing()).offset(scaledToWidth(kDetailBar.switchLeading));
        make.centerY().equalTo(lineView()->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(kDetailBar.switchSize));
    });
    titleLabel()->makeConstraints([this, balance](kit::ConstraintMaker& make) {
        make.leading().equalTo(switchButton()->anchors().trailing()).offset(scaledToWidth(kDetailBar.titleLeading));
        make.trailing().equalTo(balance->anchors().leading());
        make.top().equalToSuperview();
    });
    pageScrollView()->makeConstraints([this, balance](kit::ConstraintMaker& make) {
        make.leading().equalTo(titleLabel()->anchors().leading());
        make.bottom().equalToSuperview();
        make.trailing().equalTo(balance->anchors().leading());
        // The strip is one row tall, so its other row lies outside the visible part. In a 44 high
        // content view it takes the lower 24 and leaves 20 for the title.
        make.height().equalTo(BVTradeNavCodeScrollView::rowHeight());
    });
}

void BVTradeDetailNavigationBar::leftButtonAction() {
    // The close request goes out before the pop and carries this bar along.
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::balanceInfo,
              BVPanelToggle{.open = false, .animated = false}, QVariant::fromValue<QObject*>(this));
    kit::ViewController* owner = owningViewController(this);
    // Without an owning controller or a navigation controller nothing is popped, though the
    // notification has been posted.
    if (kit::NavigationController* navigation = owner ? owner->navigationController() : nullptr) navigation->popViewController(true);
}

void BVTradeDetailNavigationBar::setCodeIndex(int index) {
    // The jump is not animated, and an index other than 1 shows the code row.
    pageScrollView()->showRow(index, false);
    qDebug().noquote() << "navCodeIndex offset:" << pageScrollView()->contentOffset().y();
}

void BVTradeDetailNavigationBar::setName(const QString& name) { titleLabel()->setText(name); }

void BVTradeDetailNavigationBar::setFeature(const QString& feature) { pageScrollView()->setCodeText(feature); }

void BVTradeDetailNavigationBar::setPanel(const BVTradeDetailsPanelDataShowModel& panel) {
    // The two colours treat a missing value differently: an empty current colour leaves the price
    // label as it was, while an empty rate colour sets the change to grey, replacing the colour of
    // an earlier panel.
    pageScrollView()->setValues(panel.current.value, panel.current.color, panel.rate.value,
                                panel.rate.color.value_or(GlobalPicker::unchangedGrey()));
}

#include "moc_BVTradeDetailNavigationBar.cpp"
