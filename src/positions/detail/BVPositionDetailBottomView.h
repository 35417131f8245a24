#pragma once

#include "base/guide/BVFeatureIntroContentView.h"
#include "kit/View.h"

namespace kit {
class Button;
class ImageView;
} // namespace kit

// The detail screen's bottom bar: "修改" (solid) and "平仓" (outlined), equal halves with a 16 gap in
// the middle, in the top 64 of the bar. The host observes the two buttons.
class BVPositionDetailBottomView : public kit::View {
    Q_OBJECT
public:
    explicit BVPositionDetailBottomView(QWidget* parent = nullptr);
    kit::Button* resumeButton() const { return m_resumeButton; }
    kit::Button* closeButton() const { return m_closeButton; }

private:
    kit::Button* m_closeButton = nullptr;
    kit::Button* m_resumeButton = nullptr;
};

// The one-time tip above the modify button that advises a stop-loss. "知道了" stores
// "BVPositionIntroViewShow" and removes the bubble.
class BVPositionIntroView : public kit::View, public BVFeatureIntroContentViewDelegate {
    Q_OBJECT
public:
    explicit BVPositionIntroView(QWidget* parent = nullptr);
    void featureIntroKnowButtonTapped() override;

    BVFeatureIntroContentView* contentView() const { return m_contentView; }
    kit::ImageView* arrowView() const { return m_imageView; }
    // The arrow's leading edge from the bubble's, for a screen `width` points wide.
    static double arrowLeading(double width);

    // Whether a new detail screen shows the bubble.
    static bool shouldShow();
    static void markShown();

private:
    BVFeatureIntroContentView* m_contentView = nullptr;
    kit::ImageView* m_imageView = nullptr;
};
