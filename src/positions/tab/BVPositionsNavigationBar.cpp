/*
 * Runs the account-kind switch of the positions tab's bar. The account store's kind sets the
 * switch's title and the picture, while a tap goes through the throttle to toggle(), which turns
 * the triangle, flips the open flag and posts the new state for the panel. When the panel closes
 * by itself, a notification resets the flag and turns the triangle back without a new post. The
 * open flag and the turn count have to change together, since the triangle's direction comes from
 * the count alone.
 */
#include "positions/tab/BVPositionsNavigationBar.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/stores/BVAccountStore.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "sys/Notification.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "positions/keys/BVPositionsNotificationNames.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QPointer>
#include <chrono>
#include <numbers>

namespace {

// Design lengths of the positions tab's bar, scaled to the screen width where used.
struct PositionsBarStyle {
    double switchFont = Design::subtitleFont;
    double switchReach = 30;     // the account switch's touch area beyond its trailing edge
    double sideInset = Design::sideInset; // the switch and the account picture from the bar's sides
    double triangleGap = 6;      // after the switch
    double triangleSide = 8;
    double accountWidth = 101.5;
    double accountHeight = 30;
};
constexpr PositionsBarStyle kPositionsBar{};

// Template rendering makes the picture take the view's tint colour, so a new picture needs no new
// tint after an account change.
kit::Image liveImage(bool real) {
    return kit::Image::named(real ? QStringLiteral("position_live") : QStringLiteral("position_demo"))
        .withRenderingMode(kit::Image::RenderingMode::Template);
}
} // namespace

BVPositionsNavigationBar::BVPositionsNavigationBar(const QRectF& frame, QWidget* parent) : BVTradeBaseNavBar(frame, parent) {
    // Has to come before the subscriptions: the store may hand over its current kind while
    // subscribing, and applyAccountKind uses the button and picture without a null check.
    setupUI();
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    QPointer<BVPositionsNavigationBar> weak(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    BVAccountStore::shared().demoAccount().asObservable().subscribe([weak](const QString& kind) {
        if (weak) weak->applyAccountKind(kind);
    }).disposed(bag);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::positionUserTransform, [weak](const sys::Notification&) {
        // Ignored while closed, as an extra turn would leave the triangle pointing the wrong way
        // for the flag.
        if (!weak || !weak->m_isOpen) return;
        weak->m_isOpen = false;
        weak->turnTriangle();
    }, bag);
    // With taps at 0, 100 and 300 ms, toggle() runs at 0 and again at 500. Only taps are
    // throttled; a direct call to toggle() acts at once.
    m_switchButton->tap()
        .throttle(std::chrono::milliseconds(500), rx::SharingScheduler::current())
        .subscribe([weak](const rx::Unit&) {
            if (weak) weak->toggle();
        })
        .disposed(bag);
}

BVPositionsNavigationBar::~BVPositionsNavigationBar() = default;

void BVPositionsNavigationBar::setupUI() {
    BVTradeBaseNavBar::setupUI();
    // A repeated call would otherwise add a second set of controls over the first.
    if (m_switchButton) return;
    kit::View* content = contentView();
    m_switchButton = new kit::Button;
    m_switchButton->setTitle(sys::localized(QStringLiteral("模拟账户")));
    m_switchButton->setTitle(sys::localized(QStringLiteral("真实账户")), kit::StateSelected);
    // The combined state gets its own title so that the real-account text stays while the selected
    // switch is pressed.
    m_switchButton->setTitle(sys::localized(QStringLiteral("真实账户")), kit::StateSelected | kit::StateHighlighted);
    m_switchButton->titleLabel()->setFont(appFont(scaledToWidth(kPositionsBar.switchFont), kit::FontWeight::Medium));
    // The triangle ends 6 + 8 = 14 design units past the switch, so the extra 30 cover it and a
    // tap on it counts as a tap on the switch.
    const double grow = scaledToWidth(kPositionsBar.switchReach);
    ::setHitAreaInsets(m_switchButton, {0, 0, 0, grow});
    m_iconViewImageView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_liveImageView = new kit::ImageView(liveImage(true));
    content->addSubview(m_switchButton);
    content->addSubview(m_iconViewImageView);
    content->addSubview(m_liveImageView);
    m_switchButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionsBar.sideInset));
        // As high as the bar's content, so the whole height takes taps.
        make.centerY().height().equalToSuperview();
    });
    m_iconViewImageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_switchButton->anchors().trailing()).offset(scaledToWidth(kPositionsBar.triangleGap));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kPositionsBar.triangleSide));
    });
    m_liveImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionsBar.sideInset));
        make.centerY().equalToSuperview();
        make.width().equalTo(scaledToWidth(kPositionsBar.accountWidth));
        make.height().equalTo(scaledToWidth(kPositionsBar.accountHeight));
    });
    QPointer<BVPositionsNavigationBar> weak(this);
    kit::Theme::bind(this, QStringLiteral("positionsBar"), [weak](int index) {
        if (!weak) return;
        const QColor text = GlobalPicker::themeTextPrimary().at(index);
        weak->m_switchButton->setTitleColor(text);
        // The selected state gets the colour too, so both account titles look the same in either
        // theme.
        weak->m_switchButton->setTitleColor(text, kit::StateSelected);
        weak->m_iconViewImageView->setTintColor(text);
        weak->m_liveImageView->setTintColor(GlobalPicker::positionsLiveTint());
    });
}

// Only "0" means the real account; any other value shows the demo title and picture. The open flag
// is left alone, so a change of kind does not close the panel.
void BVPositionsNavigationBar::applyAccountKind(const QString& kind) {
    const bool real = kind == QLatin1String("0");
    m_switchButton->setSelected(real);
    m_liveImageView->setImage(liveImage(real));
}

void BVPositionsNavigationBar::turnTriangle() {
    ++m_turns;
    // Odd counts give half a turn and even ones none: the first opening makes the count 1 and the
    // angle pi, the close makes it 2 and the angle 0. Both callers flip the open flag as well, so
    // the count is odd exactly while the panel is open.
    const double angle = (m_turns % 2) * std::numbers::pi;
    QPointer<kit::ImageView> triangle(m_iconViewImageView);
    kit::animate(0.3, [triangle, angle] {
        if (triangle) triangle->setRotation(angle);
    });
}

void BVPositionsNavigationBar::toggle() {
    turnTriangle();
    // Flipped before posting, so that the notification carries the new state and a listener that
    // asks isOpen() gets the same answer.
    m_isOpen = !m_isOpen;
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    sys::post(center, BVNotificationName::positionUser, BVPanelToggle{.open = m_isOpen}, QVariant::fromValue<QObject*>(this));
    // Sent on opening and on closing alike, so the balance drop-down never stays up beside a panel
    // that has just changed.
    sys::post(center, BVNotificationName::balanceInfo, BVPanelToggle{.open = false, .animated = false});
}

#include "moc_BVPositionsNavigationBar.cpp"
