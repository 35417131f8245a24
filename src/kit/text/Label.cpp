#include "kit/text/Label.h"

#include "kit/Binder.h"
#include "kit/Font.h"
#include "kit/Touch.h"
#include "kit/ViewPrivate.h"
#include "kit/text/TextBlock.h"
#include "kit/theme/Theme.h"

#include <QEvent>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kit {

struct Label::Private : View::Private {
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
    int pressedIndex = -1;
    int pressedAttachment = -1;
    // Measuring is the costly part of a label; keep the last block per width. A block of one
    // line drawn at its natural size (not shrunk) takes another width its text fits unshaped.
    mutable std::optional<std::pair<double, TextBlock>> cache;
    mutable bool cacheShrunk = false;
    // The sizes measured at the last few widths: a layout pass asks for the natural size (width
    // 0) and drawing for the block at the frame's width, which would otherwise measure the text
    // again on every pass. The colour does not change them.
    mutable std::vector<std::pair<double, QSizeF>> sizes;
    // The block a frame shorter than the text's lines shows, for the frame's size.
    mutable std::optional<std::pair<QSizeF, TextBlock>> squeezed;
};

Label::Label(QWidget* parent) : View(std::make_unique<Private>(), parent) {
    setUserInteractionEnabled(false);
}

Label::Label(const QString& text, QWidget* parent) : Label(parent) { setText(text); }

Label::~Label() = default;

Label::Private* Label::d_func() const { return static_cast<Private*>(viewPrivate()); }

QString Label::text() const { return d_func()->text.string(); }

void Label::setText(const QString& text) {
    auto* d = d_func();
    if (d->plain && text == d->text.string()) return;
    const bool wasPlain = d->plain;
    d->plain = true;
    d->text = AttributedText(text);
    // A one-line text whose natural size was measured and stays (a price of as many digits as
    // the last one) changes nothing the layout reads: the label only draws it anew.
    if (wasPlain && d->lines == 1 && !text.isEmpty()) {
        const auto measured = std::find_if(d->sizes.begin(), d->sizes.end(), [](const auto& kept) { return kept.first == 0; });
        if (measured != d->sizes.end()) {
            const QSizeF before = measured->second;
            d->cache.reset();
            d->squeezed.reset();
            d->sizes.clear();
            const QSizeF natural = blockFor(0).size();
            d->sizes.emplace_back(0, natural);
            if (natural != before) invalidateIntrinsicContentSize();
            update();
            return;
        }
    }
    textChanged();
}

const AttributedText& Label::attributedText() const { return d_func()->text; }

void Label::setAttributedText(const AttributedText& text) {
    auto* d = d_func();
    d->plain = false;
    d->text = text;
    for (const auto& run : text.runs())
        if (run.attributes.attachment && run.attributes.attachment->action) setUserInteractionEnabled(true);
    textChanged();
}

