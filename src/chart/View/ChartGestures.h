#pragma once

#include <QPointF>

enum class GestureState { Possible, Began, Changed, Ended, Cancelled, Failed };

// One pinch event: the scale since the pinch began and the point between the fingers (content
// coordinates of the chart view).
struct PinchGesture {
    GestureState state = GestureState::Possible;
    double scale = 1;
    QPointF location;
};
