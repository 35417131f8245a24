#pragma once

// Internal: turns Qt's mouse, wheel and touch events into touches for views and recognisers.
#include <vector>

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace kit {

class View;
class GestureRecognizer;

void dispatchMouse(View* receiver, QMouseEvent* e);
void dispatchWheel(View* receiver, QWheelEvent* e);
bool dispatchTouch(View* receiver, QTouchEvent* e);
void attachRecognizer(GestureRecognizer* r, View* v);
void detachRecognizer(GestureRecognizer* r);
// The recognisers taking part in the touch now.
std::vector<GestureRecognizer*> touchParticipants();
// A recogniser won with cancelsTouchesInView: the views get touchesCancelled and no more.
void cancelTouchesInViews();

} // namespace kit
