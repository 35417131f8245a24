#include "kit/image/ImageView.h"

#include "kit/image/ImageLoader.h"
#include "kit/theme/Theme.h"

#include <QPainter>
#include <QPointer>

namespace kit {

struct ImageView::Private {
    Image image;
    bool isHighlighted = false;
    ContentMode mode = ContentMode::ScaleToFill;
    QColor tint;
    QUrl url;
    ImageLoader::Ticket ticket;
};

ImageView::ImageView(QWidget* parent) : View(parent), p(std::make_unique<Private>()) {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(const Image& image, QWidget* parent) : ImageView(parent) { setImage(image); }

ImageView::~ImageView() { cancelImageLoad(); }

Image ImageView::image() const { return p->image; }

void ImageView::setImage(const Image& image) {
    const bool resized = image.size() != p->image.size();
    p->image = image;
    if (resized) invalidateIntrinsicContentSize();
    update();
}

bool ImageView::isHighlighted() const { return p->isHighlighted; }
void ImageView::setHighlighted(bool on) {
    p->isHighlighted = on;
    update();
}
ContentMode ImageView::contentMode() const { return p->mode; }
void ImageView::setContentMode(ContentMode mode) {
    p->mode = mode;
    update();
}
QColor ImageView::tintColor() const { return p->tint; }
void ImageView::setTintColor(const QColor& color) {
    p->tint = color;
    update();
}

void ImageView::setImageUrl(const QUrl& url, const Image& placeholder) {
    cancelImageLoad();
    p->url = url;
    setImage(placeholder);
    if (url.isEmpty()) return;
    QPointer<ImageView> self(this);
    p->ticket = ImageLoader::shared().load(url, [self, url](const Image& image) {
        if (!self || self->p->url != url || image.isNull()) return;
        self->setImage(image);
    });
}

QUrl ImageView::imageUrl() const { return p->url; }

void ImageView::cancelImageLoad() {
    p->ticket.cancel();
    p->ticket = {};
}

QSizeF ImageView::intrinsicContentSize() const {
    return p->image.isNull() ? QSizeF(-1, -1) : p->image.size();
}

void ImageView::draw(QPainter& painter, const QRectF& rect) {
    const Image& img = p->image;
    if (img.isNull()) return;
    painter.save();
    if (p->mode != ContentMode::ScaleToFill && p->mode != ContentMode::ScaleAspectFit) painter.setClipRect(rect);
    img.draw(painter, contentRect(p->mode, img.size(), rect), p->tint, isRightToLeft());
    painter.restore();
}

void themeImage(ImageView* view, const ImagePicker& picker) {
    Theme::bind(view, QStringLiteral("image"), [view, picker](int i) { view->setImage(Image::named(picker.nameAt(i))); });
}

void themeTintColor(ImageView* view, const ColorPicker& picker) {
    Theme::bind(view, QStringLiteral("tintColor"), [view, picker](int i) { view->setTintColor(picker.at(i)); });
}

} // namespace kit
