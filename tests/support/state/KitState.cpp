// The UI kit's process state, the same before every test: the dark theme, no cameras, no other
// apps installed, the scroll indicators' default style, the keyboard manager off (the app turns it on at start; tests that type do).
#include "kit/app/OutsideApps.h"
#include "kit/media/Camera.h"
#include "kit/app/Application.h"
#include "kit/theme/Theme.h"
#include "kit/control/Keyboard.h"
#include "kit/KeyboardManager.h"
#include "kit/scroll/ScrollView.h"
#include "support/TestState.h"

namespace {

const bvtest::StateReset kitState([] {
    if (kit::Theme::index() != 0) kit::Theme::setIndex(0);
    kit::OutsideApps::clear();
    kit::Keyboard::setAppAppearance(kit::Appearance::Unspecified);
    kit::ScrollView::setAppearanceIndicatorStyle(kit::ScrollView::IndicatorStyle::Default);
    kit::KeyboardManager::shared().setEnabled(false);
    kit::KeyboardManager::shared().setToolbarEnabled(false);
    kit::Camera::setSource(kit::Camera::Position::back, {});
    kit::Camera::setSource(kit::Camera::Position::front, {});
    kit::Camera::setAnswerToRequest(kit::Camera::Authorization::authorized);
});

} // namespace
