#pragma once

#include "rx/Fwd.h"

#include <QString>

// What a search field's typing asks for: a text once the typing has rested 300 ms (on the shared
// scheduler), and only when it differs from the last one asked for.
rx::Observable<QString> settledSearchText(const rx::Observable<QString>& typed);
