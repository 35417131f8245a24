#pragma once
// The broker simulator on a loopback port, the app's requests pointed at it and its demo user
// signed in; the store's instrument categories are the simulator's.
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/BehaviorRelay.h"
#include "simulator/SimServer.h"
#include "support/RunningSimulator.h"
#include "support/StoredToken.h"
#include "shared/market/BVMarketListRows.h"

#include <QJsonArray>
#include <gtest/gtest.h>
#include <memory>

namespace bvtest {

struct SignedInSimulator {
    static inline const QString demoUser = QStringLiteral("10086");
    std::unique_ptr<SimServer> server;

    // False, with the test failed, when the simulator does not start or refuses the sign-in.
    [[nodiscard]] bool start();
    // Signed out, the store's watchlist and categories emptied, the simulator gone.
    void stop() {
        BVBaseURLManager::shared().setBaseURLs({});
        storeToken(QString());
        BVInstrumentStore::shared().userProductList().accept({});
        BVInstrumentStore::shared().productCategories().reset();
        server.reset();
    }
    QStringList watchlist() const { return server->state().watchlist(demoUser); }
    // The demo user's watchlist as the app reads it.
    QList<BVProductModel> watchlistRecords() const;
};

} // namespace bvtest
