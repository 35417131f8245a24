/*
 * Turns each user record of the feed into texts, badge colours and an avatar, then places them by
 * hand. The constructor builds the subviews once and subscribes; a record that is present goes
 * through configure, which sets content and asks for a new layout. layoutSubviews sets the scaled
 * fonts before it measures, so the frames follow the current texts and width. The copy button
 * takes the bare id from m_copyValue, not from the label, which keeps the "UID: " prefix off the
 * clipboard.
 */
#include "account/panels/BVAccountUserInfoView.h"

#include "account/palette/AccountPalette.h"
#include "account/settings/BVAccountLanguageCell.h"
#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the block, scaled where they are used.
struct UserInfoStyle {
    // The texts start after leading, avatar and textGap: 28 + 46 + 12 = 86 design points from the
    // leading edge.
    double leading = 28;
    double avatarTop = 12;
    double avatar = 46;
    double textGap = 12;      // from the avatar to the texts
    double nameHeight = 26;
    double copySize = 12;
    double copyGap = 4;
    double pillTop = 4;       // below the UID line
    double pillHeight = 16;
    // The floor for a short or empty group name. With 3 of padding on both sides, the pill starts
    // to grow once the name is wider than 36 - 2 * 3 = 30.
    double pillMinimumWidth = 36;
    double pillPadding = 3;
    double badgeGap = 6;
    double badgeHeight = 14;
    // Centred text gets half of this, 7, on either side. The label starts 10 into the badge, so
    // its text starts at 10 + 7 = 17, just clear of the seal, which ends at 15.
    double badgePadding = 14; // added to the badge text's width
    double badgeTextLeading = 10; // the seal covers the text's first points
    double sealWidth = 15;
    double arrowTrailing = 34;
    double arrowWidth = 7;
    double arrowHeight = 12;
    double nameFont = Design::bodyFont;
    double detailFont = 10;    // the group's, the badge's and the user id's
};
constexpr UserInfoStyle kInfo;
// Both radii stay unscaled although the heights scale; the badge's 7 is exactly half its height of
// 14 at a scale of 1.
constexpr double kPillRadius = 5;
constexpr double kBadgeRadius = 7;
// Negative values reach outside the button, which is only 12 design points a side; the first side
// gets 2, the other three 10.
constexpr kit::Insets kUserInfoCopyHitArea{-2, -10, -10, -10};  // not scaled

} // namespace

// A picked image wins and starts no request. For an address the placeholder goes in first, and it
// stays when the load brings no usable image.
void loadUserAvatar(kit::ImageView* view, const BVUserModel& user) {
    if (user.avatarImage) {
        view->setImage(kit::Image::fromImage(*user.avatarImage));
        return;
    }
    // The scheme check is needed besides isValid: a relative text such as "avatars/7.png" is a
    // valid QUrl but names no place to load from.
    const QUrl url(user.avatar);
    if (user.avatar.isEmpty() || !url.isValid() || url.scheme().isEmpty()) return;
    view->setImage(kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle")));
    QPointer<kit::ImageView> weak(view);
    // The load can finish after the view is gone, so the callback holds a QPointer and checks it
    // before touching the view.
    kit::ImageLoader::shared().load(url, [weak](const kit::Image& image) {
        if (weak && !image.isNull()) weak->setImage(image);
    });
}

// Sets only what does not depend on the record or the width: badge texts and colours wait for
// configure, fonts and frames for layoutSubviews.
BVAccountUserInfoView::BVAccountUserInfoView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent) : kit::View(parent) {
    m_avatar = new kit::ImageView;
    m_avatar->setClipsToBounds(true);
    m_avatar->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_name = new kit::Label;
    kit::themeTextColor(m_name, GlobalPicker::themeTextUserName());
    m_group = new kit::Label;
    m_group->setTextColor(GlobalPicker::themeBlueColor());
    m_group->setBackgroundColor(GlobalPicker::userGroupPillFill());
    m_group->setTextAlignment(kit::TextAlignment::Center);
    m_group->setClipsToBounds(true);
    m_badge = new kit::Label;
    m_badge->setTextAlignment(kit::TextAlignment::Center);
    m_badge->setClipsToBounds(true);
    m_badgeIcon = new kit::ImageView;
    m_uid = new kit::Label;
    kit::themeTextColor(m_uid, GlobalPicker::themeTextUserID());
    m_copy = new kit::Button;
    // Template rendering draws the picture's shape in the tint colour, so one picture serves the
    // themes and the binding below only swaps the tint.
    m_copy->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_copy, QStringLiteral("copyTint"), [copy = m_copy](int index) { copy->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    m_copy->setAlpha(Opacity::tertiaryIcon);
    m_copy->setHitAreaInsets(kUserInfoCopyHitArea);
    m_arrow = makeRightArrowImageView();
    // Later subviews lie on top. m_badgeIcon has to follow m_badge, whose background would
    // otherwise cover the end of the seal.
    for (kit::View* v : std::initializer_list<kit::View*>{m_avatar, m_name, m_group, m_badge, m_badgeIcon, m_uid, m_copy, m_arrow}) addSubview(v);

    QPointer<BVAccountUserInfoView> weak(this);
    m_copy->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->copyAction();
    });
    auto* tap = new kit::TapGestureRecognizer(this);
    tap->addAction([weak](kit::GestureRecognizer*) {
        if (weak) weak->pushInfoVC();
    });
    addGestureRecognizer(tap);
    // Subscribe last: a feed that replays its current record calls configure from inside this
    // constructor, and configure uses the labels and image views made above.
    user.subscribe([weak](const std::optional<BVUserModel>& user) {
        if (weak && user) weak->configure(*user);
    }).disposed(objectDisposeBag(this));
}

