#include "base/screen/InterfaceStyle.h"

#include "foundation/BVUserDefaultsKey.h"
#include "kit/app/Application.h"
#include "kit/theme/Theme.h"

kit::Appearance followedInterfaceStyle() {
    if (BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem)) return kit::Appearance::Unspecified;
    return kit::Theme::index() == 1 ? kit::Appearance::Light : kit::Appearance::Dark;
}
