#pragma once

#include "kit/View.h"

class BVLogoAnimationView;

// The content of the blocking loading overlay: the logo animation of the theme in force when the
// view was made, looping, in a small rounded tile.
class BVProgressCustomView : public kit::View {
    Q_OBJECT
public:
    explicit BVProgressCustomView(QWidget* parent = nullptr);
    ~BVProgressCustomView() override;

    BVLogoAnimationView* loadingView() const { return m_loadingView; }
    BVLogoAnimationView* loadingDarkView() const { return m_loadingDarkView; }

    QSizeF intrinsicContentSize() const override;

private:
    BVLogoAnimationView* m_loadingView;
    BVLogoAnimationView* m_loadingDarkView;
};
