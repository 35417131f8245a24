/*
 * Shows a text, measures it for the layout and turns taps on parts of it into actions. Measuring,
 * drawing and finding the character under a touch all go through blockFor(), which lays the text
 * out for one width and keeps the result. Setters that can alter the size call textChanged(),
 * which drops that result and asks for a new size and a repaint. A press is noted in
 * touchesBegan() and resolved in touchesEnded().
 */
#include "kit/Label.h"

#include "kit/Font.h"
#include "kit/Touch.h"
#include "kit/text/TextBlock.h"

#include <QEvent>
#include <QPainter>
#include <cmath>
#include <optional>

namespace kit {

struct Label::Private {
    AttributedText text;
    bool plain = true;
    QFont font = systemFont(17);
    QColor color = Qt::black;
    TextAlignment alignment = TextAlignment::Natural;
    int lines = 1;
    LineBreakMode lineBreak = LineBreakMode::TruncateTail;
    double lineSpacing = 0;
    double preferredWidth = 0;
    bool adjustsFont = false;
    double minimumScale = 0;
    std::function<void(const QString&)> linkHandler;
    struct Range {
        int start, length;
        std::function<void()> action;
    };
    std::vector<Range> ranges;
    // The character under the finger when the press began, -1 when there is none.
    int pressedIndex = -1;
    // Measuring is the costly part of a label; keep the last block per width.
    mutable std::optional<std::pair<double, TextBlock>> cache;
    mutable std::optional<std::pair<double, TextBlock>> drawCache;
};

Label::Label(QWidget* parent) : View(parent), p(std::make_unique<Private>()) {
    // A label takes no touches until setLinkHandler() or addTappableRange() turns them on.
    setUserInteractionEnabled(false);
}

Label::Label(const QString& text, QWidget* parent) : Label(parent) { setText(text); }

Label::~Label() = default;

QString Label::text() const { return p->text.string(); }

void Label::setText(const QString& text) {
    // After an attributed text even an equal string is applied, since its attributes have to go.
    if (p->plain && text == p->text.string()) return;
    p->plain = true;
    p->text = AttributedText(text);
    textChanged();
}

const AttributedText& Label::attributedText() const { return p->text; }

void Label::setAttributedText(const AttributedText& text) {
    p->plain = false;
    p->text = text;
    textChanged();
}

QFont Label::font() const { return p->font; }
void Label::setFont(const QFont& font) {
    p->font = font;
    textChanged();
}
QColor Label::textColor() const { return p->color; }
void Label::setTextColor(const QColor& color) {
    p->color = color;
    p->drawCache.reset();
    update();
}
TextAlignment Label::textAlignment() const { return p->alignment; }
void Label::setTextAlignment(TextAlignment a) {
    p->alignment = a;
    textChanged();
}
int Label::numberOfLines() const { return p->lines; }
void Label::setNumberOfLines(int n) {
    // Negative counts become 0. For any count but 1, intrinsicContentSize() measures a wrapped
    // height.
    p->lines = std::max(0, n);
    textChanged();
}
LineBreakMode Label::lineBreakMode() const { return p->lineBreak; }
void Label::setLineBreakMode(LineBreakMode m) {
    p->lineBreak = m;
    textChanged();
}
double Label::lineSpacing() const { return p->lineSpacing; }
void Label::setLineSpacing(double spacing) {
    p->lineSpacing = spacing;
    textChanged();
}
double Label::preferredMaxLayoutWidth() const { return p->preferredWidth; }
void Label::setPreferredMaxLayoutWidth(double w) {
    p->preferredWidth = w;
    textChanged();
}
void Label::setAdjustsFontSizeToFitWidth(bool on) {
    p->adjustsFont = on;
    textChanged();
}
void Label::setMinimumScaleFactor(double f) {
    p->minimumScale = f;
    textChanged();
}

// Both steps are needed: the intrinsic size makes the layout measure again, and update() repaints
// when the new size turns out equal.
void Label::textChanged() {
    p->cache.reset();
    p->drawCache.reset();
    invalidateIntrinsicContentSize();
    update();
}

void Label::changeEvent(QEvent* e) {
    // The reading direction is part of the kept block, so a block laid out for the old one must
    // go.
    if (e->type() == QEvent::LayoutDirectionChange) textChanged();
    View::changeEvent(e);
}

// One block is kept, for the width asked last. The reference returned holds until a call with
// another width or a reset of the cache, so copy what you need before asking again. A width of 0
// gives the natural size, with no shrinking of the font.
const TextBlock& Label::blockFor(double width) const {
    if (p->cache && p->cache->first == width) return p->cache->second;
    TextStyle style;
    style.font = p->font;
    style.color = p->color;
    style.alignment = p->alignment;
    style.lineBreakMode = p->lineBreak;
    style.numberOfLines = p->lines;
    style.lineSpacing = p->lineSpacing;
    style.rightToLeft = isRightToLeft();
    if (p->adjustsFont && width > 0 && p->lines == 1) {
        const double w = TextBlock(p->text, style, 0).size().width();
        if (w > width) {
            // Glyph widths do not scale exactly with the size: step down until the text fits.
            const double minimum = p->minimumScale > 0 ? p->minimumScale : 0.01;
            // Starts from the plain ratio and goes down by one point of the original size at a
            // time. With a 20 point font, a text 125 wide and room for 100, it tries 0.8, then
            // 0.75, and so on. It stops at the minimum even if the text is still too wide.
            double scale = std::max(minimum, width / w);
            while (true) {
                style.fontScale = scale;
                if (TextBlock(p->text, style, 0).size().width() <= width || scale <= minimum) break;
                scale = std::max(minimum, scale - 1.0 / std::max(1.0, fontSize(p->font)));
            }
        }
    }
    p->cache.emplace(width, TextBlock(p->text, style, width));
    return p->cache->second;
}

QSizeF Label::intrinsicContentSize() const {
    if (p->text.isEmpty()) return {0, 0};
    double wrap = 0;
    if (p->lines != 1) wrap = p->preferredWidth > 0 ? p->preferredWidth : frame().width();
    // Taken as a value, because blockFor(wrap) below replaces the block it came from.
    const QSizeF natural = blockFor(0).size();
    if (wrap <= 0) return natural;
    const QSizeF wrapped = blockFor(wrap).size();
    // The width stays the natural one, so the label can grow back when its room grows.
    return {p->preferredWidth > 0 ? wrapped.width() : natural.width(), wrapped.height()};
}

// A width that is not positive, or is 1e6 and above, counts as unlimited and is measured as 0. The
// height offered is not looked at.
QSizeF Label::sizeThatFits(QSizeF size) const {
    return blockFor(size.width() > 0 && size.width() < 1e6 ? size.width() : 0).size();
}

// The layout engine adds this to the label's top when it builds a baseline constraint. Before the
// label has a width, the natural block is used.
double Label::firstBaselineOffset() const {
    const TextBlock& b = blockFor(frame().width() > 0 ? frame().width() : 0);
    return b.verticalOffset(bounds()) + b.firstBaseline();
}

double Label::lastBaselineOffset() const {
    const TextBlock& b = blockFor(frame().width() > 0 ? frame().width() : 0);
    return b.verticalOffset(bounds()) + b.lastBaseline();
}

bool Label::isTruncated() const { return blockFor(frame().width()).isTruncated(); }

void Label::draw(QPainter& painter, const QRectF& rect) {
    const TextBlock& b = blockFor(rect.width());
    painter.save();
    // Keeps a text larger than the label inside it; save and restore stop the clip from reaching
    // later drawing.
    painter.setClipRect(rect);
    b.draw(painter, rect);
    painter.restore();
}

void Label::setLinkHandler(std::function<void(const QString&)> handler) {
    p->linkHandler = std::move(handler);
    setUserInteractionEnabled(true);
}

// Covers start up to but not including start + length: (5, 3) answers for characters 5, 6 and 7.
// Ranges are tried in the order they were added, and setting a new text leaves them as they are.
void Label::addTappableRange(int start, int length, std::function<void()> action) {
    p->ranges.push_back({start, length, std::move(action)});
    setUserInteractionEnabled(true);
}

int Label::characterIndexAt(QPointF pt) const { return blockFor(frame().width()).indexAt(pt, bounds()); }

View* Label::hitTest(QPointF pt) { return View::hitTest(pt); }

void Label::touchesBegan(const Touch& t) {
    p->pressedIndex = characterIndexAt(t.location(this));
    View::touchesBegan(t);
}

void Label::touchesEnded(const Touch& t) {
    const int index = characterIndexAt(t.location(this));
    const int pressed = p->pressedIndex;
    // Cleared before an action runs, so the next release needs a press of its own.
    p->pressedIndex = -1;
    // Press and release must both be on a character, but the release alone decides which one
    // counts. A range with an action wins over a link at the same place, and a release that runs
    // either is not passed on to View.
    if (index >= 0 && pressed >= 0) {
        for (const auto& r : p->ranges)
            if (index >= r.start && index < r.start + r.length && r.action) return r.action();
        const QString link = p->text.attributesAt(index).link;
        if (!link.isEmpty() && p->linkHandler) return p->linkHandler(link);
    }
    View::touchesEnded(t);
}

} // namespace kit
