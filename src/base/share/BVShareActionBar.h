#pragma once

#include "kit/View.h"

class BVShareButton;
namespace kit {
class Button;
class Label;
} // namespace kit

// The bar under a share picture: an elevated panel with rounded top corners holding "保存图片" and
// "分享图片" side by side and, along its bottom, a "取消" button that closes the screen holding the
// bar. The subclass adds what stands above the two buttons, lays the parts out and hears which of
// the two was tapped.
class BVShareActionBar : public kit::View {
    Q_OBJECT
public:
    kit::Button* disButton() const { return m_disButton; }
    kit::Label* cancelLabel() const { return m_cancelLabel; }
    BVShareButton* saveButton() const { return m_saveButton; }
    BVShareButton* shareButton() const { return m_shareButton; }

protected:
    explicit BVShareActionBar(QWidget* parent = nullptr);
    // A tap on save (1, to the album) or share (2, the share sheet).
    virtual void chooseAction(int action) = 0;

private:
    kit::Button* m_disButton = nullptr;
    kit::Label* m_cancelLabel = nullptr;
    BVShareButton* m_saveButton = nullptr;
    BVShareButton* m_shareButton = nullptr;
};
