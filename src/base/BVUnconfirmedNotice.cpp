#include "base/BVUnconfirmedNotice.h"

#include "base/BVProgressHUD.h"
#include "sys/Localization.h"

namespace BVUnconfirmedNotice {

QString text() { return sys::localized(QStringLiteral("订单结果未确认，请查看持仓")); }

void hold() { BVProgressHUD::showHeld(BVProgressHUD::Failure, text()); }

void settle() { BVProgressHUD::release(text()); }

} // namespace BVUnconfirmedNotice
