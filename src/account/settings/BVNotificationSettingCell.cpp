#include "account/settings/BVNotificationSettingCell.h"

#include "account/palette/AccountPalette.h"
#include "account/settings/BVAccountSetCell.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/models/account/BVNotificationSettingModel.h"
#include "kit/text/Label.h"
#include "kit/control/Switch.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {
// Design lengths of a notification setting row.
struct NotificationSettingStyle {
    double titleFont = Design::bodyFont;
    double titleInset = 14;     // the title from the leading side
    double switchInset = 14;    // the switch from the trailing side
};
constexpr NotificationSettingStyle kNotificationSetting;

// Unscaled: the switch's scale.
constexpr double kNotificationSwitchScale = 0.8;
} // namespace

BVNotificationSettingCell::BVNotificationSettingCell(const QString& identifier)
    : kit::CollectionViewCell(identifier), m_titleLabel(new kit::Label), m_stateSwitch(new kit::Switch) {
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextSettingTitle());
    m_stateSwitch->setScale(kNotificationSwitchScale);
    m_stateSwitch->setOnTintColor(GlobalPicker::themeBlueColor());
    contentView()->addSubview(m_titleLabel);
    contentView()->addSubview(m_stateSwitch);
}

void BVNotificationSettingCell::configure(const BVNotificationSettingItemModel& item) {
    m_titleLabel->setText(sys::localized(item.type == QLatin1String("push") ? QStringLiteral("推送") : QStringLiteral("电子邮件")));
    m_stateSwitch->setOn(item.value == QLatin1String("1"), false);
    setNeedsLayout();
}

void BVNotificationSettingCell::prepareForReuse() {
    kit::CollectionViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

void BVNotificationSettingCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const auto& st = kNotificationSetting;
    const QRectF b = bounds();
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF(scaledToWidth(st.titleInset), (b.height() - title.height()) / 2, title.width(), title.height()));
    const QSizeF sw = m_stateSwitch->intrinsicContentSize();
    m_stateSwitch->setFrame(QRectF(b.width() - scaledToWidth(st.switchInset) - sw.width(), (b.height() - sw.height()) / 2, sw.width(), sw.height()));
    if (isInterfaceRightToLeft()) mirrorSettingsRow(contentView(), b.width());
}

#include "moc_BVNotificationSettingCell.cpp"
