#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

namespace kit {
class Switch;
}

// Stand-in for the app's page of the system settings: switches that allow the app's
// notifications, its use of the camera, its access to the photo album and to the calendars. The app is inactive while it is open; closing it makes the app active
// again, as coming back from the settings does.
class BVSystemSettingsViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVSystemSettingsViewController(QObject* parent = nullptr);
    kit::Switch* notificationSwitch() const { return m_switch; }
    kit::Switch* cameraSwitch() const { return m_cameraSwitch; }
    kit::Switch* albumSwitch() const { return m_albumSwitch; }
    kit::Switch* calendarSwitch() const { return m_calendarSwitch; }

    BVPanModalFormHeight longForm() const override;
    void sheetDidDismiss() override;

    // Opens it over the screen in front; what the application does with the settings address.
    static bool open();

protected:
    void viewDidLoad() override;

private:
    kit::Switch* m_switch = nullptr;
    kit::Switch* m_cameraSwitch = nullptr;
    kit::Switch* m_albumSwitch = nullptr;
    kit::Switch* m_calendarSwitch = nullptr;
};
