#pragma once

#include "base/share/BVQRCode.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"

// An image view for QR codes. Given a code it draws the code itself, with its quiet zone on the
// light colour over the whole view and every module a whole number of the screen's pixels (see
// BVQRCode::draw); its `image()` is then the code's picture for a box of the view's design size at
// the pictures' scale. Given a picture instead (one loaded from an address, a placeholder), it
// shows it as any image view does.
class BVQRCodeView : public kit::ImageView {
    Q_OBJECT
public:
    explicit BVQRCodeView(QWidget* parent = nullptr);

    // Shows `code` with `icon` over its middle; `box` is the design side in points its picture is
    // made for. A null code clears the view.
    void setCode(const BVQRCode& code, double box, const kit::Image& icon = kit::Image());
    const BVQRCode& code() const { return m_code; }
    // Shows a picture and forgets any code.
    void setPicture(const kit::Image& picture);

    // The side in points the view takes for a design side of `box` on its screen: the box, or
    // more where the box would give a module fewer than two of the screen's pixels.
    double sideFor(double box) const;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    BVQRCode m_code;
    kit::Image m_icon;
};
