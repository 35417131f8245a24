/*
 * Builds canned history answers and a gtest fixture that runs a real BVPSHistoryViewModel against
 * them. A test stores a page with answer, pushes an event into one of the subjects and calls
 * flush; only then are the sent body and the collected outputs read. SetUp chooses the demo
 * account and attaches the collectors before a test sends its first event. The collectors live for
 * a whole test, so their counts add up across its loads.
 */
#pragma once
// The position history's view model on the fake app, its inputs as subjects and its outputs
// collected: the list shown, the footer states, the scrolls to the top and the errors.
#include "PositionsFixture.h"
#include "base/model/BVListRefresh.h"
#include "base/model/ErrorTracker.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/history/BVPSHistoryViewModel.h"
#include "rx/BehaviorRelay.h"

namespace bvtest {

inline QJsonObject historyRecord(const QString& id, const QString& status) {
    return {{"id", id}, {"ordersn", "SN" + id}, {"status", status}, {"moni", "1"}, {"qhname", "Gold"}};
}

// Statuses alternate by position, starting with "2": historyPage(1, 3, "45") gives ids 1, 2, 3
// with "2", "-1", "2". The total is independent of count, so a page can announce more records than
// it holds.
inline QJsonObject historyPage(int first, int count, const QString& total) {
    QJsonArray data;
    for (int i = 0; i < count; ++i) data.append(historyRecord(QString::number(first + i), i % 2 ? "-1" : "2"));
    return {{"total", total}, {"data", data}};
}

struct HistoryTest : bvtest::PositionsFixture {
    std::unique_ptr<BVPSHistoryViewModel> viewModel;
    rx::PublishSubject<QString> deleteItem;
    rx::PublishSubject<rx::Unit> otherRefresh, reloadTrigger, getData;
    rx::PublishSubject<QList<BVPSPositionItemModel>> reset;
    rx::PublishSubject<BVDetailTimeRange> queryTime;
    rx::PublishSubject<std::pair<QString, QString>> queryOrder;
    rx::PublishSubject<QString> queryBreed;
    QList<BVPSPositionItemModel> shown;
    QList<BVFooterState> footers;
    int moveTops = 0;
    int errors = 0;
    rx::DisposeBag bag;

    void SetUp() override {
        PositionsFixture::SetUp();
        account.demoAccount().accept("1");
        viewModel = std::make_unique<BVPSHistoryViewModel>(services());
        // Footer states and errors are subscribed before transform runs, so one sent during the
        // wiring would be collected too.
        viewModel->refreshOutputs.endFooterRefreshRespond.asObservable()
            .subscribe([this](BVFooterState s) { footers.append(s); }).disposed(bag);
        viewModel->error.asObservable().subscribe([this](const rx::Error&) { ++errors; }).disposed(bag);
        const auto output = viewModel->transform({deleteItem.asObservable(), otherRefresh.asObservable(), reloadTrigger.asObservable(),
                                                  getData.asObservable(), reset.asObservable(), queryTime.asObservable(),
                                                  queryOrder.asObservable(), queryBreed.asObservable()});
        output.list.subscribe([this](const QList<BVPSPositionItemModel>& l) { shown = l; }).disposed(bag);
        output.moveTop.subscribe([this](const rx::Unit&) { ++moveTops; }).disposed(bag);
        flush();
    }
    // Replacing the bag ends the subscriptions, whose callbacks write through this, while the
    // fixture and the view model still exist.
    void TearDown() override { bag = rx::DisposeBag(); }
    void answer(const QJsonObject& page) { requests->answers[BVCase::positionHistory] = page; }
    QJsonObject body() const { return requests->lastBody(BVCase::positionHistory); }
    int historyRequests() const { return int(requests->kinds().count(BVCase::positionHistory)); }
};

} // namespace bvtest
