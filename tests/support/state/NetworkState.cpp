// The request layer's process state, the same before every test: the request manager on the main
// thread's clock with its usual settings, nothing presenting its toasts or the login, the console on
// standard output, and the device's network as the platform reported it when the tests began.
#include "network/BVApiManager.h"
#include "network/BVConsole.h"
#include "support/TestState.h"
#include "sys/Reachability.h"

namespace {

const bvtest::StateReset networkState([] {
    BVApiManager& manager = BVApiManager::shared();
    manager.setScheduler(nullptr);
    manager.setSettings({});
    BVApiManager::setToastPresenter({});
    BVApiManager::setLoginPresenter({});
    BVConsole::setSink({});
    // Only a changed path is put back: every reading reaches the network's followers.
    sys::Reachability& network = sys::Reachability::shared();
    static const sys::Reachability::Path platform = network.path();
    if (network.path() != platform) network.setPath(platform);
});

} // namespace
