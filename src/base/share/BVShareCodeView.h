#pragma once

#include "kit/View.h"

class BVQRCodeView;

namespace kit {
class Label;
} // namespace kit

// The band under a share picture that invites the reader to join: a hairline, the title and line
// of the invitation, and the QR code of the signed-in user's invite link. The code follows the
// app's user while the band lives (the current user's at once, when the band is made); without a
// user, or with an empty link or one that cannot be encoded, it shows no code.
class BVShareCodeView : public kit::View {
    Q_OBJECT
public:
    explicit BVShareCodeView(QWidget* parent = nullptr);
    kit::View* lineView() const { return m_lineView; }
    BVQRCodeView* codeView() const { return m_codeView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* subLabel() const { return m_subLabel; }
    void layoutSubviews() override;

private:
    void showCode(const QString& link);
    kit::View* m_lineView;
    BVQRCodeView* m_codeView;
    kit::Label* m_titleLabel;
    kit::Label* m_subLabel;
};
