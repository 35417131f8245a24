#pragma once

#include <QFont>

namespace kit {

enum class FontWeight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };

// The system face at `size` points and a weight; sizes are points of the screen (1 point = 1
// logical pixel here).
QFont systemFont(double size, FontWeight weight = FontWeight::Regular, bool italic = false);
// A named face if it is installed, else nullopt-like: the returned font's exactMatch() is false.
QFont namedFont(const QString& family, double size, FontWeight weight = FontWeight::Regular);
bool fontFamilyExists(const QString& family);
// The size in points a font was made with.
double fontSize(const QFont& font);
QFont withSize(QFont font, double size);

} // namespace kit
