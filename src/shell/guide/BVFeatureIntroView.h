#pragma once

#include "kit/View.h"

namespace kit { class ImageView; }
class BVFeatureIntroContentView;

// The full-screen trade tip: an arrow near the trailing edge pointing up at the control, and the
// guide bubble hanging under it. The owner places the view and sets the bubble's delegate.
class BVFeatureIntroView : public kit::View {
    Q_OBJECT
public:
    explicit BVFeatureIntroView(QWidget* parent = nullptr);

    kit::ImageView* imageView() const { return m_arrow; }
    BVFeatureIntroContentView* contentView() const { return m_content; }

private:
    kit::ImageView* m_arrow;
    BVFeatureIntroContentView* m_content;
};
