#pragma once

#include <QString>

namespace sys {

// The translation of a text that names another (a key such as "...描述"), or `fallback` as it
// stands when no table has the key.
QString localizedOr(const char* key, const char* fallback);

} // namespace sys
