/*
 * Shows one picture in a view, set directly or fetched by address through the shared ImageLoader,
 * and draws it by content mode and tint. Every change goes through a setter that stores the value
 * and asks for a repaint; the image setter also invalidates the intrinsic size. The two functions
 * at the end tie a view's picture or tint to the theme.
 */
#include "kit/image/ImageView.h"

#include "kit/ViewPrivate.h"
#include "kit/image/ImageLoader.h"
#include "kit/theme/Theme.h"

#include <QPainter>
#include <QPointer>

namespace kit {

struct ImageView::Private : View::Private {
    Image image;
    bool isHighlighted = false;
    ContentMode mode = ContentMode::ScaleToFill;
    QColor tint;
    QUrl url;
    ImageLoader::Ticket ticket;
};

ImageView::ImageView(QWidget* parent) : View(std::make_unique<Private>(), parent) {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(const Image& image, QWidget* parent) : ImageView(parent) { setImage(image); }

ImageView::~ImageView() { cancelImageLoad(); }

ImageView::Private* ImageView::d_func() const { return static_cast<Private*>(viewPrivate()); }

Image ImageView::image() const { return d_func()->image; }

// Layout is disturbed only when the size differs: swapping one 24x24 picture for another just
// repaints. A running load is not cancelled, so its picture still replaces this one on arrival.
void ImageView::setImage(const Image& image) {
    auto* d = d_func();
    const bool resized = image.size() != d->image.size();
    d->image = image;
    if (resized) invalidateIntrinsicContentSize();
    update();
}

bool ImageView::isHighlighted() const { return d_func()->isHighlighted; }
void ImageView::setHighlighted(bool on) {
    d_func()->isHighlighted = on;
    update();
}
ContentMode ImageView::contentMode() const { return d_func()->mode; }
void ImageView::setContentMode(ContentMode mode) {
    d_func()->mode = mode;
    update();
}
QColor ImageView::tintColor() const { return d_func()->tint; }
void ImageView::setTintColor(const QColor& color) {
    d_func()->tint = color;
    update();
}

void ImageView::setImageUrl(const QUrl& url, const Image& placeholder) {
    auto* d = d_func();
    cancelImageLoad();
    // Set before the load starts, because a cached picture answers inside load() and the callback
    // compares this address.
    d->url = url;
    setImage(placeholder);
    if (url.isEmpty()) return;
    QPointer<ImageView> self(this);
    d->ticket = ImageLoader::shared().load(url, [self, url](const Image& image) {
        // The view may be gone or reused for another address by now; a failed download gives a
        // null image, which leaves the placeholder showing.
        if (!self || self->d_func()->url != url || image.isNull()) return;
        self->setImage(image);
    });
}

QUrl ImageView::imageUrl() const { return d_func()->url; }

// The address and the picture shown stay. With the ticket emptied, a second call does nothing.
void ImageView::cancelImageLoad() {
    auto* d = d_func();
    d->ticket.cancel();
    d->ticket = {};
}

QSizeF ImageView::intrinsicContentSize() const {
    auto* d = d_func();
    // Without a picture there is no natural size, reported as -1 on both axes.
    return d->image.isNull() ? QSizeF(-1, -1) : d->image.size();
}

void ImageView::draw(QPainter& painter, const QRectF& rect) {
    auto* d = d_func();
    const Image& img = d->image;
    if (img.isNull()) return;
    painter.save();
    // Within the rounded corners the view may already clip to.
    if (d->mode != ContentMode::ScaleToFill && d->mode != ContentMode::ScaleAspectFit) painter.setClipRect(rect, Qt::IntersectClip);
    img.draw(painter, contentRect(d->mode, img.size(), rect), d->tint, isRightToLeft());
    painter.restore();
}

// Declared with the picker in kit/theme/Theme.h, defined beside the images so the theme needs no more of them
// than their name.
Image ImagePicker::current() const { return Image::named(nameAt(Theme::index())); }

void themeImage(ImageView* view, const ImagePicker& picker) {
    Theme::bind(view, QStringLiteral("image"), [view, picker](int i) { view->setImage(Image::named(picker.nameAt(i))); });
}

void themeTintColor(ImageView* view, const ColorPicker& picker) {
    Theme::bind(view, QStringLiteral("tintColor"), [view, picker](int i) { view->setTintColor(picker.at(i)); });
}

} // namespace kit

#include "moc_ImageView.cpp"
