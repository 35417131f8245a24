#include "kit/image/Image.h"

#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRectF>
#include <QSet>
#include <QSvgRenderer>

namespace kit {

struct Image::Data {
    QString name;
    QImage bitmap;
    std::shared_ptr<QSvgRenderer> svg;
    QSizeF size;
    double scale = 1;
    RenderingMode mode = RenderingMode::Automatic;
    QColor tint;
    bool flipsForRtl = false;
    bool flipped = false;
    bool placeholder = false;
};

namespace {

struct Catalog {
    QHash<QString, QString> paths; // name -> resource path, the best scale first
    QHash<QString, std::shared_ptr<const Image::Data>> cache;
    QSet<QString> reported;
    QMutex mutex;
    bool scanned = false;

    void scan() {
        if (scanned) return;
        scanned = true;
        // Prefer SVG, then the highest bitmap scale.
        auto rank = [](const QString& path) {
            if (path.endsWith(QLatin1String(".svg"))) return 10;
            if (path.contains(QLatin1String("@3x"))) return 3;
            if (path.contains(QLatin1String("@2x"))) return 2;
            return 1;
        };
        QDirIterator it(QStringLiteral(":/images"), QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFileInfo info(path);
            if (info.isDir()) continue;
            QString base = info.completeBaseName();
            base.remove(QLatin1String("@2x")).remove(QLatin1String("@3x"));
            auto existing = paths.find(base);
            if (existing == paths.end() || rank(path) > rank(*existing)) paths[base] = path;
        }
    }
};

Catalog& catalog() {
    static Catalog c;
    return c;
}

std::shared_ptr<Image::Data> load(const QString& path, const QString& name) {
    auto data = std::make_shared<Image::Data>();
    data->name = name;
    if (path.endsWith(QLatin1String(".svg"))) {
        data->svg = std::make_shared<QSvgRenderer>(path);
        if (!data->svg->isValid()) return nullptr;
        data->size = data->svg->defaultSize();
        return data;
    }
    if (!data->bitmap.load(path)) return nullptr;
    data->scale = path.contains(QLatin1String("@3x")) ? 3 : path.contains(QLatin1String("@2x")) ? 2 : 1;
    data->size = QSizeF(data->bitmap.size()) / data->scale;
    return data;
}

} // namespace

Image::Image() = default;

Image Image::named(const QString& name) {
    Catalog& c = catalog();
    QMutexLocker lock(&c.mutex);
    c.scan();
    Image image;
    if (auto cached = c.cache.find(name); cached != c.cache.end()) {
        image.d = *cached;
        return image;
    }
    std::shared_ptr<Data> data;
    if (auto path = c.paths.find(name); path != c.paths.end()) data = load(*path, name);
    if (!data) {
        if (!c.reported.contains(name)) {
            c.reported.insert(name);
            qWarning().noquote() << "Image asset not found:" << name;
        }
        Image p = placeholder();
        auto copy = std::make_shared<Data>(*p.d);
        copy->name = name;
        data = copy;
    }
    c.cache.insert(name, data);
    image.d = data;
    return image;
}

bool Image::exists(const QString& name) {
    Catalog& c = catalog();
    QMutexLocker lock(&c.mutex);
    c.scan();
    return c.paths.contains(name);
}

Image Image::fromImage(const QImage& bitmap, double scale) {
    auto data = std::make_shared<Data>();
    data->bitmap = bitmap;
    data->scale = scale;
    data->size = QSizeF(bitmap.size()) / scale;
    Image image;
    if (!bitmap.isNull()) image.d = data;
    return image;
}

Image Image::fromData(const QByteArray& bytes, double scale) {
    if (bytes.trimmed().startsWith("<") ) {
        auto data = std::make_shared<Data>();
        data->svg = std::make_shared<QSvgRenderer>(bytes);
        if (!data->svg->isValid()) return {};
        data->size = data->svg->defaultSize();
        Image image;
        image.d = data;
        return image;
    }
    return fromImage(QImage::fromData(bytes), scale);
}

Image Image::placeholder(QSizeF size) {
    auto data = std::make_shared<Data>();
    data->placeholder = true;
    data->size = size;
    Image image;
    image.d = data;
    return image;
}

bool Image::isNull() const { return !d; }
bool Image::isPlaceholder() const { return d && d->placeholder; }
QString Image::name() const { return d ? d->name : QString(); }
QSizeF Image::size() const { return d ? d->size : QSizeF(0, 0); }
Image::RenderingMode Image::renderingMode() const { return d ? d->mode : RenderingMode::Automatic; }
QColor Image::tintColor() const { return d ? d->tint : QColor(); }
bool Image::flipsForRightToLeftLayoutDirection() const { return d && d->flipsForRtl; }

Image Image::withRenderingMode(RenderingMode mode) const {
    if (!d) return {};
    auto copy = std::make_shared<Data>(*d);
    copy->mode = mode;
    Image image;
    image.d = copy;
    return image;
}

Image Image::withTintColor(const QColor& color) const {
    if (!d) return {};
    auto copy = std::make_shared<Data>(*d);
    copy->tint = color;
    copy->mode = RenderingMode::Template;
    Image image;
    image.d = copy;
    return image;
}

Image Image::imageFlippedForRightToLeftLayoutDirection() const {
    if (!d) return {};
    auto copy = std::make_shared<Data>(*d);
    copy->flipsForRtl = true;
    Image image;
    image.d = copy;
    return image;
}

Image Image::horizontallyFlipped() const {
    if (!d) return {};
    auto copy = std::make_shared<Data>(*d);
    copy->flipped = !copy->flipped;
    Image image;
    image.d = copy;
    return image;
}

void Image::draw(QPainter& painter, const QRectF& target, const QColor& tint, bool rightToLeft) const {
    if (!d || target.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (d->flipped != (d->flipsForRtl && rightToLeft)) {
        painter.translate(target.center().x() * 2, 0);
        painter.scale(-1, 1);
    }
    if (d->placeholder) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(128, 128, 128, 60));
        painter.drawRoundedRect(target, std::min(target.width(), target.height()) * 0.15,
                                std::min(target.width(), target.height()) * 0.15);
        painter.restore();
        return;
    }
    const QColor color = d->tint.isValid() ? d->tint : tint;
    const bool templated = d->mode == RenderingMode::Template && color.isValid();
    if (!templated) {
        if (d->svg) d->svg->render(&painter, target);
        else painter.drawImage(target, d->bitmap);
        painter.restore();
        return;
    }
    // A template keeps its shape (alpha) and takes the tint everywhere else.
    const QTransform t = painter.worldTransform();
    const double deviceScale = std::max({1.0, std::abs(t.m11()), std::abs(t.m22())}) * 2;
    QImage mask(QSize(int(std::ceil(target.width() * deviceScale)), int(std::ceil(target.height() * deviceScale))),
                QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF r(QPointF(), QSizeF(mask.size()));
        if (d->svg) d->svg->render(&mp, r);
        else mp.drawImage(r, d->bitmap);
        mp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        mp.fillRect(r, color);
    }
    painter.drawImage(target, mask);
    painter.restore();
}

QImage Image::toImage(double scale) const {
    const QSizeF s = size() * scale;
    QImage out(QSize(int(std::ceil(s.width())), int(std::ceil(s.height()))), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    draw(p, QRectF(QPointF(), s));
    return out;
}

} // namespace kit
