#include "base/share/BVQRCode.h"

#include "base/palette/BasePalette.h"
#include "kit/image/Image.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <qrencode.h>

namespace {

// The icon covers 30 % of the code's width; a thin clear border lets the modules around it show.
void drawCodeIcon(QPainter& painter, const QRectF& code, const kit::Image& icon) {
    if (icon.isNull() || icon.isPlaceholder()) return;
    const double side = code.width() * 0.3;
    const double border = side * 0.06;
    const QRectF target(code.center().x() - side / 2 + border, code.center().y() - side / 2 + border, side - 2 * border, side - 2 * border);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    icon.draw(painter, target);
    painter.restore();
}

} // namespace

BVQRCode BVQRCode::encode(const QString& text) {
    BVQRCode made;
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty()) return made;
    QRcode* code = QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_H);
    if (!code) return made;
    const int width = code->width;
    const int modules = width + 2 * quietZone;
    QImage grid(modules, modules, QImage::Format_RGB32);
    grid.fill(GlobalPicker::qrBackground());
    const QRgb dark = GlobalPicker::qrModule().rgb();
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            if (code->data[y * width + x] & 1) grid.setPixel(quietZone + x, quietZone + y, dark);
    QRcode_free(code);
    made.m_grid = grid;
    return made;
}

BVQRCode BVQRCode::fromPicture(const QImage& picture) {
    BVQRCode read;
    if (picture.isNull() || picture.width() != picture.height()) return read;
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const int side = gray.width();
    const auto dark = [&gray](int x, int y) { return gray.constScanLine(y)[x] < 128; };
    // The first dark pixel is the finder pattern's corner; its top edge is seven modules long.
    int corner = -1;
    for (int i = 0; i < side && corner < 0; ++i)
        if (dark(i, i)) corner = i;
    if (corner <= 0) return read;
    for (int y = 0; y < corner; ++y)
        for (int x = 0; x < side; ++x)
            if (dark(x, y)) return read;
    int run = 0;
    while (corner + run < side && dark(corner + run, corner)) ++run;
    if (run % 7 != 0) return read;
    const int pixels = run / 7;
    if (corner % pixels != 0 || corner / pixels < quietZone || side % pixels != 0) return read;
    const int modules = side / pixels;
    QImage grid(modules, modules, QImage::Format_RGB32);
    const QRgb darkModule = GlobalPicker::qrModule().rgb(), lightModule = GlobalPicker::qrBackground().rgb();
    for (int my = 0; my < modules; ++my)
        for (int mx = 0; mx < modules; ++mx) {
            const bool isDark = dark(mx * pixels, my * pixels);
            // Every pixel of a module alike, or it is no grid of whole pixels.
            for (int y = my * pixels; y < (my + 1) * pixels; ++y)
                for (int x = mx * pixels; x < (mx + 1) * pixels; ++x)
                    if (dark(x, y) != isDark) return read;
            grid.setPixel(mx, my, isDark ? darkModule : lightModule);
        }
    read.m_grid = grid;
    return read;
}

int BVQRCode::modulePixelsFor(double pixels) const {
    if (isNull()) return minimumModulePixels;
    return std::max(minimumModulePixels, int(std::floor(pixels / modules() + 1e-9)));
}

double BVQRCode::sideFor(double box, double pixelRatio) const {
    if (isNull() || pixelRatio <= 0) return box;
    return std::max(box, double(minimumModulePixels * modules()) / pixelRatio);
}

QImage BVQRCode::image(int modulePixels, const kit::Image& icon) const {
    if (isNull() || modulePixels <= 0) return {};
    const int side = modulePixels * modules();
    QImage image = m_grid.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const double margin = quietZone * modulePixels;
    drawCodeIcon(painter, QRectF(margin, margin, side - 2 * margin, side - 2 * margin), icon);
    return image;
}

QImage BVQRCode::imageFitting(int pixels, const kit::Image& icon) const {
    if (pixels <= 0) return {};
    return image(modulePixelsFor(pixels), icon);
}

void BVQRCode::draw(QPainter& painter, const QRectF& rect, const kit::Image& icon) const {
    if (isNull() || rect.isEmpty()) return;
    painter.save();
    painter.fillRect(rect, GlobalPicker::qrBackground());
    const QTransform device = painter.deviceTransform();
    QRectF target = rect;
    if (device.type() <= QTransform::TxScale && device.isInvertible()) {
        // Whole device pixels a module, the code's corner on a device pixel.
        const QRectF onDevice = device.mapRect(rect);
        const int pixels = std::max(1, int(std::floor(std::min(onDevice.width(), onDevice.height()) / modules() + 1e-9)));
        const double side = double(pixels * modules());
        const QPointF corner(std::round(onDevice.center().x() - side / 2), std::round(onDevice.center().y() - side / 2));
        target = device.inverted().mapRect(QRectF(corner, QSizeF(side, side)));
    } else {
        const double side = std::min(rect.width(), rect.height());
        target = QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(target, m_grid);
    const double margin = target.width() * quietZone / modules();
    drawCodeIcon(painter, target.adjusted(margin, margin, -margin, -margin), icon);
    painter.restore();
}
