#include "account/panels/BVAccountUserInfoView.h"

#include "account/settings/BVAccountLanguageCell.h"
#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/BVProgressHUD.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/BVScreenName.h"
#include "foundation/GlobalPicker.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "kit/Label.h"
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

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the block, scaled where they are used.
struct UserInfoStyle {
    double leading = 14;
    double avatar = 46;
    double nameGap = 10;
    double rowGap = 4;
    double pillPadding = 8;
    double pillHeight = 16;
    double badgeGap = 6;
    double copySize = 14;
    double arrowTrailing = 18;
};
constexpr UserInfoStyle kInfo;

double us(double v) { return scaledToWidth(v); }

} // namespace

void loadUserAvatar(kit::ImageView* view, const BVUserModel& user) {
    if (user.avatarImage) {
        view->setImage(kit::Image::fromImage(*user.avatarImage));
        return;
    }
    const QUrl url(user.avatar);
    if (user.avatar.isEmpty() || !url.isValid() || url.scheme().isEmpty()) return;
    view->setImage(kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle")));
    QPointer<kit::ImageView> weak(view);
    kit::ImageLoader::shared().load(url, [weak](const kit::Image& image) {
        if (weak && !image.isNull()) weak->setImage(image);
    });
}

BVAccountUserInfoView::BVAccountUserInfoView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent) : kit::View(parent) {
    m_avatar = new kit::ImageView;
    m_avatar->setClipsToBounds(true);
    m_avatar->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_name = new kit::Label;
    kit::themeTextColor(m_name, GlobalPicker::themeTextPrimary());
    m_group = new kit::Label;
    kit::themeTextColor(m_group, GlobalPicker::themeTextSecondary());
    kit::themeBackgroundColor(m_group, GlobalPicker::themeFillSoft());
    m_group->setTextAlignment(kit::TextAlignment::Center);
    m_group->setClipsToBounds(true);
    m_badge = new kit::Label;
    m_badge->setTextAlignment(kit::TextAlignment::Center);
    m_badge->setClipsToBounds(true);
    m_uid = new kit::Label;
    kit::themeTextColor(m_uid, GlobalPicker::themeTextTertiary());
    m_copy = new kit::Button;
    m_copy->setImage(kit::Image::named(QStringLiteral("acc_copy")));
    m_copy->setHitAreaInsets({-2, -10, -10, -10});
    m_arrow = makeRightArrowImageView();
    for (kit::View* v : std::initializer_list<kit::View*>{m_avatar, m_name, m_group, m_badge, m_uid, m_copy, m_arrow}) addSubview(v);

    QPointer<BVAccountUserInfoView> weak(this);
    m_copy->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->copyAction();
    });
    auto* tap = new kit::TapGestureRecognizer(this);
    tap->addAction([weak](kit::GestureRecognizer*) {
        if (weak) weak->pushInfoVC();
    });
    addGestureRecognizer(tap);
    user.subscribe([weak](const std::optional<BVUserModel>& user) {
        if (weak && user) weak->configure(*user);
    }).disposed(objectDisposeBag(this));
}

BVAccountUserInfoView::~BVAccountUserInfoView() = default;

void BVAccountUserInfoView::configure(const BVUserModel& user) {
    const bool verified = user.isRealName == QLatin1String("1");
    m_badge->setText(sys::localized(verified ? QStringLiteral("已认证") : QStringLiteral("未认证")));
    m_badge->setTextColor(verified ? GlobalPicker::safeGreen() : GlobalPicker::warningRed());
    m_group->setText(user.groupName);
    m_name->setText(user.nickname);
    m_uid->setText(QStringLiteral("UID: ") + user.userId);
    m_copyValue = user.userId;
    loadUserAvatar(m_avatar, user);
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

void BVAccountUserInfoView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{w, rtl};
    const double avatar = us(kInfo.avatar);
    m_avatar->setCornerRadius(avatar / 2);
    place(m_avatar, {us(kInfo.leading), us(6), avatar, avatar});
    m_name->setFont(appFont(us(14), kit::FontWeight::Medium));
    m_group->setFont(appFont(us(10)));
    m_badge->setFont(appFont(us(10), kit::FontWeight::Medium));
    m_uid->setFont(appFont(us(10), kit::FontWeight::Medium));
    const double textX = us(kInfo.leading) + avatar + us(kInfo.nameGap);
    const double nameHeight = m_name->intrinsicContentSize().height();
    const double nameWidth = m_name->intrinsicContentSize().width();
    place(m_name, {textX, us(8), nameWidth, nameHeight});
    const double pill = us(kInfo.pillHeight);
    const double groupWidth = m_group->intrinsicContentSize().width() + 2 * us(kInfo.pillPadding) + us(20);
    m_group->setCornerRadius(5);
    place(m_group, {textX + nameWidth + us(kInfo.badgeGap), us(8) + (nameHeight - pill) / 2, groupWidth, pill});
    const double badgeWidth = m_badge->intrinsicContentSize().width() + us(24);
    m_badge->setCornerRadius(7);
    QColor wash = m_badge->textColor();
    wash.setAlphaF(0.2);
    m_badge->setBackgroundColor(wash);
    place(m_badge, {textX + nameWidth + us(kInfo.badgeGap) * 2 + groupWidth, us(8) + (nameHeight - us(14)) / 2, badgeWidth, us(14)});
    const double uidY = us(8) + nameHeight + us(kInfo.rowGap);
    const double uidWidth = m_uid->intrinsicContentSize().width();
    const double uidHeight = m_uid->intrinsicContentSize().height();
    place(m_uid, {textX, uidY, uidWidth, uidHeight});
    place(m_copy, {textX + uidWidth + us(4), uidY + (uidHeight - us(kInfo.copySize)) / 2, us(kInfo.copySize), us(kInfo.copySize)});
    place(m_arrow, {w - us(kInfo.arrowTrailing) - us(7), us(6) + (avatar - us(12)) / 2, us(7), us(12)});
}

#include "moc_BVAccountUserInfoView.cpp"
