#include "account/settings/BVThemeChangeView.h"

#include "account/settings/BVThemeManagerViewController.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/app/Application.h"

BVThemeChangeView::BVThemeChangeView() {
    setHidden(true);
    setUserInteractionEnabled(false);
    connect(&kit::Application::shared(), &kit::Application::appearanceChanged, this, [](kit::Appearance appearance) {
        if (!BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem) || appearance == kit::Appearance::Unspecified) return;
        BVThemeManagerViewController::applyTheme(appearance == kit::Appearance::Dark ? 0 : 1);
    });
}

#include "moc_BVThemeChangeView.cpp"
