#pragma once

#include "kit/device/DeviceProfile.h"

#include <QImage>
#include <QString>
#include <functional>

namespace kit {

class View;

struct ScreenshotOptions {
    DeviceProfile profile = DeviceProfile::phone();
    Orientation orientation = Orientation::Portrait;
    int theme = -1;   // -1: the theme in force
    QString language; // empty: the language in force
    double scale = 2; // pixels per point
};

// Builds a screen in a window of the given profile, theme and language, lays it out and renders
// it; theme and language are put back afterwards. For tests and for looking at screens.
QImage renderScreen(const std::function<View*()>& makeScreen, const ScreenshotOptions& options = {});
// Renders a view as it is, at its frame's size.
QImage renderView(View* view, double scale = 2);
bool saveScreenshot(const QImage& image, const QString& path);

} // namespace kit
