#pragma once

// Internal: the state of a view controller, shared with the presentation machinery.
#include "kit/View.h"
#include "kit/controller/Presentation.h"
#include "kit/controller/ViewController.h"

#include <QPointer>

namespace kit {

enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

struct ViewController::Private {
    virtual ~Private() = default;

    QPointer<View> view;
    QString title;
    ViewController* parent = nullptr;
    std::vector<ViewController*> children;
    ModalPresentationStyle modalStyle = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle transitionStyle = ModalTransitionStyle::CoverVertical;
    std::shared_ptr<TransitioningDelegate> transitioning;
    Appearance appearance = Appearance::Disappeared;
    bool appearanceAnimated = false;
    bool hidesBottomBar = false;
    std::unique_ptr<Presentation> presentation; // what this controller presents
    Presentation* presentedBy = nullptr;         // the presentation showing this controller
};

} // namespace kit
