#include "home/calendar/BVCalendarPermissionsViewController.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/button/BVSheetButton.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "sys/NotificationAuthorization.h"

#include <QUrl>
#include <cmath>

namespace {

QString calendarPermissionTitle() { return sys::localized(QStringLiteral("无法访问日历权限，请前往系统设置中开启")); }

} // namespace

BVCalendarPermissionsViewController::BVCalendarPermissionsViewController(QObject* parent) : kit::ViewController(parent) {}

BVPanModalFormHeight BVCalendarPermissionsViewController::longForm() const {
    const double title = std::ceil(wrappedTextHeight(calendarPermissionTitle(), appFont(scaledToWidth(18), kit::FontWeight::Medium),
                                                     screenWidth() - scaledToWidth(44)));
    return BVPanModalFormHeight::content(title + scaledToWidth(172));
}

void BVCalendarPermissionsViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    m_titleLabel = new kit::Label(calendarPermissionTitle());
    m_titleLabel->setFont(appFont(scaledToWidth(18), kit::FontWeight::Medium));
    m_titleLabel->setAlpha(0.9);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_enableButton = makeSheetButton(sys::localized(QStringLiteral("去开启")), true);
    m_cancelButton = makeSheetButton(sys::localized(QStringLiteral("稍后")), false);
    view()->addSubview(m_titleLabel);
    view()->addSubview(m_enableButton);
    view()->addSubview(m_cancelButton);
    const double side = scaledToWidth(22);
    m_titleLabel->makeConstraints([side](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(30));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
    });
    m_enableButton->makeConstraints([this, side](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(32));
        make.height().equalTo(scaledToWidth(44));
    });
    m_cancelButton->makeConstraints([this, side](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalTo(m_enableButton->anchors().bottom()).offset(scaledToWidth(2));
        make.height().equalTo(scaledToWidth(44));
    });
    m_enableButton->tap().subscribe([this](const rx::Unit&) { openSettings(); }).disposed(objectDisposeBag(this));
    m_cancelButton->tap().subscribe([this](const rx::Unit&) { dismiss(true); }).disposed(objectDisposeBag(this));
}

void BVCalendarPermissionsViewController::openSettings() {
    kit::Application::shared().openURL(QUrl(sys::NotificationAuthorization::openSettingsURLString()));
    dismiss(true);
}

#include "moc_BVCalendarPermissionsViewController.cpp"
