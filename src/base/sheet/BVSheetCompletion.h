#pragma once

#include <QMetaType>
#include <functional>

// What a confirmation sheet runs when the user confirms. A sheet that another area makes by its
// screen name takes it as its property "completion".
using BVSheetCompletion = std::function<void()>;
