#include "account/me/BVAccountNavigationBar.h"

#include "account/panels/BVAccountUserInfoView.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "account/palette/AccountPalette.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the bar, scaled where they are used; the avatar keeps its size.
struct AccountBarStyle {
    double themeTrailing = 20;
    double buttonGap = 16;
    double bottom = 8;
    double button = 24;
    double badgeHeight = 14;
    double badgePadding = 4;
    double avatarLeading = 14;
    double nameGap = 6;
    double countFont = 10;
    double badgeOverlapX = 10;   // the badge over the message button's trailing corner, in from its edge
    double badgeRise = 4;        // and up above its top
    double nameFont = Design::bodyFont;
};
constexpr AccountBarStyle kBar;
constexpr double kAvatarSize = 32;
constexpr double kBarBadgeRadius = 7;   // not scaled
// The message button's touch area beyond its edges (top, left, bottom, right), not scaled: its wider
// slack lies toward the theme button in either direction.
constexpr kit::Insets kBarMessageHitLtr{-5, -10, -5, -20};
constexpr kit::Insets kBarMessageHitRtl{-5, -20, -5, -10};

// An icon drawn as a template in the bar's tint, a little faded in the dark theme.
constexpr double kBarIconAlphaDark = 0.8;
constexpr double kBarIconAlphaLight = 1.0;

kit::Button* barButton(const char* image) {
    auto* button = new kit::Button;
    button->setBackgroundImage(kit::Image::named(QString::fromLatin1(image)).withRenderingMode(kit::Image::RenderingMode::Template));
    QPointer<kit::Button> weak(button);
    kit::Theme::bind(button, QStringLiteral("barTint"), [weak](int index) {
        if (!weak) return;
        weak->setTintColor(GlobalPicker::themeTintMeBarIcon().at(index));
        weak->setAlpha(index == 0 ? kBarIconAlphaDark : kBarIconAlphaLight);
    });
    return button;
}

} // namespace

BVAccountNavigationBar::BVAccountNavigationBar(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent) : kit::View(parent) {
    m_theme = barButton("account_theme");
    m_msg = barButton("account_msg");
    m_badge = new kit::View;
    m_badge->setBackgroundColor(GlobalPicker::meMessageBadge());
    m_badge->setClipsToBounds(true);
    m_badge->setCornerRadius(kBarBadgeRadius);
    m_badge->setUserInteractionEnabled(false);
    m_count = new kit::Label;
    m_count->setTextColor(GlobalPicker::textOnAccent());
    m_count->setTextAlignment(kit::TextAlignment::Center);
    m_badge->addSubview(m_count);
    m_avatar = new kit::ImageView;
    m_avatar->setHidden(true);
    m_avatar->setClipsToBounds(true);
    m_avatar->setCornerRadius(kAvatarSize / 2);
    m_name = new kit::Label;
    m_name->setHidden(true);
    kit::themeTextColor(m_name, GlobalPicker::themeTextMeBarName());
    // The badge rides on the message button's corner, beyond its bounds: it lies in the bar, just
    // above the button, so that nothing cuts it; touches pass through it to the button.
    for (kit::View* v : std::initializer_list<kit::View*>{m_theme, m_msg, m_badge, m_avatar, m_name}) addSubview(v);

    QPointer<BVAccountNavigationBar> weak(this);
    m_theme->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->open(QStringLiteral("bv://account/theme"));
    });
    m_msg->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->open(QStringLiteral("bv://account/system/info"));
    });
    for (kit::View* target : {static_cast<kit::View*>(m_avatar), static_cast<kit::View*>(m_name)}) {
        auto* tap = new kit::TapGestureRecognizer(target);
        tap->addAction([weak](kit::GestureRecognizer*) {
            if (weak) weak->open(QStringLiteral("bv://account/user/personal/data"));
        });
        target->addGestureRecognizer(tap);
    }
    user.subscribe([weak](const std::optional<BVUserModel>& user) {
        if (weak && user) weak->configure(*user);
    }).disposed(objectDisposeBag(this));
}

BVAccountNavigationBar::~BVAccountNavigationBar() = default;

void BVAccountNavigationBar::configure(const BVUserModel& user) {
    m_badge->setHidden(user.msgNums == QLatin1String("0"));
    m_count->setText(user.msgNums);
    m_name->setText(user.nickname);
    loadUserAvatar(m_avatar, user);
    setNeedsLayout();
}

void BVAccountNavigationBar::open(const QString& route) {
    if (kit::NavigationController* navigation = owningNavigationController(this)) appNavigator().open(route, navigation);
}

void BVAccountNavigationBar::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    const double h = bounds().height();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{w, rtl};
    const double button = scaledToWidth(kBar.button);
    const double buttonY = h - scaledToWidth(kBar.bottom) - button;
    const double themeX = w - scaledToWidth(kBar.themeTrailing) - button;
    const double msgX = themeX - scaledToWidth(kBar.buttonGap) - button;
    place(m_theme, {themeX, buttonY, button, button});
    place(m_msg, {msgX, buttonY, button, button});
    m_msg->setHitAreaInsets(rtl ? kBarMessageHitRtl : kBarMessageHitLtr);
    m_count->setFont(appFont(scaledToWidth(kBar.countFont), kit::FontWeight::Medium));
    const double text = m_count->intrinsicContentSize().width();
    const double badgeWidth = std::max(scaledToWidth(kBar.badgeHeight), text + 2 * scaledToWidth(kBar.badgePadding));
    place(m_badge, {msgX + button - scaledToWidth(kBar.badgeOverlapX), buttonY - scaledToWidth(kBar.badgeRise), badgeWidth, scaledToWidth(kBar.badgeHeight)});
    m_count->setFrame({0, 0, badgeWidth, scaledToWidth(kBar.badgeHeight)});
    place(m_avatar, {scaledToWidth(kBar.avatarLeading), buttonY + (button - kAvatarSize) / 2, kAvatarSize, kAvatarSize});
    m_name->setFont(appFont(scaledToWidth(kBar.nameFont), kit::FontWeight::Semibold));
    const QSizeF name = m_name->intrinsicContentSize();
    place(m_name, {scaledToWidth(kBar.avatarLeading) + kAvatarSize + scaledToWidth(kBar.nameGap), buttonY + (button - name.height()) / 2, name.width(), name.height()});
}

#include "moc_BVAccountNavigationBar.cpp"
