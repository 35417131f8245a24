#include "kit/control/Button.h"

#include "kit/Label.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QPainter>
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

struct Button::Private {
    std::map<unsigned, QString> titles;
    std::map<unsigned, QColor> titleColors;
    std::map<unsigned, Image> images;
    std::map<unsigned, Image> backgroundImages;
    std::map<unsigned, QColor> backgroundColors;
    Label* title = nullptr;
    ImageView* image = nullptr;
    Insets content, imageInsets, titleInsets;
};

Button::Button(QWidget* parent) : Control(parent), p(std::make_unique<Private>()) {
    p->image = new ImageView;
    p->image->setContentMode(ContentMode::Center);
    addSubview(p->image);
    p->title = new Label;
    p->title->setFont(p->title->font());
    p->title->setTextColor(Qt::white);
    addSubview(p->title);
    p->titleColors[StateNormal] = Qt::white;
    refresh();
}

Button::Button(const QString& title, QWidget* parent) : Button(parent) { setTitle(title); }

Button::~Button() = default;

void Button::setTitle(const QString& title, unsigned state) {
    p->titles[state] = title;
    refresh();
}
QString Button::title(unsigned state) const { return lookup(p->titles, state).value_or(QString()); }
void Button::setTitleColor(const QColor& color, unsigned state) {
    p->titleColors[state] = color;
    refresh();
}
QColor Button::titleColor(unsigned state) const { return lookup(p->titleColors, state).value_or(QColor()); }
void Button::setImage(const Image& image, unsigned state) {
    p->images[state] = image;
    refresh();
}
Image Button::image(unsigned state) const { return lookup(p->images, state).value_or(Image()); }
void Button::setBackgroundImage(const Image& image, unsigned state) {
    p->backgroundImages[state] = image;
    refresh();
}
Image Button::backgroundImage(unsigned state) const { return lookup(p->backgroundImages, state).value_or(Image()); }
void Button::setBackgroundColor(const QColor& color, unsigned state) {
    p->backgroundColors[state] = color;
    refresh();
}
void Button::setTintColor(const QColor& color) { p->image->setTintColor(color); }

QString Button::currentTitle() const { return title(state()); }
Image Button::currentImage() const { return image(state()); }
Label* Button::titleLabel() { return p->title; }
ImageView* Button::imageView() { return p->image; }

void Button::setContentEdgeInsets(const Insets& insets) {
    p->content = insets;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}
Insets Button::imageEdgeInsets() const { return p->imageInsets; }
void Button::setImageEdgeInsets(const Insets& insets) {
    p->imageInsets = insets;
    setNeedsLayout();
}
Insets Button::titleEdgeInsets() const { return p->titleInsets; }
void Button::setTitleEdgeInsets(const Insets& insets) {
    p->titleInsets = insets;
    setNeedsLayout();
}

rx::Observable<rx::Unit> Button::tap() const { return controlEvent(ControlEvent::TouchUpInside); }

void Button::stateChanged() { refresh(); }

void Button::refresh() {
    const unsigned s = state();
    const QString t = title(s);
    const bool titleChanged = t != p->title->text();
    p->title->setText(t);
    p->title->setHidden(t.isEmpty());
    if (auto c = lookup(p->titleColors, s)) p->title->setTextColor(*c);
    const Image img = image(s);
    const bool imageChanged = img.size() != p->image->image().size();
    p->image->setImage(img);
    p->image->setHidden(img.isNull());
    if (auto bg = lookup(p->backgroundColors, s)) View::setBackgroundColor(*bg);
    // Without values of its own for highlighted, the content dims while pressed.
    const bool dim = (s & StateHighlighted) && !p->titleColors.contains(StateHighlighted) &&
                     !p->images.contains(StateHighlighted) && !p->backgroundImages.contains(StateHighlighted);
    p->title->setAlpha(dim ? 0.4 : 1);
    p->image->setAlpha(dim ? 0.4 : 1);
    if (titleChanged || imageChanged) {
        invalidateIntrinsicContentSize();
        setNeedsLayout();
    }
    update();
}

QSizeF Button::intrinsicContentSize() const {
    const QSizeF t = p->title->text().isEmpty() ? QSizeF() : p->title->intrinsicContentSize();
    const QSizeF i = p->image->image().isNull() ? QSizeF() : p->image->image().size();
    const QSizeF bg = backgroundImage(state()).size();
    const double w = std::max(t.width() + i.width() + p->content.horizontal(), bg.width());
    const double h = std::max(std::max(t.height(), i.height()) + p->content.vertical(), bg.height());
    return {w, h};
}

void Button::layoutSubviews() {
    const QRectF area = bounds().adjusted(p->content.left, p->content.top, -p->content.right, -p->content.bottom);
    const QSizeF i = p->image->image().isNull() ? QSizeF() : p->image->image().size();
    QSizeF t = p->title->text().isEmpty() ? QSizeF() : p->title->intrinsicContentSize();
    t.setWidth(std::min(t.width(), std::max(0.0, area.width() - i.width())));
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
    auto inset = [](QRectF r, const Insets& in) {
        return r.adjusted(in.left, in.top, -in.right, -in.bottom);
    };
    p->image->setFrame(inset(imageRect, p->imageInsets));
    p->title->setFrame(inset(titleRect, p->titleInsets));
}

void Button::draw(QPainter& painter, const QRectF& rect) {
    const Image bg = backgroundImage(state());
    if (!bg.isNull()) bg.draw(painter, rect, p->image->tintColor(), isRightToLeft());
}

void themeTitleColor(Button* button, const ColorPicker& picker, unsigned state) {
    Theme::bind(button, QStringLiteral("titleColor.%1").arg(state),
                [button, picker, state](int i) { button->setTitleColor(picker.at(i), state); });
}

} // namespace kit
