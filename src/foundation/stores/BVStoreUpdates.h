#pragma once

#include <QList>
#include <QString>
#include <optional>

class BVAccountStore;
class BVFundsStore;
class BVInstrumentStore;
class BVPositionsStore;
class BVSessionStore;
struct BVBillInfo;
struct BVPSPositionItemModel;
struct BVPSPositionModel;
struct BVUserModel;

// Changes that reach over several stores, or that several places make alike: each is one
// function, so that every caller writes the same relays in the same order (observers of a later
// relay see the earlier ones already changed). Main thread.

// Ends the logged-in state: forgets the session token, the user, money summary, the watchlist,
// positions and pending orders, the funds panel and the account selection, and the stored coupon
// popup. Posts nothing and sends nothing. The first form works on the app's stores.
void clearLoginSession();
void clearLoginSession(BVSessionStore& session, BVAccountStore& account, BVPositionsStore& positions, BVFundsStore& funds,
                       BVInstrumentStore& instruments);

// Puts freshly loaded lists into the stores: the open positions, then the pending orders when
// given, then the money summary (observers of the bill see the new positions). The second form
// works on the app's stores.
void publishPositions(BVPositionsStore& store, BVFundsStore& funds, const QList<BVPSPositionModel>& positions, const BVBillInfo& bill,
                      const std::optional<QList<BVPSPositionItemModel>>& pending = std::nullopt);
void publishPositions(const QList<BVPSPositionModel>& positions, const BVBillInfo& bill);

// Switches to the real ("0") or demo account with the figures loaded for it: the selection, then
// the money summary, positions and pending orders.
void switchAccount(BVAccountStore& account, BVPositionsStore& store, BVFundsStore& funds, const QString& flag,
                   const BVBillInfo& bill, const QList<BVPSPositionModel>& positions, const QList<BVPSPositionItemModel>& pending);

// A user who has just signed in: the money summary, the account the user last chose, then the user.
void storeSignedInUser(BVSessionStore& session, BVAccountStore& account, BVFundsStore& funds, const BVUserModel& user);
