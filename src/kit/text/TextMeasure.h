#pragma once

#include "kit/text/AttributedText.h"

#include <QSizeF>

namespace kit {

// The size a text takes when broken into lines at `width` (<= 0: one line per paragraph), at
// most `numberOfLines` lines (0: all), rounded up to whole points.
QSizeF measureText(const QString& text, const QFont& font, double width, int numberOfLines = 0,
                   double lineSpacing = 0);
QSizeF measureText(const AttributedText& text, const QFont& defaultFont, double width, int numberOfLines = 0);

} // namespace kit
