#pragma once

#include "foundation/formatting/DecimalNumber.h"
#include "foundation/formatting/MoneyAmount.h"

#include <QString>
#include <optional>

// The money and hold rules of the withdraw funds screen. Amounts are exact decimals: a typed amount
// in the plain or the locale's form, never through a double.
namespace BVWithdrawRules {

inline constexpr int minimumWithdrawal = 10;
inline constexpr qint64 holdSeconds = 86400;

// The amount rules every money screen shares.
using MoneyAmount::amountNumber;
using MoneyAmount::canonicalMoney;
// The received-amount card shows its value: the text is empty or reads as at least the minimum.
bool below(const QString& amount);
// The amount reads and is at least the minimum.
bool reachesMinimum(const QString& amount);
// amount × rate, exact, plain, at most 16 fraction digits, in the locale's separator; an amount or
// rate that does not read counts as 0.
QString receiveMoney(const QString& amount, const QString& rate);
// amount × rate, exact, rounded half-even to 6 places with a point ("720.000000").
QString convertedPrice(const QString& amount, const QString& rate);
// The amount is available: it reads and is at most `available`; when `available` does not read,
// only an amount of 0 passes.
bool isAvailable(const QString& amount, const QString& available);

// The 24-hour hold after the latest account change `walletChange` or password change. Without
// accounts, or with a password time that is empty or does not read, there is no hold to evaluate:
// no warning, and withdrawals stay closed.
struct Hold {
    bool allowWithdraw = false;
    QString warning;                 // empty while withdrawals are allowed or without accounts
    std::optional<qint64> endsAt;    // while a hold is in force: when it ends
};
Hold evaluateHold(std::optional<qint64> walletChange, const QString& passwordUpdatetime, qint64 nowSeconds);
// Seconds since 1970 in the interface language's "yMMMd HH:mm" form, in the device's time zone.
QString holdTimeText(qint64 seconds);

} // namespace BVWithdrawRules
