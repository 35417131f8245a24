/*
 * Stacks the theme cards, the follow-system row, a tip and the keep-on row, and keeps cards and
 * follow switch in step. Picking a card ends following, both in the store and on the switch.
 * Turning following on applies the system's theme and marks its card; turning it off marks the
 * card of the stored theme. Constraints are made in applyMetrics(), which runs once the views
 * exist and again when the window turns.
 */
#include "account/settings/BVThemeManagerViewController.h"

#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "account/settings/BVAccountSetCell.h"
#include "account/settings/BVScreenAlwaysOnView.h"
#include "base/display/DesignValues.h"
#include "base/display/InterfaceStyle.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Switch.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/StateColors.h"

namespace {

// Design lengths of the theme screen.
struct ThemeScreenStyle {
    double side = Design::sideInset;
    double top = 16;
    double topHeight = 262;
    double rowGap = 14;
    double rowHeight = 46;
    double tipLeading = 30;
    double tipGap = 10;
    double alwaysOnGap = 20;
    double tipFont = Design::captionFont;
};
constexpr ThemeScreenStyle kTheme;

} // namespace

BVThemeManagerViewController::BVThemeManagerViewController(QObject* parent) : BaseViewController(parent) {}

// Needs no screen instance, so BVThemeChangeView can call it while the theme screen is closed. The
// index is stored as well as shown, which lets followSystemChanged() find it later.
void BVThemeManagerViewController::applyTheme(int index) {
    showTheme(index);
    BVUserDefaults::set(qint64(index), BVUserDefaultsKey::userInterfaceKey);
}

int BVThemeManagerViewController::systemThemeIndex() {
    // If the system's appearance maps to no theme, the theme in force decides: index 0 gives 0 and
    // any other index gives 1.
    return themeIndexOfAppearance(kit::Application::shared().systemAppearance()).value_or(kit::Theme::index() == 0 ? 0 : 1);
}

void BVThemeManagerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("主题模式")));
    m_topView = new BVThemeTopView;
    m_systemSelectView = new BVSystemSelectionView;
    m_tipLabel = new kit::Label(sys::localized(QStringLiteral("屏幕常亮提示语")));
    m_tipLabel->setTextColor(GlobalPicker::inactiveGrey());
    // Zero lifts the line limit, so the tip can wrap within the width that applyMetrics() gives
    // it.
    m_tipLabel->setNumberOfLines(0);
    m_screenAlwaysOnView = new BVScreenAlwaysOnView;
    for (kit::View* v : {static_cast<kit::View*>(m_topView), static_cast<kit::View*>(m_systemSelectView), static_cast<kit::View*>(m_tipLabel),
                         static_cast<kit::View*>(m_screenAlwaysOnView)})
        view()->addSubview(v);
    // The callbacks hold a guarded pointer, so one that runs after the screen has gone does not
    // touch it.
    QPointer<BVThemeManagerViewController> weak(this);
    // A card's choice ends following the system.
    m_topView->clickBlock = [weak] {
        // Written outside the guard, since the store does not depend on the screen.
        BVUserDefaults::set(false, BVUserDefaultsKey::followSystem);
        if (weak) weak->m_systemSelectView->selectSwitch()->setOn(false);
    };
    m_systemSelectView->onChange = [weak](bool on) {
        if (weak) weak->followSystemChanged(on);
    };
    // Has to follow the creation of all four views, because their constraints refer to one
    // another.
    applyMetrics();
    if (kit::Window* window = kit::Window::keyWindow())
        connect(window, &kit::Window::orientationChanged, this, [this](kit::Orientation) { applyMetrics(); });
}

// The row has stored the choice already.
void BVThemeManagerViewController::followSystemChanged(bool on) {
    if (on) {
        const int index = systemThemeIndex();
        applyTheme(index);
        m_topView->markTheme(index);
    } else {
        // Following has just ended, so the theme stays as it is and just the mark is set. A stored
        // value other than 1 marks card 0.
        m_topView->markTheme(BVUserDefaults::integer(BVUserDefaultsKey::userInterfaceKey) == 1 ? 1 : 0);
    }
    // Posted for both directions, after the theme and the mark are settled, so observers do not
    // see a half-done change.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::ThemeUpdateNotification);
}

// Fonts and lengths are scaled again on each call, and remaking replaces a view's former
// constraints instead of adding to them. Each view below the cards hangs from the bottom of the
// one above, so a longer tip pushes the last row down.
void BVThemeManagerViewController::applyMetrics() {
    m_tipLabel->setFont(appFont(scaledToWidth(kTheme.tipFont)));
    m_topView->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTheme.side));
        // The offset is negative because it runs inward from the trailing edge.
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTheme.side));
        make.top().equalToSuperview().offset(scaledToWidth(kTheme.top) + navigationBarTotalHeight());
        make.height().equalTo(scaledToWidth(kTheme.topHeight));
    });
    m_systemSelectView->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTheme.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTheme.side));
        // At a scale of 1 this row starts 16 + 262 + 14 = 292 under the navigation bar and ends at
        // 338, so the tip starts at 348.
        make.top().equalTo(m_topView->anchors().bottom()).offset(scaledToWidth(kTheme.rowGap));
        make.height().equalTo(scaledToWidth(kTheme.rowHeight));
    });
    // The same width as the constraint below, so the wrapped height is worked out for the width
    // really used: 375 - 60 = 315 on a screen 375 wide at a scale of 1.
    m_tipLabel->setPreferredMaxLayoutWidth(screenWidth() - scaledToWidth(2 * kTheme.tipLeading));
    m_tipLabel->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTheme.tipLeading));
        make.width().equalTo(screenWidth() - scaledToWidth(2 * kTheme.tipLeading));
        // No height is set here; it comes from the wrapped text.
        make.top().equalTo(m_systemSelectView->anchors().bottom()).offset(scaledToWidth(kTheme.tipGap));
    });
    m_screenAlwaysOnView->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTheme.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTheme.side));
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(scaledToWidth(kTheme.alwaysOnGap));
        make.height().equalTo(scaledToWidth(kTheme.rowHeight));
    });
}

#include "moc_BVThemeManagerViewController.cpp"
