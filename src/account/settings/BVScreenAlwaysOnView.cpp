/*
 * A switch row whose flips, once stored by the base class, turn the application's idle timer off
 * when on and back when off.
 */
#include "account/settings/BVScreenAlwaysOnView.h"

#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "kit/app/Application.h"
#include "sys/Localization.h"

BVScreenAlwaysOnView::BVScreenAlwaysOnView()
    : BVSettingsSwitchRow(sys::localized(QStringLiteral("屏幕常亮")), BVUserDefaultsKey::screenAlwaysOn) {
    onChange = [](bool on) { kit::Application::shared().setIdleTimerDisabled(on); };
}

#include "moc_BVScreenAlwaysOnView.cpp"
