/*
 * Drives two logo animations, one for each kind of theme, in lockstep: both get the same frame,
 * progress and play or stop calls, and alpha alone decides which one is seen. Hiding is kept apart
 * from that and depends on the pull, so a theme change never has to know how far the header is
 * pulled. Scrolling sets the progress until refreshing starts; from then on the animation plays by
 * itself.
 */
#include "base/refresh/BVRefreshHeader.h"

#include "base/text/AppFont.h"
#include "base/progress/BVLogoAnimationView.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/TextColors.h"

namespace {
constexpr double kRefreshCaptionFontSize = 10; // a design length, scaled to the screen width
constexpr double logoSide = 32;
constexpr double logoTop = -4;
constexpr double labelOverlap = 8; // the caption starts this far above the logo's bottom
} // namespace

const QString BVRefreshHeader::caption = QStringLiteral("www.brisvale.com");

BVRefreshHeader::BVRefreshHeader(QWidget* parent) : kit::RefreshHeader(parent) {
    lastUpdatedTimeLabel()->setHidden(true);
    stateLabel()->setHidden(false);
    loadingView();
    loadingDarkView();
    applyThemeAlphas();
    // The callback uses this directly. The observation is held by m_bag, a member, so it ends with
    // the header.
    sys::NotificationCenter::defaultCenter().addObserver(
        kit::Theme::updateNotification, [this](const sys::Notification&) { updateNightSwitch(); }, m_bag);
    stateLabel()->setTextColor(GlobalPicker::themeBlueColor());
    stateLabel()->setFont(appFont(scaledToWidth(kRefreshCaptionFontSize)));
    for (auto state : {kit::RefreshState::Idle, kit::RefreshState::Pulling, kit::RefreshState::Refreshing})
        setTitle(caption, state);
}

BVRefreshHeader::~BVRefreshHeader() = default;

kit::LottieView* BVRefreshHeader::makeLogo(const QString& name) {
    auto* logo = new BVLogoAnimationView(name, 3);
    // A logo made while nothing is pulled starts hidden, matching what setPullingPercent() would
    // set.
    logo->setHidden(pullingPercent() == 0);
    addSubview(logo);
    setNeedsLayout();
    return logo;
}

kit::LottieView* BVRefreshHeader::loadingView() {
    // Made on first use and kept, so the other methods can call the getter without checking for
    // null.
    if (!m_loadingView) m_loadingView = makeLogo(QStringLiteral("logo-loading_lt"));
    return m_loadingView;
}

kit::LottieView* BVRefreshHeader::loadingDarkView() {
    if (!m_loadingDarkView) m_loadingDarkView = makeLogo(QStringLiteral("logo-loading"));
    return m_loadingDarkView;
}

void BVRefreshHeader::applyThemeAlphas() {
    // Index 0 is the dark theme; every other index shows the light logo.
    const bool dark = kit::Theme::index() == 0;
    loadingView()->setAlpha(dark ? 0 : 1);
    loadingDarkView()->setAlpha(dark ? 1 : 0);
}

void BVRefreshHeader::updateNightSwitch() {
    stateLabel()->setTextColor(GlobalPicker::themeBlueColor());
    applyThemeAlphas();
}

void BVRefreshHeader::layoutSubviews() {
    const QRectF b = bounds();
    const QRectF logo(b.center().x() - logoSide / 2, logoTop, logoSide, logoSide);
    loadingView()->setFrame(logo);
    loadingDarkView()->setFrame(logo);
    // The logo spans -4 to 28, so the caption starts at 28 - 8 = 20 and takes the height that is
    // left, or none in a header lower than that.
    const double labelTop = logo.bottom() - labelOverlap;
    stateLabel()->setFrame(QRectF(0, labelTop, b.width(), std::max(0.0, b.height() - labelTop)));
}

void BVRefreshHeader::setState(kit::RefreshState state) {
    // Without this return, setting Refreshing twice would rewind the running animation.
    if (state == this->state()) return;
    if (state == kit::RefreshState::Refreshing) applyThemeAlphas();
    kit::RefreshHeader::setState(state);
    for (kit::LottieView* logo : {loadingView(), loadingDarkView()}) {
        if (state == kit::RefreshState::Idle) {
            logo->stop();
        } else if (state == kit::RefreshState::Refreshing) {
            // The pull has left the logo at some point along its animation, so it is rewound
            // before it plays. Pulling has no branch here: the scroll position keeps setting the
            // progress.
            logo->setCurrentProgress(0);
            logo->play();
        }
    }
}

void BVRefreshHeader::setPullingPercent(double percent) {
    kit::RefreshHeader::setPullingPercent(percent);
    for (kit::LottieView* logo : {loadingView(), loadingDarkView()}) logo->setHidden(percent == 0);
}

void BVRefreshHeader::scrollViewContentOffsetDidChange(QPointF offset) {
    kit::RefreshHeader::scrollViewContentOffsetDidChange(offset);
    for (kit::LottieView* logo : {loadingView(), loadingDarkView()}) logo->setHidden(pullingPercent() == 0);
    // While refreshing, the offset must not set the progress, or it would fight the playing
    // animation.
    if (isRefreshing()) return;
    // Pulling down makes the offset negative, hence the negative divisor: on a screen 900 high, an
    // offset of -150 gives -150 / -300 = 0.5.
    const double progress = offset.y() / (screenHeight() / -3);
    for (kit::LottieView* logo : {loadingView(), loadingDarkView()}) logo->setCurrentProgress(progress);
}

#include "moc_BVRefreshHeader.cpp"
