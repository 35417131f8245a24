#pragma once

#include "base/guide/BVFeatureIntroContentView.h"
#include "kit/View.h"

namespace kit {
class ImageView;
} // namespace kit

// The one-time guide that points at the chart's full-screen button: an accent arrow over the
// app's guide bubble. The bubble's button, or one use of the full-screen button, dismisses it for
// good ("BVKLineIntroViewShow").
class BVKLineIntroView : public kit::View, public BVFeatureIntroContentViewDelegate {
    Q_OBJECT
public:
    explicit BVKLineIntroView(QWidget* parent = nullptr);
    static bool wasShown();
    // Stores that the guide has been seen and takes it off the screen.
    void dismissForGood();

    BVFeatureIntroContentView* contentView() const { return m_contentView; }

    void featureIntroKnowButtonTapped() override { dismissForGood(); }

private:
    kit::ImageView* m_imageView;
    BVFeatureIntroContentView* m_contentView;
};
