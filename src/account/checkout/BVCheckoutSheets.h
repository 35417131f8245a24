#pragma once

#include "kit/View.h"

class QImage;

namespace kit {
class Button;
} // namespace kit

// The notice a checkout shows when it may not write to the photo album: "确定" leaves for the
// app's page of the system settings, "取消" only closes.
class BVCryptoCheckoutDeniedView : public kit::View {
    Q_OBJECT
public:
    explicit BVCryptoCheckoutDeniedView(QWidget* parent = nullptr);
    kit::View* coverView() const { return m_cover; }
    kit::Button* sureButton() const { return m_sure; }
    kit::Button* cancelButton() const { return m_cancel; }

private:
    kit::View* m_cover = nullptr;
    kit::Button* m_sure = nullptr;
    kit::Button* m_cancel = nullptr;
};

namespace BVCheckoutAlbum {
// Saves a payment QR code: with full access to the album it is written and "保存成功" (or
// "保存失败") told; any lesser access shows the denied notice; a permission nobody gave yet is
// asked for first.
void saveQRCode(const QImage& image);
} // namespace BVCheckoutAlbum
