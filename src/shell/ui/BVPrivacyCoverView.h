#pragma once

#include "kit/View.h"

namespace kit { class ImageView; class Label; }

// Hides the window's content while the app is in the background: the logo and a line about the
// safety of the user's information.
class BVPrivacyCoverView : public kit::View {
    Q_OBJECT
public:
    explicit BVPrivacyCoverView(QWidget* parent = nullptr);

protected:
    void layoutSubviews() override;

private:
    kit::ImageView* m_logo;
    kit::ImageView* m_shield;
    kit::Label* m_line;
};
