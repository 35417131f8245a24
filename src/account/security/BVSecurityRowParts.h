#pragma once

#include <QRectF>
#include <QString>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// What the rows of the security centre share. Each row is a button: a tap anywhere on it acts.
namespace BVSecurityRowParts {
// Frames are laid out left to right; a right-to-left interface mirrors them within the row.
QRectF mirrored(const QRectF& frame, double width);
// A row's title in the theme's text colour, at 0.9.
kit::Label* rowTitle(const QString& text);
} // namespace BVSecurityRowParts

// The arrow of the rows, mirrored in right-to-left languages.
kit::ImageView* makeSecurityArrow();
