#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace bvtest {

// A PNG of one colour, as a server would send it.
inline QByteArray pngBytes(QSize size, Qt::GlobalColor fill) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace bvtest
