#pragma once

#include "rx/Fwd.h"

#include <QString>
#include <memory>

class BVToastService;

// The notice of a money-path request (an order, a close, a pending-order or stop change) whose
// answer was lost after the request had gone: nobody knows yet whether the broker acted on it.
// It stands on the screen of the write until the user has read it and taps it away (answers that
// come later show over it); settling it marks that the reloaded lists have decided. Without a
// toast service nothing shows.
namespace BVUnconfirmedNotice {

QString text();
void hold(BVToastService* toast);
void settle(BVToastService* toast);
// Holds the notice while `reload` runs and settles it when the reload ends, with its answer or an error.
void holdUntil(const std::shared_ptr<BVToastService>& toast, const rx::Observable<rx::Unit>& reload);
// The same with the notice of another write.
void holdUntil(const std::shared_ptr<BVToastService>& toast, const rx::Observable<rx::Unit>& reload, const QString& notice);

} // namespace BVUnconfirmedNotice
