/*
 * Turns an attributed text into laid-out lines and answers measuring, drawing and hit-testing from
 * that one layout. The constructor does nearly all the work: it merges the paragraph's settings
 * into the style, turns runs into format ranges, records the pictures, lays the lines out, and
 * lays them out again with an elided string when the text is cut. Later calls mostly read the kept
 * layout, picture list and rounded size. Calls that take a rectangle share one vertical offset, so
 * hits and pictures land where the text is painted.
 */
#include "kit/text/TextBlock.h"
#include "kit/Color.h"

#include "kit/Font.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace kit {

namespace {

// Line width that stands for no limit, as a line has to be given some finite width.
constexpr double unbounded = 1e7;

// Shrunk fonts round down, so that text shrunk to fit does fit.
QFont scaled(const QFont& f, double scale) { return scale == 1 ? f : withSize(f, std::floor(fontSize(f) * scale)); }

// The spacing that reserves a picture's width and the centring of the picture both take their font
// from here, so they agree. The attachment's own font wins over the run's, and that over the
// style's.
QFont attachmentFont(const TextAttachment& attachment, const TextAttributes& a, const TextStyle& style) {
    return scaled(attachment.alignFont ? *attachment.alignFont : a.font ? *a.font : style.font, style.fontScale);
}

// Ranges are clipped to `length`, and a run starting at or past it is dropped: a run at 3 of
// length 5 in a text of 6 characters gives a range of length 3.
QList<QTextLayout::FormatRange> formatsFor(const AttributedText& text, const TextStyle& style, int length) {
    QList<QTextLayout::FormatRange> list;
    for (const auto& run : text.runs()) {
        const TextAttributes& a = run.attributes;
        if (run.start >= length) continue;
        QTextCharFormat f;
        bool any = false;
        if (a.attachment) {
            // The no-break space the picture sits on takes the picture's width.
            QFont font = attachmentFont(*a.attachment, a, style);
            // Letter spacing is added to the character's own advance, so only the difference is
            // set: a space 4 wide under a picture 20 wide gets 16. A picture narrower than the
            // space gets a negative spacing.
            const double space = QFontMetricsF(font).horizontalAdvance(AttributedText::attachmentCharacter);
            font.setLetterSpacing(QFont::AbsoluteSpacing, a.attachment->size.width() - space);
            f.setFont(font);
            f.setForeground(colors::clear());
            list.append({run.start, std::min(run.length, length - run.start), f});
            continue;
        }
        if (a.font) f.setFont(scaled(*a.font, style.fontScale)), any = true;
        if (a.color) f.setForeground(*a.color), any = true;
        if (a.underline) f.setFontUnderline(*a.underline), any = true;
        if (a.strikethrough) f.setFontStrikeOut(*a.strikethrough), any = true;
        if (a.backgroundColor) f.setBackground(*a.backgroundColor), any = true;
        if (a.baselineOffset) {
            const QFont font = a.font ? *a.font : style.font;
            // Qt takes the offset as a percentage, not in points: 3 on a font of size 12 becomes
            // 25. It is taken from the unscaled size, so the shift shrinks along with scaled text.
            // The lower bound of 1 keeps the division defined.
            f.setBaselineOffset(*a.baselineOffset / std::max(1.0, fontSize(font)) * 100.0);
            any = true;
        }
        if (any) list.append({run.start, std::min(run.length, length - run.start), f});
    }
    return list;
}

Qt::Alignment alignmentFor(TextAlignment a, bool rtl) {
    switch (a) {
    // Without AlignAbsolute, Qt swaps left and right in a right-to-left layout.
    case TextAlignment::Left: return Qt::AlignLeft | Qt::AlignAbsolute;
    case TextAlignment::Right: return Qt::AlignRight | Qt::AlignAbsolute;
    case TextAlignment::Center: return Qt::AlignHCenter;
    case TextAlignment::Justified: return Qt::AlignJustify;
    case TextAlignment::Natural: break;
    }
    return rtl ? (Qt::AlignRight | Qt::AlignAbsolute) : (Qt::AlignLeft | Qt::AlignAbsolute);
}

// Whether the text holds a letter written right to left (Arabic, Hebrew, ...).
bool hasRightToLeftLetters(const QString& text) {
    // One such letter anywhere is enough. Digits, signs and spaces have other directions and do
    // not count.
    for (QChar c : text)
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL) return true;
    return false;
}

} // namespace

struct TextBlock::Private {
    // The text as shown: line separators in place of newlines, and already shortened if an
    // ellipsis was put in.
    QString text;
    std::unique_ptr<QTextLayout> layout;
    double width = 0;
    double lineSpacing = 0;
    QSizeF size;
    bool truncated = false;
    bool singleLine = false;
    QColor color;
    // The pictures in the text: where, and how far above and below the baseline they reach.
    struct Placed {
        // Position in the full text, recorded before any cut, so it can lie past the end of the
        // shown text.
        int index;
        std::shared_ptr<const TextAttachment> attachment;
        // `below` is negative when a small picture ends above the baseline.
        double above, below;
    };
    std::vector<Placed> attachments;
    // Kept from the last line laid out, because that line's position and height do not include the
    // room under it.
    double lastExtraBelow = 0;

