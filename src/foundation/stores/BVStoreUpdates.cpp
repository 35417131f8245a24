#include "foundation/stores/BVStoreUpdates.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "rx/BehaviorRelay.h"

void clearLoginSession() {
    clearLoginSession(BVSessionStore::shared(), BVAccountStore::shared(), BVPositionsStore::shared(), BVFundsStore::shared(),
                      BVInstrumentStore::shared());
}

void clearLoginSession(BVSessionStore& session, BVAccountStore& account, BVPositionsStore& positions, BVFundsStore& funds,
                       BVInstrumentStore& instruments) {
    // Delivered system notifications have no stand-in here; there is nothing to remove.
    BVUserDefaults::set(QString(""), BVUserDefaultsKey::token);
    // Nobody may see the previous user's figures after a sign-out: the panel and the money
    // summary it was computed from go with the session, and so does the account selection.
    funds.forgetLastBill();
    session.userModel().accept(std::nullopt);
    funds.userBillInfo().accept(std::nullopt);
    instruments.userProductList().accept({});
    positions.positionList().accept({});
    positions.entrustOrderList().accept({});
    account.demoAccount().accept(QString());
    funds.fundsPanel().accept(std::nullopt);
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::couponAlertKey);
}

void publishPositions(BVPositionsStore& store, BVFundsStore& funds, const QList<BVPSPositionModel>& positions, const BVBillInfo& bill,
                      const std::optional<QList<BVPSPositionItemModel>>& pending) {
    store.positionList().accept(positions);
    if (pending) store.entrustOrderList().accept(*pending);
    funds.userBillInfo().accept(bill);
}

void publishPositions(const QList<BVPSPositionModel>& positions, const BVBillInfo& bill) {
    publishPositions(BVPositionsStore::shared(), BVFundsStore::shared(), positions, bill);
}

void switchAccount(BVAccountStore& account, BVPositionsStore& store, BVFundsStore& funds, const QString& flag,
                   const BVBillInfo& bill, const QList<BVPSPositionModel>& positions, const QList<BVPSPositionItemModel>& pending) {
    account.demoAccount().accept(flag);
    funds.userBillInfo().accept(bill);
    store.positionList().accept(positions);
    store.entrustOrderList().accept(pending);
}

void storeSignedInUser(BVSessionStore& session, BVAccountStore& account, BVFundsStore& funds, const BVUserModel& user) {
    funds.userBillInfo().accept(user.billInfo());
    account.demoAccount().accept(user.demoMode);
    session.userModel().accept(user);
}
