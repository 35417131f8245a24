#pragma once

#include <functional>

namespace kit { class ViewController; }

namespace BVOneClickTrading {
// Turns one-click trading on after the confirmation sheet, presented from `from`; `didChange`
// hears the new state. Turning it off needs no confirmation. Either way the setting is stored and
// "switchOneClickOpen" is posted with {"value": on}. Defined beside the bottom bar's one-click sheets.
void requestChange(kit::ViewController* from, bool on, std::function<void(bool on)> didChange);
} // namespace BVOneClickTrading
