#pragma once

#include "kit/text/AttributedText.h"

#include <QRectF>
#include <memory>

class QPainter;
class QTextLayout;

namespace kit {

// The defaults a text is laid out with; attributes of the text's runs override them.
struct TextStyle {
    QFont font;
    QColor color = Qt::black;
    TextAlignment alignment = TextAlignment::Natural;
    LineBreakMode lineBreakMode = LineBreakMode::TruncateTail;
    int numberOfLines = 1; // 0: as many as needed
    double lineSpacing = 0;
    bool rightToLeft = false;
    double fontScale = 1;
};

// A text broken into lines for one width (<= 0: no limit), truncated with an ellipsis where the
// line count or the width runs out. Used to measure, draw and hit-test labels.
class TextBlock {
public:
    TextBlock(const AttributedText& text, const TextStyle& style, double width);
    ~TextBlock();
    TextBlock(TextBlock&&) noexcept;
    TextBlock& operator=(TextBlock&&) noexcept;

    // Rounded up to whole points, as views size themselves.
    QSizeF size() const;
    int lineCount() const;
    bool isTruncated() const;
    QString displayedText() const;
    double firstBaseline() const; // from the top of the text
    double lastBaseline() const;
    // Draws the text vertically centred in `rect`.
    void draw(QPainter& painter, const QRectF& rect) const;
    // The lines' boxes as drawn in `rect` (their advances, not the glyphs' ink).
    QRectF linesRect(const QRectF& rect) const;
    // The character under `p` (in the coordinates `rect` was drawn in), or -1.
    int indexAt(QPointF p, const QRectF& rect) const;
    double verticalOffset(const QRectF& rect) const;
    // The pictures of the text in its order, and where each is drawn (in the coordinates of
    // `rect`); an empty rectangle for one cut off.
    int attachmentCount() const;
    const TextAttachment& attachment(int i) const;
    QRectF attachmentRect(int i, const QRectF& rect) const;
    // The pen of the text's runs without a colour of their own.
    void setColor(const QColor& color);
    // A one-line block that shows its whole text takes another width (<= 0: no limit) without
    // shaping its text again, where its text fits that width whole: it then draws as the block
    // laid out for that width. False, and unchanged, where it does not.
    bool fitToWidth(double width);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The block of `text` for `width` that also fits `height`: as many whole lines as fit (at least
// one), the last cut with an ellipsis where text remains, as a label shorter than its text shows it.
TextBlock fittedTextBlock(const AttributedText& text, TextStyle style, double width, double height);

} // namespace kit