    // The room a line needs beyond its own ascent and descent for the pictures on it.
    std::pair<double, double> extraRoom(const QTextLine& line) const {
        // Starting from 0 means a picture that fits inside the line adds nothing. One reaching 15
        // above the baseline on a line with ascent 11 adds 4 on top.
        double top = 0, bottom = 0;
        for (const Placed& p : attachments) {
            if (p.index < line.textStart() || p.index >= line.textStart() + line.textLength()) continue;
            top = std::max(top, p.above - line.ascent());
            bottom = std::max(bottom, p.below - line.descent());
        }
        return {top, bottom};
    }

    // Replaces any earlier layout, so it can run a second time for the elided text. `width`,
    // `lineSpacing` and `attachments` must be set before the call, since the loop reads them. Text
    // beyond `maxLines` gets no line, which consumed() then reveals.
    void build(const QString& s, const QList<QTextLayout::FormatRange>& formats, const QFont& font,
               const QTextOption& option, int maxLines) {
        text = s;
        layout = std::make_unique<QTextLayout>(s, font);
        layout->setFormats(formats);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        double y = 0;
        lastExtraBelow = 0;
        for (int i = 0; i < maxLines; ++i) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            // The width comes first: only then does the line know which characters it holds, and
            // extraRoom() needs that to find its pictures.
            line.setLineWidth(width > 0 ? width : unbounded);
            const auto [above, below] = extraRoom(line);
            line.setPosition(QPointF(0, y + above));
            y += line.height() + above + below + lineSpacing;
            lastExtraBelow = below;
        }
        layout->endLayout();
    }

    // How many characters the lines cover. Fewer than the text has means the line limit stopped
    // the layout.
    int consumed() const {
        const int n = layout->lineCount();
        if (n == 0) return 0;
        QTextLine last = layout->lineAt(n - 1);
        return last.textStart() + last.textLength();
    }
};

