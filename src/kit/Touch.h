#pragma once

#include <QPointF>

namespace kit {

class View;

// One finger (or the mouse) on the screen, as views and gesture recognisers see it.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };
    Phase phase = Phase::Began;
    QPointF rootLocation; // in the root view's coordinates
    View* view = nullptr;  // the view the touch began in
    double timestamp = 0;  // milliseconds, on the kit clock

    QPointF location(const View* in) const;
};

} // namespace kit
