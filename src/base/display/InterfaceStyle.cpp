#include "base/display/InterfaceStyle.h"

#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/app/Application.h"
#include "kit/control/SegmentedControl.h"
#include "kit/theme/Theme.h"
#include "kit/control/Keyboard.h"
#include "kit/scroll/ScrollView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QObject>

std::optional<int> themeIndexOfAppearance(kit::Appearance look) {
    switch (look) {
    case kit::Appearance::Dark: return 0;
    case kit::Appearance::Light: return 1;
    case kit::Appearance::Unspecified: break;
    }
    return std::nullopt;
}

void showTheme(int index) {
    if (kit::Theme::index() != index) kit::Theme::setIndex(index);
    kit::ScrollView::setAppearanceIndicatorStyle(index == 0 ? kit::ScrollView::IndicatorStyle::White : kit::ScrollView::IndicatorStyle::Black);
}

bool interfaceStyleIsDark(int themeIndex) {
    // While the system's look is unknown the app keeps its theme (the tab bar starts on it), so
    // the look that follows the system is the theme's too.
    if (BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem)) {
        if (const auto system = themeIndexOfAppearance(kit::Application::shared().systemAppearance())) return *system == 0;
    }
    return themeIndex == 0;
}

kit::Appearance followedInterfaceStyle() {
    if (BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem)) return kit::Appearance::Unspecified;
    return kit::Theme::index() == 1 ? kit::Appearance::Light : kit::Appearance::Dark;
}

void bindInterfaceStyle(QObject* owner, std::function<void(bool dark)> apply) {
    kit::Theme::bind(owner, QStringLiteral("interfaceStyle"), [apply](int index) { apply(interfaceStyleIsDark(index)); });
    QObject::connect(&kit::Application::shared(), &kit::Application::appearanceChanged, owner,
                     [apply] { apply(interfaceStyleIsDark(kit::Theme::index())); });
}

void bindSegmentedControlStyle(kit::SegmentedControl* control) {
    bindInterfaceStyle(control, [control](bool dark) {
        const QColor text = GlobalPicker::themeTextPrimary().at(dark ? 0 : 1);
        control->setTitleColor(text);
        control->setTitleColor(text, true);
        control->setSelectedSegmentTintColor(GlobalPicker::themeSegmentSelected().at(dark ? 0 : 1));
    });
}

void followInterfaceStyleInKeyboards() {
    kit::Theme::bind(&kit::Application::shared(), QStringLiteral("keyboardLook"),
                     [](int) { kit::Keyboard::setAppAppearance(followedInterfaceStyle()); });
}
