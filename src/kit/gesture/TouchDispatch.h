#pragma once

// Internal: the touch now going on, as the dispatch of Qt's events (declared in kit/ViewPrivate.h)
// keeps it.
#include <vector>

namespace kit {

class GestureRecognizer;

// The recognisers taking part in the touch now.
std::vector<GestureRecognizer*> touchParticipants();
// A recogniser won with cancelsTouchesInView: the views get touchesCancelled and no more.
void cancelTouchesInViews();

} // namespace kit
