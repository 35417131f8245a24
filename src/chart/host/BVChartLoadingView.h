#pragma once

#include "kit/View.h"

namespace kit {
class Label;
class LottieView;
} // namespace kit

// The chart area while its candles load: the looping logo of the theme in force at creation and
// "Loading...".
class BVChartLoadingView : public kit::View {
    Q_OBJECT
public:
    explicit BVChartLoadingView(QWidget* parent = nullptr);
    kit::LottieView* loadingView() const { return m_loadingView; }
    kit::LottieView* loadingDarkView() const { return m_loadingDarkView; }
    kit::Label* tipsLabel() const { return m_tipsLabel; }

private:
    kit::LottieView* m_loadingView;
    kit::LottieView* m_loadingDarkView;
    kit::Label* m_tipsLabel;
};
