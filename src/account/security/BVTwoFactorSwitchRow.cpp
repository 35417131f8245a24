#include "account/security/BVTwoFactorSwitchRow.h"

#include "base/AppFont.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/Switch.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

BVTwoFactorSwitchRow::BVTwoFactorSwitchRow(const QString& title, QWidget* parent)
    : kit::View(parent), m_title(new kit::Label(title)), m_switch(new kit::Switch) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(12);
    setClipsToBounds(true);
    addSubview(m_title);
    addSubview(m_switch);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_switch->setOnTintColor(GlobalPicker::themeBlueColor());
    // The switch only asks: it goes back at once and follows the record.
    m_switch->addAction(kit::ControlEvent::ValueChanged, [this] {
        const bool asked = m_switch->isOn();
        m_switch->setOn(!asked, false);
        changeOnSubject.onNext(asked);
    });
}

void BVTwoFactorSwitchRow::layoutSubviews() {
    m_title->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    const double w = bounds().width(), h = bounds().height();
    const QSizeF title = m_title->intrinsicContentSize();
    const QSizeF sw = m_switch->intrinsicContentSize();
    m_title->setFrame({scaledToWidth(14), (h - title.height()) / 2, title.width(), title.height()});
    m_switch->setFrame({w - scaledToWidth(16) - sw.width(), (h - sw.height()) / 2, sw.width(), sw.height()});
}

BVTwoFactorSMSView::BVTwoFactorSMSView(QWidget* parent) : BVTwoFactorSwitchRow(sys::localized(QStringLiteral("短信")), parent) {}
BVTwoFactotEmailView::BVTwoFactotEmailView(QWidget* parent) : BVTwoFactorSwitchRow(sys::localized(QStringLiteral("邮件")), parent) {}

#include "moc_BVTwoFactorSwitchRow.cpp"
