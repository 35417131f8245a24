#pragma once

#include "kit/Font.h"

namespace kit { class Label; }

// A label in the app font at the design size `size` (scaled to the screen width), in the theme's
// text colour at `alpha`, following theme switches.
kit::Label* makeThemedLabel(double size, kit::FontWeight weight, double alpha);
