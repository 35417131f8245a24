#pragma once

#include <QEvent>

namespace kit {

// Sent to a view, through its event(), right after its background colour changed, so that a view
// that fills a shape of its own with that colour takes it there, however the colour was set.
QEvent::Type backgroundColorChangedEvent();

} // namespace kit
