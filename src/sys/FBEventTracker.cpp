/*
 * Reports each deposit twice through the shared services object, as a purchase and as a named
 * event: trackDeposit(true, 50) logs 50 USD flagged "1", then FirstDeposit with value 50.
 */
#include "sys/FBEventTracker.h"

#include "sys/BVOutsideServices.h"

void FBEventTracker::trackDeposit(bool isFirst, double amount) {
    BVOutsideServices& services = BVOutsideServices::shared();
    services.facebookLogPurchase(amount, QStringLiteral("USD"),
                                 {{QStringLiteral("is_first_deposit"), isFirst ? QStringLiteral("1") : QStringLiteral("0")}});
    services.facebookLogEvent(isFirst ? QStringLiteral("FirstDeposit") : QStringLiteral("RepeatDeposit"),
                              {{QStringLiteral("value"), amount}, {QStringLiteral("currency"), QStringLiteral("USD")}});
}
