#pragma once

#include "kit/gesture/GestureRecognizer.h"

#include <QPointF>

using GestureState = kit::GestureRecognizer::State;

// One pinch event: the scale since the pinch began and the point between the fingers (content
// coordinates of the chart view).
struct PinchGesture {
    GestureState state = GestureState::Possible;
    double scale = 1;
    QPointF location;
};
