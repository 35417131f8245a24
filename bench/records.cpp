// The deposit records' work per page and per live result: a page of 100 orders in 10 days decoded,
// its leading days opened, and the list published through the view model; one live result over
// 500 shown orders. Aims: the page under 3 ms; a live result under 100 µs.
#include "account/endpoints/BVAccountEndpoints.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"

#include "account/records/lists/BVDepositRecordViewModel.h"
#include "account/records/lists/BVRecordDays.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "socket/UserEventRecords.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

QJsonObject recordsPage(int days, int perDay) {
    QJsonArray data;
    int id = 1;
    for (int d = 0; d < days; ++d) {
        QJsonArray list;
        for (int i = 0; i < perDay; ++i)
            list.append(QJsonObject{{"id", QString::number(id++)}, {"status", "0"}, {"price", "125.50"}, {"payprice", "909.88"},
                                    {"paytype_text", "Bank transfer"}, {"createtime", "1766016000"}, {"ordersn", "CZ90001"},
                                    {"currency_symbol", "¥"}, {"logo_img_text", ""}, {"coupon_id", "0"}});
        data.append(QJsonObject{{"date", QString::number(1766016000 - d * 86400)}, {"list", list}});
    }
    return {{"last_page", "3"}, {"data", data}};
}

void BM_RecordsPagePublished(benchmark::State& state) {
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers.insert_or_assign(BVCase::depositRecord, sys::JSON(recordsPage(10, 10)));
    requests->answers.insert_or_assign(BVCase::fundsAllAmount, sys::JSON(QJsonObject{{"total_change", "1000"}}));
    BVDepositRecordViewModel vm({requests, std::make_shared<bvtest::FakeToast>(),
                                 std::make_shared<bvtest::FakeClock>(QDateTime(QDate(2026, 5, 31), QTime(10, 30), QTimeZone::utc())),
                                 rx::TestScheduler::make(), {}});
    rx::PublishSubject<rx::Unit> reload, getData;
    rx::PublishSubject<std::pair<int, int>> deleteItem;
    rx::PublishSubject<std::pair<int, int>> itemSelected;
    rx::PublishSubject<QString> channel, status;
    rx::PublishSubject<BVDetailTimeRange> range;
    qsizetype shown = 0;
    rx::DisposeBag bag;
    vm.transform({reload.asObservable(), getData.asObservable(), deleteItem.asObservable(), itemSelected.asObservable(),
                  channel.asObservable(), range.asObservable(), status.asObservable()})
        .dataSource.subscribe([&shown](const BVDepositSections& s) { shown = s.deposits.size(); })
        .disposed(bag);
    for (auto _ : state) {
        reload.onNext(rx::Unit());
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_RecordsPagePublished)->Unit(benchmark::kMicrosecond);

void BM_LiveResultOver500Orders(benchmark::State& state) {
    QList<BVDepositRecordSectionModel> days;
    for (int d = 0; d < 50; ++d) {
        BVDepositRecordSectionModel day;
        day.date = QString::number(d);
        for (int i = 0; i < 10; ++i) {
            BVDepositRecordModel order;
            order.id = QString::number(d * 10 + i);
            order.status = QStringLiteral("0");
            order.price = QStringLiteral("125.50");
            day.list.append(order);
        }
        days.append(day);
    }
    int n = 0;
    for (auto _ : state) {
        QString total = QStringLiteral("1000.00");
        QList<BVDepositRecordSectionModel> copy = days;  // the list is published as a copy
        benchmark::DoNotOptimize(BVRecordDays::applyResult(copy, total, QString::number(n++ % 500), QStringLiteral("1")));
    }
}
BENCHMARK(BM_LiveResultOver500Orders)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
