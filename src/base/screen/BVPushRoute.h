#pragma once

#include <QString>

namespace kit {
class View;
}

// Opens `route` through the app's navigator, pushed on the navigation stack of the screen that
// holds `view` (without one the navigator opens it with no stack to push on).
void pushRoute(kit::View* view, const QString& route);
