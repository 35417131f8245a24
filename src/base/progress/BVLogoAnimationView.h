#pragma once

#include "kit/lottie/LottieView.h"

// One of the app's two logo animations, "logo-loading" (drawn for the dark theme) and
// "logo-loading_lt" (for the light theme), looping and filling its frame.
class BVLogoAnimationView : public kit::LottieView {
    Q_OBJECT
public:
    BVLogoAnimationView(const QString& name, double speed, QWidget* parent = nullptr);
    ~BVLogoAnimationView() override;
};
