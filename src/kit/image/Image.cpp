/*
 * Loads pictures from resources, bytes or bitmaps and draws them, mirrored or tinted where asked.
 * An Image points to a data block that is not changed once it is handed out: the methods that
 * alter an image copy the block, while SVG renderer and rasters stay shared between the copies.
 * named() finds a file through a catalog scanned once and caches the result under the catalog's
 * lock. draw() either paints directly or goes through a raster, which it keeps for later paints if
 * it is small enough; toImage() is built on draw().
 */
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
#include <algorithm>
#include <cmath>
#include <vector>

namespace kit {

namespace {

// The pictures an image was last drawn as, at a size in device pixels (and a tint for a template):
// drawing one again is a copy, where rendering the SVG or scaling the bitmap cost every paint.
struct Rasters {
    // An entry is found by exact pixel size and tint; the tint is 0 for a picture in its own
    // colours.
    struct Entry {
        QSize pixels;
        QRgb tint;
        QImage image;
    };
    static constexpr int most = 4;
    static constexpr qint64 largest = 1500 * 1500; // pixels; larger pictures are drawn directly
    QMutex mutex;
    std::vector<Entry> entries;
};

} // namespace

// Copying this block is cheap, as the bitmap and the pointers are shared. `size` is in points,
// that is pixels divided by `scale`, and an invalid `tint` means the image has none of its own.
struct Image::Private {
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
    // Shared by the variants made from one image (tint, mode, flips): the key holds what differs.
    std::shared_ptr<Rasters> rasters = std::make_shared<Rasters>();
};

namespace {

// The mutex covers all the fields, and scan() expects its caller to hold it.
struct Catalog {
    QHash<QString, QString> paths; // name -> resource path, the best scale first
    QHash<QString, std::shared_ptr<const Image::Private>> cache;
    QSet<QString> reported;
    QMutex mutex;
    bool scanned = false;

