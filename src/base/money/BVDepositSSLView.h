#pragma once

#include "kit/View.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The "SSL" badge with its padlock that the money screens show under their title: the connection
// is encrypted. It sizes itself to its content; the host only places it.
class BVDepositSSLView : public kit::View {
    Q_OBJECT
public:
    explicit BVDepositSSLView(QWidget* parent = nullptr);

    kit::ImageView* iconImageView() const { return m_icon; }
    kit::Label* label() const { return m_label; }

    // Places a badge in `bar`, centred, 2 below `title`'s bottom, and moves the title 6 up.
    static BVDepositSSLView* addUnderTitle(kit::View* bar, kit::View* title);

protected:
    void layoutSubviews() override;

private:
    kit::ImageView* m_icon = nullptr;
    kit::Label* m_label = nullptr;
};
