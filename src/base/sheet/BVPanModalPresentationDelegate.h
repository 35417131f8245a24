#pragma once

#include "kit/controller/Transition.h"

// Makes a custom presentation a sheet: the sheet's presentation controller and its rise and fall.
// It keeps no state; presentPanModal attaches one to the controller it presents.
class BVPanModalPresentationDelegate : public kit::TransitioningDelegate {
public:
    std::unique_ptr<kit::PresentationController> presentationController(kit::ViewController* presented,
                                                                        kit::ViewController* presenting) override;
    std::shared_ptr<kit::TransitionAnimator> animatorForPresented(kit::ViewController* presented,
                                                                  kit::ViewController* presenting) override;
    std::shared_ptr<kit::TransitionAnimator> animatorForDismissed(kit::ViewController* dismissed) override;
};
