#include "shell/services/BVThirdPartyManager.h"

#include "kit/KeyboardManager.h"
#include "network/BVConsole.h"
#include "sys/BVOutsideServices.h"

void BVThirdPartyManager::setup() { setup(Settings()); }

void BVThirdPartyManager::setup(const Settings& settings) {
    BVOutsideServices& services = BVOutsideServices::shared();
    services.facebookLaunch(true, true);
    services.attributionStart(settings.attributionAppToken, true, 2, settings.defaultTracker, true);
    services.analyticsConfigure();
    services.crashCollectionEnabled(true);
    services.pushRegister(39);  // badge, sound, alert and app-provided notification settings
    services.pushSetup(settings.pushAppKey, settings.pushChannel, true);
    services.pushResetBadge();
    BVConsole::print(QStringLiteral("resCode:0 registrationID:") + services.pushRegistrationID());
    // A press outside the field being edited ends the editing, on every screen that keeps it on;
    // fields without a bar of their own get the manager's above the keys.
    kit::KeyboardManager::shared().setEnabled(true);
    kit::KeyboardManager::shared().setToolbarEnabled(true);
}