QFont Label::font() const { return d_func()->font; }
void Label::setFont(const QFont& font) {
    // The same font again (a layout pass setting its fonts) keeps what was measured.
    if (font == d_func()->font && font.resolveMask() == d_func()->font.resolveMask()) return;
    d_func()->font = font;
    textChanged();
}
QColor Label::textColor() const { return d_func()->color; }
void Label::setTextColor(const QColor& color) {
    auto* d = d_func();
    if (color == d->color) return;
    d->color = color;
    // The blocks draw in the new colour as laid out: the text is not shaped again.
    if (d->cache) d->cache->second.setColor(color);
    if (d->squeezed) d->squeezed->second.setColor(color);
    update();
}
TextAlignment Label::textAlignment() const { return d_func()->alignment; }
void Label::setTextAlignment(TextAlignment a) {
    if (a == d_func()->alignment) return;
    d_func()->alignment = a;
    textChanged();
}
int Label::numberOfLines() const { return d_func()->lines; }
void Label::setNumberOfLines(int n) {
    if (std::max(0, n) == d_func()->lines) return;
    d_func()->lines = std::max(0, n);
    textChanged();
}
LineBreakMode Label::lineBreakMode() const { return d_func()->lineBreak; }
void Label::setLineBreakMode(LineBreakMode m) {
    if (m == d_func()->lineBreak) return;
    d_func()->lineBreak = m;
    textChanged();
}
double Label::lineSpacing() const { return d_func()->lineSpacing; }
void Label::setLineSpacing(double spacing) {
    if (spacing == d_func()->lineSpacing) return;
    d_func()->lineSpacing = spacing;
    textChanged();
}
double Label::preferredMaxLayoutWidth() const { return d_func()->preferredWidth; }
void Label::setPreferredMaxLayoutWidth(double w) {
    if (w == d_func()->preferredWidth) return;
    d_func()->preferredWidth = w;
    textChanged();
}
void Label::setAdjustsFontSizeToFitWidth(bool on) {
    if (on == d_func()->adjustsFont) return;
    d_func()->adjustsFont = on;
    textChanged();
}
void Label::setMinimumScaleFactor(double f) {
    if (f == d_func()->minimumScale) return;
    d_func()->minimumScale = f;
    textChanged();
}

void Label::textChanged() {
    auto* d = d_func();
    d->cache.reset();
    d->squeezed.reset();
    d->sizes.clear();
    invalidateIntrinsicContentSize();
    update();
}

void Label::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LayoutDirectionChange) textChanged();
    View::changeEvent(e);
}

namespace {

template <class LabelData>
TextStyle labelStyle(const LabelData& d, bool rightToLeft) {
    TextStyle style;
    style.font = d.font;
    style.color = d.color;
    style.alignment = d.alignment;
    style.lineBreakMode = d.lineBreak;
    style.numberOfLines = d.lines;
    style.lineSpacing = d.lineSpacing;
    style.rightToLeft = rightToLeft;
    return style;
}

// A label of several lines squeezed below its text's height shows the lines that fit whole.
template <class LabelData>
bool squeezedBelowItsLines(const LabelData& d, const TextBlock& block, double height) {
    return height > 0 && d.lines != 1 && block.lineCount() > 1 && block.size().height() > height + 0.5;
}

// What a label of several lines squeezed below its text's height shows: the text shrunk until it
// fits, when the label may shrink it (down to its minimum scale), and of that the lines that fit whole.
template <class LabelData>
TextBlock squeezedBlock(const LabelData& d, bool rightToLeft, double width, double height) {
    TextStyle style = labelStyle(d, rightToLeft);
    if (d.adjustsFont) {
        const double minimum = d.minimumScale > 0 ? d.minimumScale : 0.01;
        const double step = 1.0 / std::max(1.0, fontSize(d.font));
        for (double scale = 1 - step;; scale -= step) {
            style.fontScale = std::max(minimum, scale);
            TextBlock shrunk(d.text, style, width);
            if (shrunk.size().height() <= height + 0.5 || style.fontScale <= minimum) return fittedTextBlock(d.text, style, width, height);
        }
    }
    return fittedTextBlock(d.text, style, width, height);
}

} // namespace

const TextBlock& Label::squeezedBlockFor(const QSizeF& size) const {
    auto* d = d_func();
    if (!d->squeezed || d->squeezed->first != size)
        d->squeezed.emplace(size, squeezedBlock(*d, isRightToLeft(), size.width(), size.height()));
    return d->squeezed->second;
}

