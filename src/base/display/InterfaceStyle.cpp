#include "base/display/InterfaceStyle.h"

#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/app/Application.h"
#include "kit/control/SegmentedControl.h"
#include "kit/theme/Theme.h"
#include "kit/control/Keyboard.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QObject>

bool interfaceStyleIsDark(int themeIndex) {
    // While the system's look is unknown the app keeps its theme (the tab bar starts on it), so
    // the look that follows the system is the theme's too.
    if (BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem)) {
        const kit::Appearance system = kit::Application::shared().systemAppearance();
        if (system != kit::Appearance::Unspecified) return system == kit::Appearance::Dark;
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
