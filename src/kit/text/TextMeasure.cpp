/*
 * Measures a text by laying out a temporary TextBlock and returning its rounded size.
 */
#include "kit/text/TextMeasure.h"

#include "kit/text/TextBlock.h"

namespace kit {

QSizeF measureText(const QString& text, const QFont& font, double width, int numberOfLines, double lineSpacing) {
    TextStyle style;
    style.font = font;
    style.numberOfLines = numberOfLines;
    style.lineSpacing = lineSpacing;
    // This mode does not truncate, so lines beyond the limit are left out without a second layout
    // for an ellipsis.
    style.lineBreakMode = LineBreakMode::WordWrap;
    return TextBlock(AttributedText(text), style, width).size();
}

QSizeF measureText(const AttributedText& text, const QFont& defaultFont, double width, int numberOfLines) {
    TextStyle style;
    style.font = defaultFont;
    style.numberOfLines = numberOfLines;
    style.lineBreakMode = LineBreakMode::WordWrap;
    return TextBlock(text, style, width).size();
}

} // namespace kit
