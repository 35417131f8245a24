#include "base/sheet/BVPanModal.h"

#include "base/sheet/BVPanModalPresentationController.h"
#include "base/sheet/BVPanModalPresentationDelegate.h"
#include "kit/controller/ViewController.h"

void presentPanModal(kit::ViewController* from, kit::ViewController* sheet, std::function<void()> completion) {
    if (!from || !sheet) return;
    // The controller keeps its delegate for as long as it lives.
    sheet->setTransitioningDelegate(std::make_shared<BVPanModalPresentationDelegate>());
    sheet->setModalPresentationStyle(kit::ModalPresentationStyle::Custom);
    from->present(sheet, true, std::move(completion));
}

BVPanModalPresentationController* panModalPresentationController(const kit::ViewController* vc) {
    if (!vc) return nullptr;
    while (vc->parentViewController()) vc = vc->parentViewController();
    if (!vc->presentingViewController()) return nullptr;
    return qobject_cast<BVPanModalPresentationController*>(vc->presentationController());
}

void dismissPanModal(kit::ViewController* vc, bool animated, std::function<void()> completion) {
    if (!vc) return;
    if (auto* pc = panModalPresentationController(vc)) pc->presentedViewController()->dismiss(animated, std::move(completion));
    else vc->dismiss(animated, std::move(completion));
}
