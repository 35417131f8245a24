/*
 * Handles a write whose answer was lost by reloading the state while an "unconfirmed" notice
 * stands.
 */
#include "shared/order/BVLostAnswer.h"

#include "base/alert/BVUnconfirmedNotice.h"
#include "network/BVNetworkError.h"
#include "rx/Observable.h"
#include "rx/Unit.h"
#include "sys/Localization.h"

namespace BVLostAnswer {

QString text() { return sys::localized(QStringLiteral("结果未确认，请以刷新后的状态为准")); }

void reloadIfLost(const rx::Error& error, const std::shared_ptr<BVToastService>& toast,
                  const std::function<rx::Observable<rx::Unit>()>& reload) {
    // Must precede the call to `reload()`, so that an ordinary failure starts no reload and shows
    // no notice.
    if (!BVNetworkError::answerLost(error)) return;
    BVUnconfirmedNotice::holdUntil(toast, reload(), text());
}

} // namespace BVLostAnswer
