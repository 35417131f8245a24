#pragma once

#include "foundation/palette/BackdropColors.h"


#include <QColor>
#include <QPointer>
#include <functional>

namespace kit {
class View;
}

// Floating cards over whatever screen shows: a card slides in from the top, stays its display
// time and leaves by itself; a newer card pushes the one showing out. Touches outside the card
// reach the screen below; a tap on the card is absorbed; an upward swipe sends it away. Main thread.
struct BVFloatingEntryAttributes {
    double displayDuration = 2;  // seconds
    double width = 0;            // points
    double height = 0;           // points
    double verticalOffset = 0;   // below the top safe area
    bool swipeToDismiss = true;
    bool hapticSuccess = true;
    QColor shadowColor = GlobalPicker::floatingShadow();
    double shadowOpacity = 0.3;
    double shadowRadius = 10;
};

namespace BVFloatingEntry {
// Shows `card` (taking it) on the key window; nothing without one.
void display(kit::View* card, const BVFloatingEntryAttributes& attributes);
// The card showing now, if any.
kit::View* current();
} // namespace BVFloatingEntry
