#pragma once

#include <functional>
#include <optional>

class QObject;
namespace kit {
enum class Appearance;
class SegmentedControl;
} // namespace kit

// The theme index of a look: 0 for dark, 1 for light, none while the look is unspecified.
std::optional<int> themeIndexOfAppearance(kit::Appearance look);

// Shows theme `index` (0 dark, 1 light): the kit switches to it unless it is the one in force, and
// every scroll view draws light indicators over the dark theme's pages and dark ones over the
// light theme's.
void showTheme(int index);

// The look forced on a control that has a light and a dark style of its own (a segmented control):
// with "BVFollowSystem" on, the system's look, else dark for theme 0 and light for the other.
bool interfaceStyleIsDark(int themeIndex);

// Calls `apply` with that look now, after every theme switch and after every change of the
// system's look, while `owner` lives.
void bindInterfaceStyle(QObject* owner, std::function<void(bool dark)> apply);

// A segmented control drawn in that look, as the system draws one: white titles on a grey
// selected plate when dark, dark titles on a white plate when light.
void bindSegmentedControlStyle(kit::SegmentedControl* control);

// The look a screen asks for after a theme change: none of its own (the system's) while the app
// follows the system, else light for the light theme and dark otherwise.
kit::Appearance followedInterfaceStyle();

// Keys of the soft keyboard in that look, now and after every theme switch, for every field that
// does not ask for a look of its own. Called once at start.
void followInterfaceStyleInKeyboards();
