#include "base/BVUnconfirmedNotice.h"

#include "base/BVToastService.h"
#include "sys/Localization.h"

namespace BVUnconfirmedNotice {

QString text() { return sys::localized(QStringLiteral("订单结果未确认，请查看持仓")); }

void hold(BVToastService* toast) {
    if (toast) toast->hold(BVToastService::Failure, text());
}

void settle(BVToastService* toast) {
    if (toast) toast->release(text());
}

} // namespace BVUnconfirmedNotice