    // Runs once, so a resource registered after the first lookup is not found.
    void scan() {
        if (scanned) return;
        scanned = true;
        // Prefer SVG, then the highest bitmap scale.
        auto rank = [](const QString& path) {
            // Ranks above any bitmap scale.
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

// Returns null when the file cannot be read as a picture; named() then falls back to a
// placeholder.
std::shared_ptr<Image::Private> load(const QString& path, const QString& name) {
    auto data = std::make_shared<Image::Private>();
    data->name = name;
    if (path.endsWith(QLatin1String(".svg"))) {
        data->svg = std::make_shared<QSvgRenderer>(path);
        if (!data->svg->isValid()) return nullptr;
        data->size = data->svg->defaultSize();
        return data;
    }
    if (!data->bitmap.load(path)) return nullptr;
    data->scale = path.contains(QLatin1String("@3x")) ? 3 : path.contains(QLatin1String("@2x")) ? 2 : 1;
    // A 120 x 90 pixel file marked @3x measures 40 x 30 points.
    data->size = QSizeF(data->bitmap.size()) / data->scale;
    return data;
}

} // namespace

Image::Image() = default;

Image Image::named(const QString& name) {
    Catalog& c = catalog();
    // Held through loading too, so two threads do not load one name twice. The mutex is not
    // recursive: code called from here must not call named() or exists().
    QMutexLocker lock(&c.mutex);
    c.scan();
    Image image;
    if (auto cached = c.cache.find(name); cached != c.cache.end()) {
        image.d = *cached;
        return image;
    }
    std::shared_ptr<Private> data;
    if (auto path = c.paths.find(name); path != c.paths.end()) data = load(*path, name);
    if (!data) {
        if (!c.reported.contains(name)) {
            c.reported.insert(name);
            qWarning().noquote() << "Image asset not found:" << name;
        }
        Image p = placeholder();
        // The block behind an Image is shared and const, so the name goes into a copy.
        auto copy = std::make_shared<Private>(*p.d);
        copy->name = name;
        data = copy;
    }
    // Placeholders are cached as well, so a missing or unreadable file is tried only once.
    c.cache.insert(name, data);
    image.d = data;
    return image;
}

// Tells that a file is known, not that it loads: named() may still give a placeholder for it.
bool Image::exists(const QString& name) {
    Catalog& c = catalog();
    QMutexLocker lock(&c.mutex);
    c.scan();
    return c.paths.contains(name);
}

// A null bitmap gives a null Image, not a placeholder. `scale` is a divisor and must not be zero.
Image Image::fromImage(const QImage& bitmap, double scale) {
    auto data = std::make_shared<Private>();
    data->bitmap = bitmap;
    data->scale = scale;
    data->size = QSizeF(bitmap.size()) / scale;
    Image image;
    if (!bitmap.isNull()) image.d = data;
    return image;
}

// Looks only at the first byte that is not white space, so other markup passes too; fromData()
// leaves it to the renderer to reject that.
bool Image::isVectorData(const QByteArray& bytes) { return bytes.trimmed().startsWith("<"); }

Image Image::fromData(const QByteArray& bytes, double scale) {
    if (isVectorData(bytes)) {
        auto data = std::make_shared<Private>();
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
    auto data = std::make_shared<Private>();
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
    auto copy = std::make_shared<Private>(*d);
    copy->mode = mode;
    Image image;
    image.d = copy;
    return image;
}

Image Image::withTintColor(const QColor& color) const {
    if (!d) return {};
    auto copy = std::make_shared<Private>(*d);
    copy->tint = color;
    // draw() applies a tint only in Template mode, so setting a colour has to switch the mode as
    // well.
    copy->mode = RenderingMode::Template;
    Image image;
    image.d = copy;
    return image;
}

Image Image::imageFlippedForRightToLeftLayoutDirection() const {
    if (!d) return {};
    auto copy = std::make_shared<Private>(*d);
    copy->flipsForRtl = true;
    Image image;
    image.d = copy;
    return image;
}

Image Image::horizontallyFlipped() const {
    if (!d) return {};
    auto copy = std::make_shared<Private>(*d);
    // Toggles, so flipping twice gives the first orientation back.
    copy->flipped = !copy->flipped;
    Image image;
    image.d = copy;
    return image;
}

bool Image::isHorizontallyFlipped() const { return d && d->flipped; }

void Image::draw(QPainter& painter, const QRectF& target, const QColor& tint, bool rightToLeft) const {
    if (!d || target.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Two reasons to mirror cancel out: an image flipped by hand that also flips for right-to-left
    // is drawn unmirrored there.
    if (d->flipped != (d->flipsForRtl && rightToLeft)) {
        // Together with the scale this maps x to 2 * centre - x: a target from 10 to 30 has its
        // centre at 20, so 10 lands on 30 and the picture stays in place.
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
    // The image's own tint wins over the caller's. A template with no valid colour from either is
    // drawn in its own colours.
    const QColor color = d->tint.isValid() ? d->tint : tint;
    const bool templated = d->mode == RenderingMode::Template && color.isValid();
    // A template is drawn as a mask at twice the device's scale (its shape, in the tint), an
    // unrotated picture at the size it takes in device pixels: each once, then copied at the
    // next paints, where rendering the SVG or scaling the bitmap cost every paint.
    const QTransform world = painter.worldTransform();
    const QTransform device = painter.deviceTransform();
    // Left empty, this means that no raster is to be kept, as for an untinted picture under a
    // rotation.
    QSize pixels;
    if (templated) {
        // A 24 x 24 target on an unscaled painter gives a 48 x 48 mask; a painter that shrinks
        // counts as 1.
        const double maskScale = std::max({1.0, std::abs(world.m11()), std::abs(world.m22())}) * 2;
        pixels = QSize(int(std::ceil(target.width() * maskScale)), int(std::ceil(target.height() * maskScale)));
    } else if (device.type() <= QTransform::TxScale) {
        // mapRect gives a positive size under the mirroring above too.
        const QRectF onDevice = device.mapRect(target);
        pixels = QSize(int(std::lround(onDevice.width())), int(std::lround(onDevice.height())));
        if (!d->svg && d->bitmap.size() == pixels) pixels = QSize(); // drawn as it is
    }
    // Widened before multiplying, so that large sizes do not overflow int.
    const bool kept = !pixels.isEmpty() && qint64(pixels.width()) * pixels.height() <= Rasters::largest;
    // A template over the limit still needs a picture of its own to be tinted in, so it goes on
    // below but is not stored.
    if (!kept && !templated) {
        if (d->svg) d->svg->render(&painter, target);
        else painter.drawImage(target, d->bitmap);
        painter.restore();
        return;
    }
    const QRgb key = templated ? color.rgba() : 0;
    QImage picture;
    if (kept) {
        // The lock covers only the search, not the rendering. `picture` shares the pixels found,
        // so it stays valid if another thread drops the entry.
        QMutexLocker lock(&d->rasters->mutex);
        const auto& entries = d->rasters->entries;
        const auto found = std::ranges::find_if(entries, [&](const Rasters::Entry& e) { return e.pixels == pixels && e.tint == key; });
        if (found != entries.end()) picture = found->image;
    }
    if (picture.isNull()) {
        picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            // The inner block ends this painter before the picture is stored and drawn.
            QPainter p(&picture);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Follows the caller's painter, so that a raster looks like a direct drawing.
            if (!templated) p.setRenderHint(QPainter::Antialiasing, painter.testRenderHint(QPainter::Antialiasing));
            const QRectF r(QPointF(0, 0), QSizeF(pixels));
            if (d->svg) d->svg->render(&p, r);
            else p.drawImage(r, d->bitmap);
            if (templated) {
                // A template keeps its shape (alpha) and takes the tint everywhere else.
                p.setCompositionMode(QPainter::CompositionMode_SourceIn);
                // SourceIn multiplies the tint by the alpha already there: an opaque tint over a
                // half-transparent edge stays half transparent.
                p.fillRect(r, color);
            }
        }
        if (kept) {
            QMutexLocker lock(&d->rasters->mutex);
            auto& entries = d->rasters->entries;
            // Drops the entry added first, even if it was used a moment ago.
            if (int(entries.size()) >= Rasters::most) entries.erase(entries.begin());
            entries.push_back({pixels, key, picture});
        }
    }
    // Mirroring is applied only here, by the painter's transform, so flipped and unflipped
    // variants can share one raster.
    painter.drawImage(target, picture);
    painter.restore();
}

QImage Image::toImage(double scale) const {
    const QSizeF s = size() * scale;
    // Rounded up so that a fractional size is not cut off: 20.4 pixels get a 21 pixel image.
    QImage out(QSize(int(std::ceil(s.width())), int(std::ceil(s.height()))), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    draw(p, QRectF(QPointF(), s));
    return out;
}

} // namespace kit
