#include "base/alert/BVUnconfirmedNotice.h"

#include "base/alert/BVToastService.h"
#include "rx/Observable.h"
#include "rx/Unit.h"
#include "sys/Localization.h"

namespace BVUnconfirmedNotice {

QString text() { return sys::localized(QStringLiteral("订单结果未确认，请查看持仓")); }

void hold(BVToastService* toast) {
    if (toast) toast->hold(BVToastService::Failure, text());
}

void settle(BVToastService* toast) {
    if (toast) toast->release(text());
}

void holdUntil(const std::shared_ptr<BVToastService>& toast, const rx::Observable<rx::Unit>& reload) { holdUntil(toast, reload, text()); }

void holdUntil(const std::shared_ptr<BVToastService>& toast, const rx::Observable<rx::Unit>& reload, const QString& notice) {
    if (toast) toast->hold(BVToastService::Failure, notice);
    const auto done = [toast, notice] {
        if (toast) toast->release(notice);
    };
    reload.subscribe([done](const rx::Unit&) { done(); }, [done](const rx::Error&) { done(); });
}

} // namespace BVUnconfirmedNotice
