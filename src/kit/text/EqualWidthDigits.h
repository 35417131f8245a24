#pragma once

#include "kit/text/AttributedText.h"

#include <QFont>
#include <QString>

namespace kit {

// `text` with its digits set at equal width in `font`: every digit takes the advance of the font's
// widest digit, as a face's tabular figures do, so a number's width does not change with its digits
// and columns of numbers line up. The face is not asked for its tabular figures (this Qt cannot);
// each narrower digit is widened by letter spacing instead, in runs of the font with that spacing.
// Other characters keep the label's own font. Measure it with measureText and the label's font to
// know the width a label shows it at.
AttributedText equalWidthDigits(const QString& text, const QFont& font);

} // namespace kit
