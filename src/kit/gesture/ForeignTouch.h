#pragma once

#include <QPointF>

namespace kit {

class View;

// A touch over a widget that is no view of the kit's but lies inside `host` (the web engine's widget
// in a web view): the gestures of host's chain that claim it there (beginsOverForeignWidget) take
// part as in any touch of the kit's, and the widget is to have it only once all of them declined.
// One such touch goes on at a time, in place of any touch of the kit's.
enum class ForeignTouchState {
    Undecided,   // a claiming gesture may still recognise: the widget waits
    Recognised,  // a gesture has it: the widget never sees it
    Declined,    // every claiming gesture failed: the touch is the widget's
};

// Begins the touch at `rootPoint` (in host's root view); false, and nothing begun, when no gesture
// claims it.
bool beginForeignTouch(View* host, QPointF rootPoint);
ForeignTouchState moveForeignTouch(QPointF rootPoint);
// The finger lifted: the touch ends, and what it had become is told.
ForeignTouchState endForeignTouch(QPointF rootPoint);
// The widget takes the touch: the gestures still waiting on it fail.
void cancelForeignTouch();

} // namespace kit
