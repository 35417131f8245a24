#pragma once

#include "rx/BehaviorRelay.h"
#include "rx/Fwd.h"
#include "rx/Unit.h"

#include <memory>

class BVRequestService;
class BVUserSocketManager;

// Signing the user out, the one way every screen does it: the settings screen's logout, the tab
// shell's declined statement, the signed-out-elsewhere notice and the changed password.
namespace BVSignOut {

// The server's end: withdraws the device's cloud-messaging token, then ends the server session.
// A failed request was already shown by the request manager and does not stop the chain: the
// stream gives one value once both requests have ended, so the device's end always follows.
// `loading` is true while either request runs.
rx::Observable<rx::Unit> endServerSession(const std::shared_ptr<BVRequestService>& requests, rx::BehaviorRelay<bool> loading);

// The device's end: records the sign-out with the install-attribution service (unless the caller
// already did), closes the user-event stream, clears the stored session, posts "signOut" and
// returns to the Home tab with its stack at its first screen.
void signOut(BVUserSocketManager& manager, bool recordEvent = true);
void signOut();

// Home: the selected tab's stack back at its first screen (no animation), then the Home tab
// selected; nothing when the window's root is not the tab bar.
void returnHome();

} // namespace BVSignOut