const TextBlock& Label::blockFor(double width) const {
    auto* d = d_func();
    if (d->cache && d->cache->first == width) return d->cache->second;
    if (d->cache && d->lines == 1 && !d->cacheShrunk && d->cache->second.fitToWidth(width)) {
        d->cache->first = width;
        return d->cache->second;
    }
    TextStyle style = labelStyle(*d, isRightToLeft());
    bool shrunk = false;
    if (d->adjustsFont && width > 0 && d->lines == 1) {
        const double w = TextBlock(d->text, style, 0).size().width();
        if (w > width) {
            shrunk = true;
            // Glyph widths do not scale exactly with the size: step down until the text fits.
            const double minimum = d->minimumScale > 0 ? d->minimumScale : 0.01;
            double scale = std::max(minimum, width / w);
            while (true) {
                style.fontScale = scale;
                if (TextBlock(d->text, style, 0).size().width() <= width || scale <= minimum) break;
                scale = std::max(minimum, scale - 1.0 / std::max(1.0, fontSize(d->font)));
            }
        }
    }
    d->cache.emplace(width, TextBlock(d->text, style, width));
    d->cacheShrunk = shrunk;
    return d->cache->second;
}

namespace {

// The size kept for `width` in `sizes`, or the one `measure` gives, kept with the last few.
template <class Measure>
QSizeF keptSize(std::vector<std::pair<double, QSizeF>>& sizes, double width, const Measure& measure) {
    for (const auto& [w, size] : sizes)
        if (w == width) return size;
    const QSizeF size = measure(width);
    if (sizes.size() >= 4) sizes.erase(sizes.begin());
    sizes.emplace_back(width, size);
    return size;
}

} // namespace

QSizeF Label::intrinsicContentSize() const {
    auto* d = d_func();
    if (d->text.isEmpty()) return {0, 0};
    double wrap = 0;
    if (d->lines != 1) wrap = d->preferredWidth > 0 ? d->preferredWidth : frame().width();
    const auto measure = [this](double width) { return blockFor(width).size(); };
    const QSizeF natural = keptSize(d->sizes, 0, measure);
    if (wrap <= 0) return natural;
    const QSizeF wrapped = keptSize(d->sizes, wrap, measure);
    // The width stays the natural one, so the label can grow back when its room grows.
    return {d->preferredWidth > 0 ? wrapped.width() : natural.width(), wrapped.height()};
}

QSizeF Label::sizeThatFits(QSizeF size) const {
    return keptSize(d_func()->sizes, size.width() > 0 && size.width() < 1e6 ? size.width() : 0,
                    [this](double width) { return blockFor(width).size(); });
}

double Label::firstBaselineOffset() const {
    const TextBlock& b = blockFor(frame().width() > 0 ? frame().width() : 0);
    return b.verticalOffset(bounds()) + b.firstBaseline();
}

double Label::lastBaselineOffset() const {
    const TextBlock& b = blockFor(frame().width() > 0 ? frame().width() : 0);
    return b.verticalOffset(bounds()) + b.lastBaseline();
}

bool Label::isTruncated() const {
    const TextBlock& b = blockFor(frame().width());
    if (squeezedBelowItsLines(*d_func(), b, frame().height())) return squeezedBlockFor(frame().size()).isTruncated();
    return b.isTruncated();
}

// The text is laid out for the frame, whose height the label reported for the frame's width:
// the widget under a frame whose edges fall between pixels is up to a pixel narrower or wider,
// and at a narrower width the text could wrap once more and lose its last line to the height.
// A frame being animated draws at the size it has on screen.
QRectF Label::laidRect(const QRectF& rect) const {
    const QSizeF frameSize = frame().size();
    const bool onFrame = std::abs(frameSize.width() - rect.width()) < 1 && std::abs(frameSize.height() - rect.height()) < 1;
    return QRectF(rect.topLeft(), onFrame ? frameSize : rect.size());
}

QRectF Label::drawnArea(const QRectF& rect) const {
    const QRectF laid = laidRect(rect);
    const TextBlock& b = blockFor(laid.width());
    if (b.attachmentCount() > 0 || squeezedBelowItsLines(*d_func(), b, laid.height())) return rect;
    // Glyphs reach a little past their advances (side bearings, antialiasing).
    const double reach = std::max(2.0, fontSize(d_func()->font) * 0.25);
    return b.linesRect(laid).adjusted(-reach, -reach, reach, reach);
}

