/*
 * Builds a sheet with four labelled switches, for notifications, camera, album and calendars, and
 * writes each flip to the matching authorization setting. open() presents a new sheet and makes
 * the application Inactive; sheetDidDismiss() makes it Active again, so the two must stay paired.
 * viewDidLoad() reads the present statuses into the switches first and subscribes to them
 * afterwards. From then on data flows one way, from the switches to the settings.
 */
#include "shell/ui/BVSystemSettingsViewController.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Switch.h"
#include "kit/media/Camera.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "sys/CalendarStore.h"
#include "sys/NotificationAuthorization.h"
#include "sys/PhotoLibrary.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

BVSystemSettingsViewController::BVSystemSettingsViewController(QObject* parent) : kit::ViewController(parent) {}

// Nothing ties the last row to the sheet's bottom edge: the rows hang from the top, so adding one
// needs a larger height here.
BVPanModalFormHeight BVSystemSettingsViewController::longForm() const { return BVPanModalFormHeight::content(300); }

bool BVSystemSettingsViewController::open() {
    kit::ViewController* front = topViewControllerOfKeyWindow();
    if (!front) return false;
    // Set only once there is a screen to present over. Without a sheet, sheetDidDismiss() would
    // not run to set Active again.
    kit::Application::shared().setState(kit::ApplicationState::Inactive);
    presentPanModal(front, new BVSystemSettingsViewController);
    return true;
}

void BVSystemSettingsViewController::sheetDidDismiss() { kit::Application::shared().setState(kit::ApplicationState::Active); }

void BVSystemSettingsViewController::viewDidLoad() {
    using Status = sys::NotificationAuthorization::Status;
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    auto* title = new kit::Label(sys::localized(QStringLiteral("通知")));
    title->setFont(appFont(17, kit::FontWeight::Semibold));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    auto* row = new kit::Label(sys::localized(QStringLiteral("允许通知")));
    row->setFont(appFont(15));
    kit::themeTextColor(row, GlobalPicker::themeTextPrimary());
    m_switch = new kit::Switch;
    const Status status = sys::NotificationAuthorization::status();
    // Provisional reads as on, yet a flip writes only authorized or denied: switching a
    // provisional permission off and on again ends at authorized.
    m_switch->setOn(status == Status::authorized || status == Status::provisional);
    for (kit::View* v : std::initializer_list<kit::View*>{title, row, m_switch}) view()->addSubview(v);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.centerX().equalToSuperview();
    });
    row->makeConstraints([title](kit::ConstraintMaker& make) {
        make.top().equalTo(title->anchors().bottom()).offset(34);
        make.leading().equalToSuperview().offset(20);
    });
    m_switch->makeConstraints([row](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-20);
        make.centerY().equalTo(row->anchors().centerY());
    });
    // The first value is the state set above, not a flip, so it is skipped. Written back, it would
    // turn provisional into authorized just by opening the sheet. The subscription lives in this
    // controller's dispose bag.
    m_switch->value()
        .skip(1)
        .subscribe([](bool on) { sys::NotificationAuthorization::setStatus(on ? Status::authorized : Status::denied); })
        .disposed(objectDisposeBag(this));

    // The camera and the album: a row under the one before, each with its switch.
    kit::View* above = row;
    // Each call hangs its row 34 under `above` and then moves `above` to the new label, so the
    // order of the calls is the order on screen. `above` is a local captured by reference: the
    // lambda must not be kept beyond this function.
    const auto addRow = [this, &above](const QString& source, bool on) {
        auto* label = new kit::Label(sys::localized(source));
        label->setFont(appFont(15));
        kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
        auto* toggle = new kit::Switch;
        toggle->setOn(on);
        view()->addSubview(label);
        view()->addSubview(toggle);
        // Captured by value, so that this row stays tied to the label before it when `above` moves
        // on.
        label->makeConstraints([above](kit::ConstraintMaker& make) {
            make.top().equalTo(above->anchors().bottom()).offset(34);
            make.leading().equalToSuperview().offset(20);
        });
        toggle->makeConstraints([label](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-20);
            make.centerY().equalTo(label->anchors().centerY());
        });
        above = label;
        return toggle;
    };
    m_cameraSwitch = addRow(QStringLiteral("允许访问相机"), kit::Camera::authorizationStatus() == kit::Camera::Authorization::authorized);
    // The album asks isAccessible() instead of comparing with a single status, but a flip still
    // writes plain authorized or denied.
    m_albumSwitch = addRow(QStringLiteral("允许访问相册"), sys::PhotoLibrary::isAccessible(sys::PhotoLibrary::authorizationStatus()));
    m_calendarSwitch = addRow(QStringLiteral("允许访问日历"), sys::CalendarStore::access() == sys::CalendarStore::Access::granted);
    m_calendarSwitch->value()
        .skip(1)
        .subscribe([](bool on) { sys::CalendarStore::setAccess(on ? sys::CalendarStore::Access::granted : sys::CalendarStore::Access::denied); })
        .disposed(objectDisposeBag(this));
    m_cameraSwitch->value()
        .skip(1)
        .subscribe([](bool on) { kit::Camera::setAuthorizationStatus(on ? kit::Camera::Authorization::authorized : kit::Camera::Authorization::denied); })
        .disposed(objectDisposeBag(this));
    m_albumSwitch->value()
        .skip(1)
        .subscribe([](bool on) {
            sys::PhotoLibrary::setAuthorizationStatus(on ? sys::PhotoLibrary::Status::authorized : sys::PhotoLibrary::Status::denied);
        })
        .disposed(objectDisposeBag(this));
}

#include "moc_BVSystemSettingsViewController.cpp"
