/*
 * Listens for changes of the system's appearance and passes the matching theme to the theme
 * screen's static function.
 */
#include "account/settings/BVThemeChangeView.h"

#include "account/settings/BVThemeManagerViewController.h"
#include "base/display/InterfaceStyle.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/app/Application.h"

BVThemeChangeView::BVThemeChangeView() {
    setHidden(true);
    setUserInteractionEnabled(false);
    connect(&kit::Application::shared(), &kit::Application::appearanceChanged, this, [](kit::Appearance appearance) {
        // Read at each change, so a flip of the setting needs no reconnecting.
        if (!BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem)) return;
        // An appearance without a matching theme changes nothing.
        if (const auto index = themeIndexOfAppearance(appearance)) BVThemeManagerViewController::applyTheme(*index);
    });
}

#include "moc_BVThemeChangeView.cpp"
