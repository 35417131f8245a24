#pragma once

#include "kit/View.h"

// An invisible view that the root tab bar keeps in its view: while the theme follows the system,
// each change of the system's look applies the matching theme and stores it as the chosen one.
class BVThemeChangeView : public kit::View {
    Q_OBJECT
public:
    BVThemeChangeView();
};
