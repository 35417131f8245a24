#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The colours that only the shell layer uses, beside it so that a new one rebuilds only this layer. They
// belong to the one palette (same namespace, same rules as foundation/GlobalPicker.h).
namespace GlobalPicker {

// ---- Backgrounds
// The floating tab bar.
const kit::ColorPicker& themeBackgroundFloatingTabBar();
// The shadow of the floating tab bar.
// The backdrop of the error cover.
const kit::ColorPicker& themeBackdropErrorCover();

// ---- Text and tints
// The chosen tab and the count badge of the tab bar.
const kit::ColorPicker& themeAccentTabBar();

// ---- Translucent fills over the page: white in the dark theme, the text grey in the light one
// The chosen-tab mark of the floating tab bar.
const kit::ColorPicker& themeFillTabIndicator();

// ---- Fills, backdrops and shadows
// A push banner.
const QColor& pushBannerBackground();
// The body text of a push banner.
const QColor& pushBannerBody();
// The close button of the opening advert.
const QColor& advertCloseFill();
// The field border of the keyboard demo screen.
const QColor& demoFieldBorder();

} // namespace GlobalPicker
