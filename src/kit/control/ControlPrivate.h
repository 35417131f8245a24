#pragma once

// Private data of Control, for the controls that add their own to it.
#include "kit/ViewPrivate.h"
#include "kit/control/Control.h"
#include "rx/PublishSubject.h"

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
    std::map<ControlEvent, rx::PublishSubject<rx::Unit>> subjects;
    std::multimap<ControlEvent, std::function<void()>> actions;
};

} // namespace kit
