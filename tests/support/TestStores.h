#pragma once
// A set of the app's stores of one test, wired as the app wires its own: the funds store follows this
// set's account and positions stores and does its quote-driven work on the given scheduler (the
// test's virtual time, or the main thread).
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "rx/Fwd.h"

#include <utility>

namespace bvtest {

struct TestStores {
    explicit TestStores(rx::SchedulerPtr scheduler) : funds({std::move(scheduler), &account, &positions}) {}
    BVSessionStore session;
    BVAccountStore account;
    BVPositionsStore positions;
    BVFundsStore funds;
    BVInstrumentStore instruments;
    BVPendingLinksStore pendingLinks;
    BVCountryStore countries;
    BVStartupPopupsStore startupPopups;
    BVAppInfoStore appInfo;
    BVUIConfigStore uiConfig;
    BVOutsideServicesStore outsideServices;
};

} // namespace bvtest
