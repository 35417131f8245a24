#pragma once

#include "rx/Fwd.h"

#include <QString>
#include <functional>
#include <memory>

class BVToastService;

// A write whose answer was lost after it had gone (a time-out, a connection dropped): the server
// may have acted on it. Its caller loads the state from the server again and says that the result
// is not confirmed, never "try again"; the request manager shows nothing of its own for such a
// write. The money paths hold their own notices (orders, deposits, withdrawals, transfers); the
// other writes whose outcome the user must not guess (a voucher claim, the demo reset, two-step
// verification, account deletion) use this one.
namespace BVLostAnswer {

QString text();
// When `error` is a lost answer: `reload()` runs while the notice stands (BVUnconfirmedNotice), and
// the notice stays for its reading time once the reload has ended. Any other failure does nothing.
void reloadIfLost(const rx::Error& error, const std::shared_ptr<BVToastService>& toast,
                  const std::function<rx::Observable<rx::Unit>()>& reload);

} // namespace BVLostAnswer
