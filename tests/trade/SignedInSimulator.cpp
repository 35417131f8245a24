/*
 * Starts the simulator, then signs in and fills the app's shared singletons by direct calls on the
 * server's in-process state.
 */
#include "SignedInSimulator.h"

#include "sys/JSON.h"

namespace bvtest {

bool SignedInSimulator::start() {
    server = startSimulator();
    if (!server) return false;
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    BVApiManager::shared().setScheduler(nullptr);
    const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
    // A refused sign-in returns with the server running and the base URL set; stop() undoes both.
    if (!token) {
        ADD_FAILURE() << "the demo user cannot sign in";
        return false;
    }
    storeToken(*token);
    QList<BVProductCategoryModel> categories;
    for (const QJsonValue& category : server->state().categories()) categories.append(BVProductCategoryModel(sys::JSON(category)));
    BVInstrumentStore::shared().productCategories() = categories;
    return true;
}

// Dereferences server, so it needs a start() that got the simulator running.
QList<BVProductModel> SignedInSimulator::watchlistRecords() const {
    const QStringList ids = watchlist();
    return decodeProducts(sys::JSON(server->state().productRecords(ids, ids)));
}

} // namespace bvtest
