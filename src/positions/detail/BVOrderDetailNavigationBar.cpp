#include "positions/detail/BVOrderDetailNavigationBar.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/EventPosting.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QPointer>

namespace {

// Design lengths of the bar, scaled to the screen width where used.
struct OrderDetailBarStyle {
    double arrowLeading = 16;    // the back arrow itself from the leading edge
    double backHitLeading = 16;  // the back button's touch area grown before it
    double titleLeading = 30;
    double titleFont = Design::subtitleFont;
    double codeFont = 10;
};
constexpr OrderDetailBarStyle kOrderDetailBar{};

// Unscaled: the back arrow's artwork leaves this much blank space before the arrow itself; the back
// button's touch area grown above, below and after it; the title's place's gap before the balance and
// its height; the title and the code each this far from the bar's centre line.
constexpr double kPositionBarArrowArtworkInset = 7;
constexpr double kBackHitVertical = 10;
constexpr double kBackHitTrailing = 100;
constexpr double kTitlePlaceGap = 2;
constexpr double kTitlePlaceHeight = 40;
constexpr double kTitleCentreGap = 2;
} // namespace

BVOrderDetailNavigationBar::BVOrderDetailNavigationBar(const QRectF& frame, QWidget* parent) : BVTradeBaseNavBar(frame, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    setupUI();
}

BVOrderDetailNavigationBar::~BVOrderDetailNavigationBar() = default;

void BVOrderDetailNavigationBar::setupUI() {
    BVTradeBaseNavBar::setupUI();
    if (m_leftButton) return;
    kit::View* content = contentView();
    m_placeView = new kit::View;
    m_placeView->setBackgroundColor(Qt::transparent);
    m_leftButton = new kit::Button;
    const bool rtl = isInterfaceRightToLeft();
    ::setHitAreaInsets(m_leftButton, {kBackHitVertical, scaledToWidth(kOrderDetailBar.backHitLeading), kBackHitVertical, kBackHitTrailing});
    m_titleLabel = new kit::Label(QStringLiteral("--"));
    m_titleLabel->setFont(appFont(scaledToWidth(kOrderDetailBar.titleFont), kit::FontWeight::Medium));
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.75);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    m_codeLabel = new kit::Label;
    m_codeLabel->setFont(appFont(scaledToWidth(kOrderDetailBar.codeFont)));
    m_codeLabel->setTextColor(GlobalPicker::instrumentCodeGrey());
    for (kit::View* view : std::initializer_list<kit::View*>{m_placeView, m_leftButton, m_titleLabel, m_codeLabel}) content->addSubview(view);
    kit::View* balance = balanceInfoView();
    m_placeView->makeConstraints([balance](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.trailing().equalTo(balance->anchors().leading()).offset(-kTitlePlaceGap);
        make.height().equalTo(kTitlePlaceHeight);
    });
    m_leftButton->makeConstraints([](kit::ConstraintMaker& make) {
        // The arrow itself at 16, clear of the title at 30.
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderDetailBar.arrowLeading) - kPositionBarArrowArtworkInset);
        make.centerY().equalToSuperview();
    });
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderDetailBar.titleLeading));
        make.trailing().equalTo(m_placeView->anchors().leading());
        make.bottom().equalTo(contentView()->anchors().centerY()).offset(-kTitleCentreGap);
    });
    m_codeLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().leading());
        make.top().equalTo(contentView()->anchors().centerY()).offset(kTitleCentreGap);
    });
    QPointer<BVOrderDetailNavigationBar> weak(this);
    kit::Theme::bind(this, QStringLiteral("backArrow"), [weak, rtl](int index) {
        if (!weak) return;
        const kit::Image arrow = kit::Image::named(rtl ? QStringLiteral("nav_back_rtl") : QStringLiteral("nav_back_ltr"))
                                     .withTintColor(GlobalPicker::themeTextPrimary().at(index));
        weak->m_leftButton->setImage(arrow);
    });
    m_leftButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->backAction();
    });
}

void BVOrderDetailNavigationBar::backAction() {
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::balanceInfo,
              BVPanelToggle{.open = false, .animated = false}, QVariant::fromValue<QObject*>(this));
    if (navigationBarBackTapped) {
        navigationBarBackTapped();
        return;
    }
    kit::ViewController* owner = owningViewController(this);
    if (owner && owner->navigationController()) owner->navigationController()->popViewController(true);
}

#include "moc_BVOrderDetailNavigationBar.cpp"
