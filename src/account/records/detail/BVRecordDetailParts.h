#pragma once

#include "base/display/DesignValues.h"

#include <QColor>
#include <QString>
#include <optional>

namespace kit { class Label; }

// What the rows of a record's detail card share: their common lengths and the helpers of their
// captions and state colours.
namespace BVRecordDetailParts {

// Design lengths every row of the card keeps, scaled to the screen's width.
struct RecordDetailStyle {
    double side = Design::sideInset; // the texts and the hairline from the card's sides
    double narrowLineInset = 14;  // the hairline of the order number's, failure's and voucher's rows
    double top = 10;           // above and below a row's caption
    double gap = 10;           // between a caption and its value, or the content under it
    double minCaption = 40;    // the caption keeps at least this
    double captionFont = Design::captionFont;
};
constexpr RecordDetailStyle kRecordDetail;

// A design length scaled to the screen's width.
// The looked-up caption of `key` followed by ":".
QString captioned(const char* key);
// The colour of a record's state; none outside the known states.
std::optional<QColor> detailStateColor(const QString& status);
// The label in the colour of `status`, or the theme's text colour outside the known states.
void applyStateColor(kit::Label* label, const QString& status);

} // namespace BVRecordDetailParts
