#pragma once

// Internal: turns Qt's mouse, wheel and touch events into touches for views and recognisers.
class QMouseEvent;
class QWheelEvent;

namespace kit {

class View;
class GestureRecognizer;

void dispatchMouse(View* receiver, QMouseEvent* e);
void dispatchWheel(View* receiver, QWheelEvent* e);
void attachRecognizer(GestureRecognizer* r, View* v);
void detachRecognizer(GestureRecognizer* r);

} // namespace kit
