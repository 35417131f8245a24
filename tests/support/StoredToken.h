#pragma once

#include <QVariant>

namespace bvtest {

// Stores `token` where the app reads its session token, as signing in does; an invalid QVariant
// removes it. For fixtures that sign a simulator's user in and out without naming the settings
// keys.
void storeToken(const QVariant& token);

} // namespace bvtest
