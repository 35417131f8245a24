#pragma once

#include <QString>

namespace sys {

// Facts about the app build.
class AppInfo {
public:
    // The short version ("1.0.0"): the application object's version, which main() sets from the
    // build's project version. Empty when none was set (as in tests).
    static QString shortVersion();
};

} // namespace sys
