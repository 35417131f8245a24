#pragma once

// What the palette files define their names with (foundation/GlobalPicker.cpp and each layer's palette);
// nothing else includes it.
#include "kit/Color.h"
#include "kit/theme/Theme.h"

#include <QColor>

namespace GlobalPicker {

inline QColor hex(const char* text) { return kit::hexColor(QString::fromLatin1(text)); }

// A named colour at another opacity (0-255).
inline QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

} // namespace GlobalPicker

// One picker per name, made once: dark first, light second.
#define THEME_PAIR(name, dark, light)                 \
    const kit::ColorPicker& name() {                  \
        static const kit::ColorPicker p{dark, light}; \
        return p;                                     \
    }
// One colour per name, made once.
#define FIXED(name, ...)                     \
    const QColor& name() {                   \
        static const QColor c = __VA_ARGS__; \
        return c;                            \
    }
