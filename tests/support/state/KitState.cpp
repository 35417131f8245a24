// The UI kit's process state, the same before every test: the dark theme.
#include "kit/app/OutsideApps.h"
#include "kit/theme/Theme.h"
#include "support/TestState.h"

namespace {

const bvtest::StateReset kitState([] {
    if (kit::Theme::index() != 0) kit::Theme::setIndex(0);
    kit::OutsideApps::clear();
});

} // namespace
