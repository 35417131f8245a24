#include "shell/ui/BVSystemSettingsViewController.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "kit/theme/Theme.h"
#include "kit/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Switch.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "sys/NotificationAuthorization.h"

BVSystemSettingsViewController::BVSystemSettingsViewController(QObject* parent) : kit::ViewController(parent) {}

BVPanModalFormHeight BVSystemSettingsViewController::longForm() const { return BVPanModalFormHeight::content(150); }

bool BVSystemSettingsViewController::open() {
    kit::ViewController* front = topViewControllerOfKeyWindow();
    if (!front) return false;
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
    m_switch->value()
        .skip(1)
        .subscribe([](bool on) { sys::NotificationAuthorization::setStatus(on ? Status::authorized : Status::denied); })
        .disposed(objectDisposeBag(this));
}

#include "moc_BVSystemSettingsViewController.cpp"
