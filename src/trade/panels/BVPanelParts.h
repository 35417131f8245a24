#pragma once

#include "kit/Font.h"
#include "kit/theme/Theme.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kit {
class Button;
class ColorPicker;
class Label;
class View;
} // namespace kit

// Small pieces the instrument panels share.
namespace BVPanelParts {

// A label in the app font at the scaled `size`, coloured by the theme picker.
kit::Label* label(double size, kit::FontWeight weight, const kit::ColorPicker& color, const QString& text = {});
// An info button showing `imageName` (a template tinted in the primary text colour when `tinted`),
// its touch area grown by 10 above and below and 15 at the sides.
kit::Button* infoButton(const QString& imageName, bool tinted);
// A separator in the hairline colour.
kit::View* hairline();
// One device pixel, in points.
double hairlineThickness();

// A signed number's text ("+0.30%", "-12.40") laid out left to right inside right-to-left text, so
// that its sign stays in front of it.
QString signedNumberText(const QString& text);

// The localised format of `key` with `argument` in place of its "%1"; the bare text when the
// translation has no place for it.
QString localizedFormat(const QString& key, const QString& argument);

// Ends editing on the screen that owns `from`, then opens "bv://page/keywords" with the title and
// text from that screen. Nothing without an owning screen.
void openGlossary(kit::View* from, const QString& title, const QString& text);
// Opens the trading-hours sheet with the schedule from the screen that owns `from`.
void openTradingHours(kit::View* from, const std::optional<QStringList>& weekTimeArray,
                      const std::optional<QString>& tdateType);

} // namespace BVPanelParts