BVAccountUserInfoView::~BVAccountUserInfoView() = default;

// Only the exact text "1" counts as verified; "0", "3" or an empty value gives the unverified
// badge. One colour serves the text, the seal and, through layoutSubviews, the badge's background.
void BVAccountUserInfoView::configure(const BVUserModel& user) {
    const bool verified = user.isRealName == QLatin1String("1");
    const QColor& colour = verified ? GlobalPicker::userVerifiedBadge() : GlobalPicker::userUnverifiedBadge();
    m_badge->setText(sys::localized(verified ? QStringLiteral("已认证") : QStringLiteral("未认证")));
    m_badge->setTextColor(colour);
    m_badgeIcon->setImage(kit::Image::named(verified ? QStringLiteral("checkmark_seal_fill") : QStringLiteral("xmark_seal_fill"))
                              .withRenderingMode(kit::Image::RenderingMode::Template));
    m_badgeIcon->setTintColor(colour);
    m_group->setText(user.groupName);
    m_name->setText(user.nickname);
    m_uid->setText(QStringLiteral("UID: ") + user.userId);
    m_copyValue = user.userId;
    loadUserAvatar(m_avatar, user);
    // Needed for more than the new text widths: the badge's background is derived from its text
    // colour during layout.
    setNeedsLayout();
}

void BVAccountUserInfoView::copyAction() {
    QGuiApplication::clipboard()->setText(m_copyValue);
    BVProgressHUD::show(0, sys::localized(QStringLiteral("复制成功")));
}

void BVAccountUserInfoView::pushInfoVC() {
    kit::NavigationController* navigation = owningNavigationController(this);
    if (navigation) BVRouteScreens::show(BVScreenName::accountInformation, {}, navigation, BVRoutePresentation::push);
}

// Three lines beside the avatar: the nickname, "UID: " with its copy button, then the group's pill
// and the verification badge; the arrow faces the avatar's middle.
void BVAccountUserInfoView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    // The x values below are distances from the leading edge; place needs the width to mirror them
    // in a right-to-left interface.
    const kit::LeadingPlacer place{w, isRightToLeft()};
    const double avatar = scaledToWidth(kInfo.avatar);
    m_avatar->setCornerRadius(avatar / 2);
    place(m_avatar, {scaledToWidth(kInfo.leading), scaledToWidth(kInfo.avatarTop), avatar, avatar});
    m_name->setFont(appFont(scaledToWidth(kInfo.nameFont), kit::FontWeight::Medium));
    m_group->setFont(appFont(scaledToWidth(kInfo.detailFont)));
    m_badge->setFont(appFont(scaledToWidth(kInfo.detailFont), kit::FontWeight::Medium));
    m_uid->setFont(appFont(scaledToWidth(kInfo.detailFont), kit::FontWeight::Medium));
    const double arrowX = w - scaledToWidth(kInfo.arrowTrailing) - scaledToWidth(kInfo.arrowWidth);
    place(m_arrow, {arrowX, scaledToWidth(kInfo.avatarTop) + (avatar - scaledToWidth(kInfo.arrowHeight)) / 2, scaledToWidth(kInfo.arrowWidth), scaledToWidth(kInfo.arrowHeight)});
    const double textX = scaledToWidth(kInfo.leading) + avatar + scaledToWidth(kInfo.textGap);
    // What the texts may fill before the arrow. At a scale of 1 and a width of 375, arrowX is 375
    // - 34 - 7 = 334 and room is 334 - 12 - 86 = 236. The floor of 0 keeps a very narrow view from
    // giving negative widths.
    const double room = std::max(0.0, arrowX - scaledToWidth(kInfo.textGap) - textX);
    const double nameHeight = scaledToWidth(kInfo.nameHeight);
    place(m_name, {textX, 0, std::min(m_name->intrinsicContentSize().width(), room), nameHeight});
    const QSizeF uid = m_uid->intrinsicContentSize();
    const double copy = scaledToWidth(kInfo.copySize);
    // The id gives way before the copy button does: with a room of 236 it gets at most 236 - 4 -
    // 12 = 220, so the button still ends within the room.
    const double uidWidth = std::min(uid.width(), std::max(0.0, room - scaledToWidth(kInfo.copyGap) - copy));
    place(m_uid, {textX, nameHeight, uidWidth, uid.height()});
    place(m_copy, {textX + uidWidth + scaledToWidth(kInfo.copyGap), nameHeight + (uid.height() - copy) / 2, copy, copy});
    const double pillTop = nameHeight + uid.height() + scaledToWidth(kInfo.pillTop);
    const double pill = scaledToWidth(kInfo.pillHeight);
    const double pillWidth = std::max(scaledToWidth(kInfo.pillMinimumWidth), m_group->intrinsicContentSize().width() + 2 * scaledToWidth(kInfo.pillPadding));
    m_group->setCornerRadius(kPillRadius);
    place(m_group, {textX, pillTop, pillWidth, pill});
    const double badgeWidth = m_badge->intrinsicContentSize().width() + scaledToWidth(kInfo.badgePadding);
    const double badgeHeight = scaledToWidth(kInfo.badgeHeight);
    m_badge->setCornerRadius(kBadgeRadius);
    m_badge->setBackgroundColor(GlobalPicker::userBadgeWash(m_badge->textColor()));
    const double badgeX = textX + pillWidth + scaledToWidth(kInfo.badgeGap);
    place(m_badge, {badgeX + scaledToWidth(kInfo.badgeTextLeading), pillTop + (pill - badgeHeight) / 2, badgeWidth, badgeHeight});
    place(m_badgeIcon, {badgeX, pillTop + (pill - badgeHeight) / 2, scaledToWidth(kInfo.sealWidth), badgeHeight});
}

#include "moc_BVAccountUserInfoView.cpp"
