#pragma once

namespace sys { class JSON; }

// A server flag: true for JSON true, a non-zero number, or the texts "true", "t", "y", "yes" and
// "1" in any letter case; false for everything else, a missing member included.
bool jsonFlag(const sys::JSON& json);

// A server real: a JSON number as it is, true and false as 1 and 0, a text by the strict C-locale
// conversion, else 0.
double jsonReal(const sys::JSON& json);
