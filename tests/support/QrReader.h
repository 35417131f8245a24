#pragma once

#include <QImage>
#include <QRectF>
#include <QStringList>

class QWidget;

namespace bvtest {

// The QR codes a reader that is not the app's own (ZBar) finds in a picture, as text.
QStringList readQrCodes(const QImage& picture);

// The window's picture, as drawn on its screen, around `area` (window coordinates) with a margin of
// what surrounds it, so that a code is read against its real background.
QImage windowPictureAround(QWidget* window, const QRectF& area, double margin = 24);

} // namespace bvtest
