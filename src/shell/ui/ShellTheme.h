#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The app-wide theme colours of the shell, dark first, light second.
namespace ShellTheme {

inline kit::ColorPicker text() { return kit::ColorPicker::hex({"#FFFFFF", "#333333"}); }
inline kit::ColorPicker surface() { return kit::ColorPicker::hex({"#20222B", "#FFFFFF"}); }
inline kit::ColorPicker page() { return kit::ColorPicker::hex({"#151A20", "#FAFAFA"}); }
inline kit::ColorPicker base() { return kit::ColorPicker::hex({"#151A20", "#FFFFFF"}); }
inline kit::ColorPicker panel() { return kit::ColorPicker::hex({"#2C3136", "#FFFFFF"}); }
inline kit::ColorPicker window() { return kit::ColorPicker({QColor(27, 35, 42), QColor(Qt::white)}); }
inline kit::ColorPicker tabBarBackground() { return kit::ColorPicker({QColor(27, 35, 42), QColor(Qt::white)}); }
inline kit::ColorPicker accent() { return kit::ColorPicker({QColor(87, 113, 249), QColor(103, 89, 255)}); }
inline QColor blue() { return QColor(87, 113, 249); }
inline QColor unselected() { return QColor(153, 153, 153); }

// The design width the lengths are drawn for; lengths scale with the screen width.
inline double scaled(double length, double screenWidth) { return length * screenWidth / 375.0; }

} // namespace ShellTheme
