#include "PendingHistoryBrokerFixture.h"

#include "sys/JSON.h"

namespace bvtest {

void BrokerOnWindow::loadPending() {
    rx::DisposeBag bag;
    bool done = false;
    BVApiManager::shared().requestJSON(BVEndpoint::entrustOrderList(QString(), QStringLiteral("1"))).asObservable()
        .subscribe([&](const sys::JSON& json) {
            QList<BVPSPositionItemModel> rows;
            for (const sys::JSON& element : json.arrayValue()) rows.append(BVPSPositionItemModel(element));
            BVPositionsStore::shared().entrustOrderList().accept(rows);
            done = true;
        })
        .disposed(bag);
    EXPECT_TRUE(bvtest::waitUntil([&] { return done; }));
}

} // namespace bvtest