void Label::draw(QPainter& painter, const QRectF& rect) {
    const QRectF laid = laidRect(rect);
    const TextBlock& b = blockFor(laid.width());
    painter.save();
    painter.setClipRect(rect);
    if (squeezedBelowItsLines(*d_func(), b, laid.height()))
        squeezedBlockFor(laid.size()).draw(painter, laid);
    else
        b.draw(painter, laid);
    painter.restore();
}

void Label::setLinkHandler(std::function<void(const QString&)> handler) {
    d_func()->linkHandler = std::move(handler);
    setUserInteractionEnabled(true);
}

void Label::addTappableRange(int start, int length, std::function<void()> action) {
    d_func()->ranges.push_back({start, length, std::move(action)});
    setUserInteractionEnabled(true);
}

int Label::characterIndexAt(QPointF pt) const { return blockFor(frame().width()).indexAt(pt, bounds()); }

QList<QRectF> Label::attachmentRects() const {
    const TextBlock& b = blockFor(frame().width());
    QList<QRectF> rects;
    for (int i = 0; i < b.attachmentCount(); ++i) rects.append(b.attachmentRect(i, bounds()));
    return rects;
}

namespace {

QRectF grown(const QRectF& r, const Insets& by) { return r.adjusted(-by.left, -by.top, by.right, by.bottom); }

} // namespace

// The tappable picture under `p`, grown by its outsets: the nearest when the grown areas meet.
int Label::attachmentAt(QPointF p) const {
    const TextBlock& b = blockFor(frame().width());
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < b.attachmentCount(); ++i) {
        const TextAttachment& a = b.attachment(i);
        const QRectF r = b.attachmentRect(i, bounds());
        if (!a.action || r.isEmpty() || !grown(r, a.tapOutsets).contains(p)) continue;
        const double distance = QLineF(r.center(), p).length();
        if (best < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

bool Label::pointInside(QPointF p) const { return View::pointInside(p) || attachmentAt(p) >= 0; }

View* Label::hitTest(QPointF pt) { return View::hitTest(pt); }

void Label::touchesBegan(const Touch& t) {
    auto* d = d_func();
    d->pressedAttachment = attachmentAt(t.location(this));
    d->pressedIndex = characterIndexAt(t.location(this));
    View::touchesBegan(t);
}

void Label::touchesEnded(const Touch& t) {
    auto* d = d_func();
    const int attachment = attachmentAt(t.location(this));
    const int pressedAttachment = d->pressedAttachment;
    d->pressedAttachment = -1;
    if (attachment >= 0 && attachment == pressedAttachment) {
        const TextBlock& b = blockFor(frame().width());
        if (auto action = b.attachment(attachment).action) return action();
    }
    const int index = characterIndexAt(t.location(this));
    const int pressed = d->pressedIndex;
    d->pressedIndex = -1;
    if (index >= 0 && pressed >= 0) {
        for (const auto& r : d->ranges)
            if (index >= r.start && index < r.start + r.length && r.action) return r.action();
        const QString link = d->text.attributesAt(index).link;
        if (!link.isEmpty() && d->linkHandler) return d->linkHandler(link);
    }
    View::touchesEnded(t);
}

// Declared with the theme (kit/theme/Theme.h) and the binders (kit/Binder.h), defined beside the labels
// so that neither needs more of them.
void themeTextColor(Label* label, const ColorPicker& picker) {
    Theme::bind(label, QStringLiteral("textColor"), [label, picker](int i) { label->setTextColor(picker.at(i)); });
}

rx::Observer<QString> textBinder(Label* label) {
    return binder<QString, Label>(label, [](Label* l, const QString& t) { l->setText(t); });
}

} // namespace kit

#include "moc_Label.cpp"
