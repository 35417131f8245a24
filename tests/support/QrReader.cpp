#include "support/QrReader.h"

#include <QWidget>
#include <zbar.h>

using namespace zbar;

namespace bvtest {

QStringList readQrCodes(const QImage& picture) {
    QStringList texts;
    if (picture.isNull()) return texts;
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    QByteArray pixels;
    pixels.reserve(qsizetype(gray.width()) * gray.height());
    for (int y = 0; y < gray.height(); ++y) pixels.append(reinterpret_cast<const char*>(gray.constScanLine(y)), gray.width());
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, unsigned(gray.width()), unsigned(gray.height()));
    zbar_image_set_data(image, pixels.constData(), (unsigned long)(pixels.size()), nullptr);
    if (zbar_scan_image(scanner, image) > 0)
        for (const zbar_symbol_t* symbol = zbar_image_first_symbol(image); symbol; symbol = zbar_symbol_next(symbol))
            texts << QString::fromUtf8(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol)));
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return texts;
}

QImage windowPictureAround(QWidget* window, const QRectF& area, double margin) {
    const QRect around = area.adjusted(-margin, -margin, margin, margin).toAlignedRect().intersected(window->rect());
    return window->grab(around).toImage();
}

} // namespace bvtest
