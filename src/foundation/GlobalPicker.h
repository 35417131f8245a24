#pragma once

// The app's one palette: every colour of the screens above the kit has a name, and code elsewhere types no
// colour of its own (scripts/check-palette rejects a literal). A name says what the colour is for. The names
// that several layers use are in the headers below, one per role, so that a file includes the role it uses and
// a new name rebuilds only the files of its role; those of one layer are in that layer's palette
// (src/<layer>/palette/<Layer>Palette.h, same namespace), so that a new colour rebuilds only the layer that uses it.
// Theme pairs are pickers of the kit's theme switcher, dark theme (index 0) first, light second: bind them with
// kit::themeBackgroundColor and the like, or read `.at(index)` inside a theme binding and `.current()` once.
// Fixed colours are the same in both themes. Two names may share a value where they serve different purposes.
// GlobalPicker.cpp defines the names of every role.

#include "foundation/palette/BackdropColors.h"  // tips, backdrops, shadows, page dots, button gradients
#include "foundation/palette/FeatureColors.h"   // chart tags, built documents, rise and fall, invite pages
#include "foundation/palette/StateColors.h"     // warnings, safe states, badges, highlights, greys
#include "foundation/palette/SurfaceColors.h"   // backgrounds and translucent fills
#include "foundation/palette/TextColors.h"      // text, the accent, text on fills
