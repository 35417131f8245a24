#pragma once

#include "kit/View.h"

#include <QImage>

namespace kit {
class Image;
class ImageView;
class Label;
} // namespace kit

// The band under a share picture that invites the reader to join: a hairline, the title and line
// of the invitation, and the QR code of the signed-in user's invite link. The code follows the
// app's user while the band lives; without a user, or with an empty link or one that cannot be
// encoded, it shows no code.
class BVShareCodeView : public kit::View {
    Q_OBJECT
public:
    explicit BVShareCodeView(QWidget* parent = nullptr);
    kit::View* lineView() const { return m_lineView; }
    kit::ImageView* codeView() const { return m_codeView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* subLabel() const { return m_subLabel; }
    void layoutSubviews() override;

    // The QR code of `text` as UTF-8 at the highest error correction, a square `pixels` wide
    // without a quiet zone, with `icon` over its middle at 30 % of its width. A null image when the
    // text is empty or cannot be encoded.
    static QImage qrCodeImage(const QString& text, int pixels, const kit::Image& icon);

private:
    void showCode(const QString& link);
    kit::View* m_lineView;
    kit::ImageView* m_codeView;
    kit::Label* m_titleLabel;
    kit::Label* m_subLabel;
};
