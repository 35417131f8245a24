/*
 * Sets up a looping Lottie animation that fills its frame, keeping its proportions, at the speed
 * it is given.
 */
#include "base/progress/BVLogoAnimationView.h"

BVLogoAnimationView::BVLogoAnimationView(const QString& name, double speed, QWidget* parent)
    : kit::LottieView(name, parent) {
    setLoopMode(kit::LottieLoopMode::Loop);
    setContentMode(kit::ContentMode::ScaleAspectFill);
    setAnimationSpeed(speed);
}

BVLogoAnimationView::~BVLogoAnimationView() = default;

#include "moc_BVLogoAnimationView.cpp"
