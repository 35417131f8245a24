/*
 * Shows either a QR code, painted from its modules at whatever size the view has, or an ordinary
 * picture; a null m_code is what sends painting to the base class.
 */
#include "base/share/BVQRCodeView.h"

#include "base/capture/SnapshotKit.h"

#include <cmath>

BVQRCodeView::BVQRCodeView(QWidget* parent) : kit::ImageView(parent) {}

void BVQRCodeView::setCode(const BVQRCode& code, double box, const kit::Image& icon) {
    m_code = code;
    m_icon = icon;
    if (code.isNull()) {
        kit::ImageView::setImage(kit::Image());
        return;
    }
    const double scale = SnapshotKit::screenScale();
    // A box of 66 points at a scale of 3 asks for the picture that fits 198 pixels best.
    const QImage picture = code.imageFitting(int(std::lround(box * scale)), icon);
    kit::ImageView::setImage(kit::Image::fromImage(picture, scale));
}

void BVQRCodeView::setPicture(const kit::Image& picture) {
    m_code = BVQRCode();
    m_icon = kit::Image();
    kit::ImageView::setImage(picture);
}

double BVQRCodeView::sideFor(double box) const { return m_code.sideFor(box, devicePixelRatioF()); }

void BVQRCodeView::draw(QPainter& painter, const QRectF& rect) {
    if (m_code.isNull()) {
        kit::ImageView::draw(painter, rect);
        return;
    }
    m_code.draw(painter, rect, m_icon);
}

#include "moc_BVQRCodeView.cpp"
