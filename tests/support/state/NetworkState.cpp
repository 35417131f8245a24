// The request layer's process state, the same before every test: the request manager on the main
// thread's clock with its usual settings, nothing presenting its toasts or the login, the console on
// standard output.
#include "network/BVApiManager.h"
#include "network/BVConsole.h"
#include "support/TestState.h"

namespace {

const bvtest::StateReset networkState([] {
    BVApiManager& manager = BVApiManager::shared();
    manager.setScheduler(nullptr);
    manager.setSettings({});
    BVApiManager::setToastPresenter({});
    BVApiManager::setLoginPresenter({});
    BVConsole::setSink({});
});

} // namespace
