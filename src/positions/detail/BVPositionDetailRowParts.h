#pragma once

#include "base/display/DesignValues.h"

#include <QColor>
#include <QString>

namespace kit {
class Label;
class TableViewCell;
class View;
} // namespace kit

// What the detail rows share: their common design lengths, scaled to the screen width where used.
namespace BVPositionDetailRowParts {

struct DetailRowStyle {
    double sideInset = Design::sideInset; // the title, the value and the hairline from the row's sides
    double titleVertical = 10; // above and below the title
    double fontSize = 12;
    double iconSide = 12;      // the information and copy buttons
    double valueGap = 16;      // the least gap between the title and the value
};
inline constexpr DetailRowStyle kDetailRow{};

// A row's clear background, its title (placed, at 0.6) and its value label (at full opacity) in its content.
struct DetailRowLabels {
    kit::Label* title = nullptr;
    kit::Label* value = nullptr;
};
DetailRowLabels setUpDetailRow(kit::TableViewCell* row);

} // namespace BVPositionDetailRowParts

// The parts of a detail row: a label of the row's font added to `parent`, the hairline at its
// bottom, and the title's place (leading, 10 above and below, as many lines as it needs).
kit::Label* detailRowLabel(kit::View* parent, double alpha);
void detailRowHairline(kit::View* parent);
void detailRowTitleConstraints(kit::Label* title);

// The colour of a profit text as the detail rows read it: "$" and "," removed, the rest a C-locale
// number (the whole text); above 0 rising, below falling, else neutral.
QColor detailProfitTextColor(const QString& value);
// The colour of a profit: rising, falling, neutral RGB (137, 150, 170).
QColor detailProfitColor(double value);
