#pragma once

#include <functional>

namespace bvtest {

// Process-wide state that a test may change and the next test must not find changed (the language,
// the theme, the device, the stores): before every test the test main runs each reset added here, in
// the order added, so that every test starts from the same state whatever ran before it. The resets of
// a layer live in tests/support/state/<Layer>State.cpp, which every test program linking the layer
// compiles in; their StateReset objects add them as the program starts.
void addStateReset(std::function<void()> reset);

struct StateReset {
    explicit StateReset(std::function<void()> reset) { addStateReset(std::move(reset)); }
};

} // namespace bvtest
