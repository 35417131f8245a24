#include "account/security/BVTwoFactorSwitchRow.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Switch.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a channel row, scaled to the screen's width.
struct ChannelRowStyle {
    double titleInset = 14;     // the title from the row's leading side
    double switchInset = 16;    // the switch from its trailing side
    double titleFont = Design::bodyFont;
};
constexpr ChannelRowStyle kChannelRow;
constexpr double kChannelRowRadius = 12;  // not scaled
constexpr double kChannelSwitchScale = 0.8;  // the switch drawn smaller than the kit's

} // namespace

BVTwoFactorSwitchRow::BVTwoFactorSwitchRow(const QString& title, QWidget* parent)
    : kit::View(parent), m_title(new kit::Label(title)), m_switch(new kit::Switch) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kChannelRowRadius);
    setClipsToBounds(true);
    addSubview(m_title);
    addSubview(m_switch);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_switch->setOnTintColor(GlobalPicker::themeBlueColor());
    m_switch->setScale(kChannelSwitchScale);
    // The switch only asks: it goes back at once and follows the record.
    m_switch->addAction(kit::ControlEvent::ValueChanged, [this] {
        const bool asked = m_switch->isOn();
        m_switch->setOn(!asked, false);
        changeOnSubject.onNext(asked);
    });
}

void BVTwoFactorSwitchRow::layoutSubviews() {
    m_title->setFont(appFont(scaledToWidth(kChannelRow.titleFont), kit::FontWeight::Medium));
    const double w = bounds().width(), h = bounds().height();
    const QSizeF title = m_title->intrinsicContentSize();
    const QSizeF sw = m_switch->intrinsicContentSize();
    // From the leading and trailing edges: mirrored right to left.
    const kit::LeadingPlacer place{w, isInterfaceRightToLeft()};
    place(m_title, scaledToWidth(kChannelRow.titleInset), (h - title.height()) / 2, title.width(), title.height());
    place.trailing(m_switch, scaledToWidth(kChannelRow.switchInset), (h - sw.height()) / 2, sw.width(), sw.height());
}

BVTwoFactorSMSView::BVTwoFactorSMSView(QWidget* parent) : BVTwoFactorSwitchRow(sys::localized(QStringLiteral("短信")), parent) {}
BVTwoFactotEmailView::BVTwoFactotEmailView(QWidget* parent) : BVTwoFactorSwitchRow(sys::localized(QStringLiteral("邮件")), parent) {}

#include "moc_BVTwoFactorSwitchRow.cpp"