TextBlock::TextBlock(const AttributedText& attributed, const TextStyle& baseStyle, double width)
    : d(std::make_unique<Private>()) {
    TextStyle style = baseStyle;
    // A paragraph replaces all three settings together, even where the style had set its own.
    if (auto p = attributed.paragraph()) {
        style.alignment = p->alignment;
        style.lineSpacing = p->lineSpacing;
        style.lineBreakMode = p->lineBreakMode;
    }
    d->width = width;
    d->lineSpacing = style.lineSpacing;
    d->color = style.color;
    QString s = attributed.string();
    // QTextLayout breaks lines at this separator, not at a newline. One character replaces one, so
    // the positions of the runs stay valid.
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFont font = scaled(style.font, style.fontScale);
    const bool singleLine = style.numberOfLines == 1;
    d->singleLine = singleLine;
    QTextOption option(alignmentFor(style.alignment, style.rightToLeft));
    // Figures, signs and currency without a right-to-left letter keep their written order in a
    // right-to-left interface ("$+26.79", not "26.79+$"); their place on the line still follows
    // the interface.
    option.setTextDirection(style.rightToLeft && hasRightToLeftLetters(s) ? Qt::RightToLeft : Qt::LeftToRight);
    // The last mode breaks inside a word only when the word alone is wider than the line.
    option.setWrapMode(singleLine ? QTextOption::NoWrap
                       : style.lineBreakMode == LineBreakMode::CharWrap ? QTextOption::WrapAnywhere
                                                                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int maxLines = style.numberOfLines > 0 ? style.numberOfLines : INT_MAX;
    auto formats = formatsFor(attributed, style, int(s.size()));
    for (const auto& run : attributed.runs()) {
        if (!run.attributes.attachment || run.length != 1) continue;
        const TextAttachment& a = *run.attributes.attachment;
        // Centred on the middle of the capitals.
        const double middle = QFontMetricsF(attachmentFont(a, run.attributes, style)).capHeight() / 2;
        // With capitals 10 high and a picture 20 high, the middle is 5, so the picture reaches 15
        // above the baseline and 5 below. This list must be filled before build(), which makes
        // room for it.
        d->attachments.push_back({run.start, run.attributes.attachment, middle + a.size.height() / 2, a.size.height() / 2 - middle});
    }
    d->build(s, formats, font, option, maxLines);

    const bool truncating = style.lineBreakMode == LineBreakMode::TruncateTail ||
                            style.lineBreakMode == LineBreakMode::TruncateHead ||
                            style.lineBreakMode == LineBreakMode::TruncateMiddle;
    const int lines = d->layout->lineCount();
    const bool overflowsLines = d->consumed() < s.size();
    // The 0.01 absorbs rounding in the measured width. Too wide a line counts as truncation only
    // for single-line text, which does not wrap and so keeps its whole length on the line.
    const bool overflowsWidth = width > 0 && lines > 0 && d->layout->lineAt(lines - 1).naturalTextWidth() > width + 0.01;
    d->truncated = overflowsLines || (overflowsWidth && singleLine);
    // In modes that do not truncate, the flag stays set but the text is left as first laid out,
    // without an ellipsis.
    if (d->truncated && truncating && lines > 0 && width > 0) {
        // Only the last line shows the ellipsis: everything before it stays as laid out.
        const int lastStart = d->layout->lineAt(lines - 1).textStart();
        // All text from the start of the last line onward, joined into one line so that it can be
        // elided as a whole.
        QString rest = s.mid(lastStart);
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        const TextAttributes at = attributed.attributesAt(lastStart);
        QFontMetricsF metrics(at.font ? scaled(*at.font, style.fontScale) : font);
        // A cut at the head or in the middle applies to single-line text only; several lines are
        // cut at the end.
        Qt::TextElideMode mode = Qt::ElideRight;
        if (singleLine && style.lineBreakMode == LineBreakMode::TruncateHead) mode = Qt::ElideLeft;
        if (singleLine && style.lineBreakMode == LineBreakMode::TruncateMiddle) mode = Qt::ElideMiddle;
        QString elided = metrics.elidedText(rest, mode, width);
        // elidedText() returns a text that fits unchanged, yet here more was hidden by the line
        // limit or a break. The last character then gives way to the ellipsis: "ab cd" becomes "ab
        // c…".
        if (mode == Qt::ElideRight && !elided.endsWith(QChar(0x2026)))
            elided = rest.left(std::max<qsizetype>(0, elided.size() - 1)) + QChar(0x2026);
        QTextOption one = option;
        one.setWrapMode(QTextOption::NoWrap);
        QString shown = s.left(lastStart) + elided;
        // The elided tail keeps the attributes of the characters it kept; the ellipsis those of
        // the character before it.
        QList<QTextLayout::FormatRange> clipped;
        if (mode == Qt::ElideRight) {
            for (auto f : formats) {
                if (f.start >= shown.size()) continue;
                f.length = std::min<int>(f.length, int(shown.size()) - f.start);
                // With 10 characters shown the ellipsis is at index 9, so a range ending just
                // before it grows by one to cover it.
                if (f.start + f.length == int(shown.size()) - 1) f.length += 1;
                clipped.append(f);
            }
        } else if (!formats.isEmpty()) {
            // Cutting at the head or middle shifts the characters, so the ranges' positions no
            // longer match; the first range's format is spread over the whole shown text.
            QTextLayout::FormatRange f = formats.first();
            f.start = 0;
            f.length = int(shown.size());
            clipped.append(f);
        }
        d->build(shown, clipped, font, singleLine ? one : option, maxLines);
    }
    double w = 0, h = 0;
    for (int i = 0; i < d->layout->lineCount(); ++i) {
        QTextLine line = d->layout->lineAt(i);
        w = std::max(w, line.naturalTextWidth());
        // Taken from the last line's position, so the line spacing added after it is not counted.
        h = line.position().y() + line.height();
    }
    h += d->lastExtraBelow;
    if (s.isEmpty()) w = h = 0;
    // Rounds up to whole points, while the small subtraction keeps noise from adding one: 20.3
    // gives 21, but 20.0000001 gives 20.
    d->size = QSizeF(std::ceil(w - 1e-6), std::ceil(h - 1e-6));
}

// Defined here, where Private is complete, as the unique_ptr needs that to delete it. A moved-from
// block holds no state and must not be used except to be assigned or destroyed.
TextBlock::~TextBlock() = default;
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;

QSizeF TextBlock::size() const { return d->size; }
int TextBlock::lineCount() const { return d->layout->lineCount(); }
bool TextBlock::isTruncated() const { return d->truncated; }
QString TextBlock::displayedText() const {
    QString s = d->text;
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return s;
}

double TextBlock::firstBaseline() const {
    if (d->layout->lineCount() == 0) return 0;
    QTextLine l = d->layout->lineAt(0);
    return l.position().y() + l.ascent();
}

double TextBlock::lastBaseline() const {
    const int n = d->layout->lineCount();
    if (n == 0) return 0;
    QTextLine l = d->layout->lineAt(n - 1);
    return l.position().y() + l.ascent();
}

double TextBlock::verticalOffset(const QRectF& rect) const {
    // Text 20 high in a rectangle 30 high starts 5 down. Text taller than the rectangle starts at
    // its top and runs over the bottom.
    return std::max(0.0, (rect.height() - d->size.height()) / 2);
}

void TextBlock::draw(QPainter& painter, const QRectF& rect) const {
    painter.save();
    painter.setPen(d->color);
    const double dx = d->width > 0 ? 0 : 0;
    d->layout->draw(&painter, QPointF(rect.x() + dx, rect.y() + verticalOffset(rect)));
    // Pictures are painted after the text, over the transparent spaces that hold their places.
    for (int i = 0; i < int(d->attachments.size()); ++i) {
        const QRectF at = attachmentRect(i, rect);
        if (!at.isEmpty()) d->attachments[size_t(i)].attachment->image.draw(painter, at);
    }
    painter.restore();
}

// Needs no new layout: the colour is only read as the pen when drawing.
void TextBlock::setColor(const QColor& color) { d->color = color; }

bool TextBlock::fitToWidth(double width) {
    // The same width succeeds for every block, even a truncated one or one of several lines.
    if (width == d->width) return true;
    if (!d->singleLine || d->truncated || d->layout->lineCount() != 1) return false;
    QTextLine line = d->layout->lineAt(0);
    // The test the constructor truncates by: a text that fits keeps its glyphs and its line, and
    // only the width it aligns in changes. The layout keeps its shaped text (its cache is on).
    if (width > 0 && line.naturalTextWidth() > width + 0.01) return false;
    // The stored size stays right, since the text's natural width and height do not depend on the
    // width it aligns in.
    line.setLineWidth(width > 0 ? width : unbounded);
    d->width = width;
    return true;
}

QRectF TextBlock::linesRect(const QRectF& rect) const {
    QRectF lines;
    for (int i = 0; i < d->layout->lineCount(); ++i) lines |= d->layout->lineAt(i).naturalTextRect();
    return lines.translated(rect.x(), rect.y() + verticalOffset(rect));
}

int TextBlock::attachmentCount() const { return int(d->attachments.size()); }

// An index out of range throws, as at() checks it.
const TextAttachment& TextBlock::attachment(int i) const { return *d->attachments.at(size_t(i)).attachment; }

QRectF TextBlock::attachmentRect(int i, const QRectF& rect) const {
    const Private::Placed& p = d->attachments.at(size_t(i));
    if (p.index >= d->text.size()) return {};  // cut off by truncation
    for (int l = 0; l < d->layout->lineCount(); ++l) {
        QTextLine line = d->layout->lineAt(l);
        if (p.index < line.textStart() || p.index >= line.textStart() + line.textLength()) continue;
        double x;
        const QList<QGlyphRun> runs = line.glyphRuns(p.index, 1);
        // The glyph's position gives the left edge, alignment included. Without a glyph, the
        // smaller of the two cursor positions does, because in right-to-left text the next
        // position lies to the left.
        if (!runs.isEmpty() && !runs.first().positions().isEmpty()) {
            x = runs.first().positions().first().x();
        } else {
            const double a = line.cursorToX(p.index), b = line.cursorToX(p.index + 1);
            x = std::min(a, b);
        }
        const double baseline = line.position().y() + line.ascent();
        // `above` is measured up from the baseline: with the baseline at 30, 15 above and a height
        // of 20, the picture spans 15 to 35.
        return QRectF(rect.x() + x, rect.y() + verticalOffset(rect) + baseline - p.above, p.attachment->size.width(), p.attachment->size.height());
    }
    return {};
}

int TextBlock::indexAt(QPointF p, const QRectF& rect) const {
    const QPointF local = p - QPointF(rect.x(), rect.y() + verticalOffset(rect));
    for (int i = 0; i < d->layout->lineCount(); ++i) {
        QTextLine line = d->layout->lineAt(i);
        // The bottom edge belongs to the next line. Points in line spacing, or in room added for
        // pictures, fall in no line and end in -1.
        if (local.y() < line.position().y() || local.y() >= line.position().y() + line.height()) continue;
        const QRectF nat = line.naturalTextRect();
        // Space left beside a line by alignment is not a hit.
        if (local.x() < nat.left() || local.x() > nat.right()) return -1;
        const int index = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
        // The cursor can land after the last character, where there is none to report. The index
        // counts in the shown text.
        return index < d->text.size() ? index : -1;
    }
    return -1;
}

TextBlock fittedTextBlock(const AttributedText& text, TextStyle style, double width, double height) {
    TextBlock block(text, style, width);
    // Drops one line at a time and lays the text out anew. Five lines of 20 in a height of 65 go
    // from 100 to 80 to 60 and stop at three. The 0.5 tolerates rounding, and one line remains
    // even if it is too tall.
    for (int lines = block.lineCount() - 1; lines >= 1 && block.size().height() > height + 0.5; --lines) {
        style.numberOfLines = lines;
        block = TextBlock(text, style, width);
    }
    return block;
}

} // namespace kit
