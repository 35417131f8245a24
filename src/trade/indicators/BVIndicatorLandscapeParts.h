#pragma once

#include "kit/Font.h"

namespace kit {
class Button;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
class View;
} // namespace kit

// The parts the landscape indicator panel's views share: its separators, text buttons and tables.
namespace BVIndicatorLandscape {

// A separator line in the theme's hairline colour.
kit::View* hairline();
// A button with the blue title `key` (looked up), its font `fontSize` design points.
kit::Button* textButton(const char* key, double fontSize, kit::FontWeight weight);
// A plain table without separators on a clear background, fed by `source` and `delegate`.
kit::TableView* plainTable(kit::TableViewDataSource* source, kit::TableViewDelegate* delegate);

} // namespace BVIndicatorLandscape
