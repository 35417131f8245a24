#pragma once

#include "kit/window/DeviceProfile.h"

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace kit {
class Window;
}

namespace basetest {

// Renders states of a screen side by side into one sheet per device profile and theme, written
// to $BV_SCREENSHOT_DIR (else the test's data folder) so that they can be looked at. A state that
// draws a single colour, or a sheet that is not written and read back whole, fails the test.
struct PictureSheet {
    QString name;
    // Builds one state in the key window given; called once per state, profile and theme.
    std::vector<std::function<void(kit::Window&)>> states;
    void render() const;
};

} // namespace basetest
