#pragma once

// Private data of Control, for the controls that add their own to it.
#include "kit/ViewPrivate.h"
#include "kit/Touch.h"
#include "kit/control/Control.h"
#include "rx/PublishSubject.h"

#include <QPointer>
#include <functional>
#include <map>

namespace kit {

struct Control::Private : View::Private {
    bool enabled = true;
    bool selected = false;
    bool highlighted = false;
    bool tracking = false;
    bool inside = false;
    Insets hitArea;
    // The touch as it began, and the scroll view it went to once the finger moved off to drag.
    Touch began;
    bool dragChecked = false;
    QPointer<View> draggedBy;
    std::map<ControlEvent, rx::PublishSubject<rx::Unit>> subjects;
    std::multimap<ControlEvent, std::function<void()>> actions;
};

} // namespace kit
