/*
 * Supplies what kit needs to show a screen as a sheet: the controller that holds the sheet's views
 * and an animator for each direction.
 */
#include "base/sheet/BVPanModalPresentationDelegate.h"

#include "base/sheet/BVPanModalAnimator.h"
#include "base/sheet/BVPanModalPresentationController.h"

std::unique_ptr<kit::PresentationController>
BVPanModalPresentationDelegate::presentationController(kit::ViewController* presented, kit::ViewController* presenting) {
    // A new controller for each request, so no position or state carries over from an earlier
    // sheet.
    return std::make_unique<BVPanModalPresentationController>(presented, presenting);
}

std::shared_ptr<kit::TransitionAnimator> BVPanModalPresentationDelegate::animatorForPresented(kit::ViewController* presented,
                                                                                           kit::ViewController*) {
    // The presenting controller is not needed; the animator gets the presented one.
    return std::make_shared<BVPanModalAnimator>(BVPanModalAnimator::TransitionStyle::presentation, presented);
}

std::shared_ptr<kit::TransitionAnimator> BVPanModalPresentationDelegate::animatorForDismissed(kit::ViewController* dismissed) {
    return std::make_shared<BVPanModalAnimator>(BVPanModalAnimator::TransitionStyle::dismissal, dismissed);
}
