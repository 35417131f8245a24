#pragma once

#include <QString>
#include <functional>

namespace bvtest {

// The temporary data folder of the running test; fresh for every test.
QString dataFolder();

// Runs the Qt event loop until `done` holds or `timeoutMs` of real time passed; for tests that
// talk to a real local server. Time-based logic is tested in virtual time instead.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

} // namespace bvtest
