// The security centre's screens, as the trader opens and types in them: the app's tab shell in a
// phone window (offscreen, painted as the app paints) on the Me tab, against the broker simulator
// on a thread of its own with 20 login devices of the demo user's. The login devices screen opened
// by its route, its list read over REST, decoded, laid out and painted (the first open, and the
// median and slowest of the later ones); then code keys typed into the e-mail binding's real code
// field, "1234" and back again, each through the bind core to its submit decision and the field
// painted. Figures are the main thread's CPU time (the simulator's work is on its own thread).
// Goals: the device list within 20 ms warm; a code key within 4 ms.
//
//   build/bench/bench_security [--opens N] [--keys N]
#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVBindEmailViewController.h"
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/security/BVDeviceManagementViewController.h"
#include "simulator/books/SimLoginBook.h"
#include "support/AppBench.h"

#include <cstdio>

namespace {

constexpr int kDevices = 20;

// The trader's phones and tablets signed in from a few places, a day apart back from `now`.
void seedLoginDevices(SimServer& server, const QString& userId, qint64 now) {
    for (int i = 0; i < kDevices; ++i) {
        SimLoginBook::LoginDevice device{QStringLiteral("192.168.1.%1").arg(20 + i), i % 2 ? QStringLiteral("United Kingdom") : QStringLiteral("Germany"),
                                         QStringLiteral("Phone %1").arg(i), QString::number(1 + i % 3), now - qint64(kDevices - i) * 86400};
        server.state().loginBook().addLoginDevice(userId, device);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int opens = bench::intOption(argc, argv, "--opens", 20, 2);
    const int keys = bench::intOption(argc, argv, "--keys", 80, 8);
    bench::AppBench app(argc, argv, "security", 3);
    if (!app.ok()) return 1;
    app.simulator().onServer([&app](SimServer* server) { seedLoginDevices(*server, app.simulator().userId(), server->state().loginBook().now()); });
    if (!app.showTabs()) return 1;

    // The device list: each open from the Me tab to its rows painted.
    std::printf("login devices (%d); ms of main-thread CPU from the route to the list painted\n", kDevices);
    bench::printOpensHeader("screen");
    const std::vector<double> lists = app.timeOpens<BVDeviceManagementViewController>(
        QStringLiteral("bv://account/device/management"), opens,
        [](BVDeviceManagementViewController* screen) { return screen->list().size() >= kDevices; },
        "the login devices screen showed no list of the 20 devices");
    if (!bench::printOpens("devices", lists, 20)) return 1;

    // The code keys of the e-mail binding.
    app.backToTabRoot();
    auto* bind = app.openRoute<BVBindEmailViewController>(QStringLiteral("bv://dev/screen?a=BVBindEmailViewController"), nullptr,
                                                          "the e-mail binding did not open");
    if (!bind) return 1;
    bench::pauseFor(500); // its first answers
    const std::vector<double> typed = bench::typeKeys(bind->codeView()->textField(), nullptr, keys);
    if (int(typed.size()) < keys) return 1;
    std::printf("e-mail binding, %d code keys; ms of main-thread CPU from a key to its frame\n", keys);
    bench::printKeys(typed, 4);
    return 0;
}
