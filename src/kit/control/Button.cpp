#include "kit/control/Button.h"

#include "kit/text/Label.h"
#include "kit/control/ControlPrivate.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QPainter>
#include <algorithm>
#include <map>
#include <optional>

namespace kit {

namespace {

// The value for a state: its own, else for selected+highlighted the selected one, else normal.
template <class T>
std::optional<T> lookup(const std::map<unsigned, T>& values, unsigned state) {
    if (auto it = values.find(state); it != values.end()) return it->second;
    if (state & StateDisabled)
        if (auto it = values.find(StateDisabled); it != values.end()) return it->second;
    if (state & StateSelected)
        if (auto it = values.find(StateSelected); it != values.end()) return it->second;
    if (state & StateHighlighted)
        if (auto it = values.find(StateHighlighted); it != values.end()) return it->second;
    if (auto it = values.find(StateNormal); it != values.end()) return it->second;
    return std::nullopt;
}

} // namespace

struct Button::Private : Control::Private {
    std::map<unsigned, QString> titles;
    std::map<unsigned, QColor> titleColors;
    std::map<unsigned, Image> images;
    std::map<unsigned, Image> backgroundImages;
    std::map<unsigned, QColor> backgroundColors;
    Label* title = nullptr;
    ImageView* image = nullptr;
    Insets content, imageInsets, titleInsets;
};

Button::Button(QWidget* parent) : Control(std::make_unique<Private>(), parent) {
    auto* d = d_func();
    d->image = new ImageView;
    d->image->setContentMode(ContentMode::Center);
    addSubview(d->image);
    d->title = new Label;
    d->title->setFont(d->title->font());
    d->title->setTextColor(Qt::white);
    addSubview(d->title);
    d->titleColors[StateNormal] = Qt::white;
    refresh();
}

Button::Button(const QString& title, QWidget* parent) : Button(parent) { setTitle(title); }

Button::~Button() = default;

Button::Private* Button::d_func() const { return static_cast<Private*>(viewPrivate()); }

void Button::setTitle(const QString& title, unsigned state) {
    d_func()->titles[state] = title;
    refresh();
}
QString Button::title(unsigned state) const { return lookup(d_func()->titles, state).value_or(QString()); }
void Button::setTitleColor(const QColor& color, unsigned state) {
    d_func()->titleColors[state] = color;
    refresh();
}
QColor Button::titleColor(unsigned state) const { return lookup(d_func()->titleColors, state).value_or(QColor()); }
void Button::setImage(const Image& image, unsigned state) {
    d_func()->images[state] = image;
    refresh();
}
Image Button::image(unsigned state) const { return lookup(d_func()->images, state).value_or(Image()); }
void Button::setBackgroundImage(const Image& image, unsigned state) {
    d_func()->backgroundImages[state] = image;
    refresh();
}
Image Button::backgroundImage(unsigned state) const {
    return lookup(d_func()->backgroundImages, state).value_or(Image());
}
void Button::setBackgroundColor(const QColor& color, unsigned state) {
    auto& colors = d_func()->backgroundColors;
    // The plain colour set before is the normal state's, so that leaving the state brings it back.
    if (state != StateNormal && !colors.contains(StateNormal) && backgroundColor().isValid())
        colors[StateNormal] = backgroundColor();
    colors[state] = color;
    refresh();
}
void Button::setTintColor(const QColor& color) { d_func()->image->setTintColor(color); }

QString Button::currentTitle() const { return title(state()); }
Image Button::currentImage() const { return image(state()); }
Label* Button::titleLabel() { return d_func()->title; }
ImageView* Button::imageView() { return d_func()->image; }

void Button::setContentEdgeInsets(const Insets& insets) {
    d_func()->content = insets;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}
Insets Button::imageEdgeInsets() const { return d_func()->imageInsets; }
void Button::setImageEdgeInsets(const Insets& insets) {
    d_func()->imageInsets = insets;
    setNeedsLayout();
}
void Button::setTitleEdgeInsets(const Insets& insets) {
    d_func()->titleInsets = insets;
    setNeedsLayout();
}

rx::Observable<rx::Unit> Button::tap() const { return controlEvent(ControlEvent::TouchUpInside); }

void Button::stateChanged() { refresh(); }

void Button::refresh() {
    auto* d = d_func();
    const unsigned s = state();
    const QString t = title(s);
    const bool titleChanged = t != d->title->text();
    d->title->setText(t);
    d->title->setHidden(t.isEmpty());
    if (auto c = lookup(d->titleColors, s)) d->title->setTextColor(*c);
    const Image img = image(s);
    const bool imageChanged = img.size() != d->image->image().size();
    d->image->setImage(img);
    d->image->setHidden(img.isNull());
    if (auto bg = lookup(d->backgroundColors, s)) View::setBackgroundColor(*bg);
    // Without values of its own for highlighted, the content dims while pressed.
    const bool dim = (s & StateHighlighted) && !d->titleColors.contains(StateHighlighted) &&
                     !d->images.contains(StateHighlighted) && !d->backgroundImages.contains(StateHighlighted);
    d->title->setAlpha(dim ? 0.4 : 1);
    d->image->setAlpha(dim ? 0.4 : 1);
    if (titleChanged || imageChanged) {
        invalidateIntrinsicContentSize();
        setNeedsLayout();
    }
    update();
}

QSizeF Button::intrinsicContentSize() const {
    auto* d = d_func();
    const QSizeF t = d->title->text().isEmpty() ? QSizeF(0, 0) : d->title->intrinsicContentSize();
    const QSizeF i = d->image->image().isNull() ? QSizeF(0, 0) : d->image->image().size();
    const QSizeF bg = backgroundImage(state()).size();
    const double w = std::max(t.width() + i.width() + d->content.horizontal(), bg.width());
    const double h = std::max(std::max(t.height(), i.height()) + d->content.vertical(), bg.height());
    return {w, h};
}

void Button::layoutSubviews() {
    auto* d = d_func();
    const QRectF area = bounds().adjusted(d->content.left, d->content.top, -d->content.right, -d->content.bottom);
    const QSizeF i = d->image->image().isNull() ? QSizeF(0, 0) : d->image->image().size();
    QSizeF t = d->title->text().isEmpty() ? QSizeF(0, 0) : d->title->intrinsicContentSize();
    const double room = std::max(0.0, area.width() - i.width());
    if (d->title->numberOfLines() != 1 && !d->title->text().isEmpty()) {
        // A title of several lines takes the whole room and wraps in it, placed by its own
        // alignment; the button's height follows once its width is known.
        const bool newWidth = d->title->frame().width() != room;
        t = QSizeF(room, d->title->sizeThatFits(QSizeF(room, 1e6)).height());
        if (newWidth) {
            d->title->setFrame(QRectF(d->title->frame().topLeft(), t));
            invalidateIntrinsicContentSize();
        }
    } else {
        t.setWidth(std::min(t.width(), room));
    }
    const double total = i.width() + t.width();
    double x = area.x() + (area.width() - total) / 2;
    const bool rtl = isRightToLeft();
    QRectF imageRect(0, area.y() + (area.height() - i.height()) / 2, i.width(), i.height());
    QRectF titleRect(0, area.y() + (area.height() - t.height()) / 2, t.width(), t.height());
    if (!rtl) {
        imageRect.moveLeft(x);
        titleRect.moveLeft(x + i.width());
    } else {
        titleRect.moveLeft(x);
        imageRect.moveLeft(x + t.width());
    }
    // An inset moves its element's box; the element keeps its own size, centred in the box, and
    // shrinks only where the box is smaller: negative insets on both sides of an axis move it by
    // half their difference rather than stretch it.
    auto inset = [](QRectF r, const Insets& in) {
        const QRectF box = r.adjusted(in.left, in.top, -in.right, -in.bottom);
        const QSizeF size(std::clamp(box.width(), 0.0, r.width()), std::clamp(box.height(), 0.0, r.height()));
        return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
    };
    d->image->setFrame(inset(imageRect, d->imageInsets));
    d->title->setFrame(inset(titleRect, d->titleInsets));
}

void Button::draw(QPainter& painter, const QRectF& rect) {
    const Image bg = backgroundImage(state());
    if (!bg.isNull()) bg.draw(painter, rect, d_func()->image->tintColor(), isRightToLeft());
}

void themeTitleColor(Button* button, const ColorPicker& picker, unsigned state) {
    Theme::bind(button, QStringLiteral("titleColor.%1").arg(state),
                [button, picker, state](int i) { button->setTitleColor(picker.at(i), state); });
}

} // namespace kit

#include "moc_Button.cpp"
