// The chart's candle loads: request bodies, replace and ignore rules, failures.
#include "chart/keys/BVChartNotificationNames.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/app/Application.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "support/FakeRequests.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"
#include "trade/kline/BVChartViewModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Holds each request until the test answers it.
struct HeldBarRequests {
    // One recorded call. The body is kept when the view model asks for the request, while the
    // observer arrives only on subscription. Shared ownership lets the closures in request() and
    // the tests look at the same entry.
    struct Held {
        QJsonObject body;
        std::optional<rx::SingleObserver<sys::JSON>> observer;
        bool cancelled = false;
    };
    // In order of asking and never erased, so an index keeps naming the same request even after it
    // was cancelled or answered.
    std::vector<std::shared_ptr<Held>> held;

    std::shared_ptr<bvtest::FakeRequests> request() {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        // The closure keeps a plain pointer to this struct, which therefore has to stay in place
        // for as long as the fake can be called.
        fake->respond = [this](const BVAPI& api) {
            auto h = std::make_shared<Held>();
            h->body = api.body().value_or(QJsonObject());
            held.push_back(h);
            return std::optional(rx::Single<sys::JSON>::create([h](rx::SingleObserver<sys::JSON> o) {
                h->observer = o;
                // The tests read this flag only on requests they have not answered, where disposal
                // means that a later load took over.
                return rx::Disposable::create([h] { h->cancelled = true; });
            }));
        };
        return fake;
    }
    // Needs a request that has been subscribed to, because the optional observer is dereferenced
    // unchecked. An empty list is still a success, carrying an empty array. For {100, 200} the
    // lines begin with 100 and 200 and are otherwise identical.
    void answer(size_t i, std::initializer_list<std::int64_t> starts) {
        QJsonArray lines;
        for (auto s : starts) lines.append(QStringLiteral("%1,2,1,1.5,1.8,1.8,10").arg(s));
        held.at(i)->observer->onSuccess(sys::JSON(lines));
    }
    void fail(size_t i) { held.at(i)->observer->onError(rx::Error{"", 500, "down", {}}); }
};

// Member order matters: server outlives viewModel, whose requests point into it, and bag comes
// last so that the subscriptions end before the vectors they write to are destroyed.
struct ChartViewModelRig {
    bvtest::VirtualTime time;
    HeldBarRequests server;
    std::shared_ptr<BVChartViewModel> viewModel =
        std::make_shared<BVChartViewModel>(BVChartViewModel::Services{server.request(), &sys::NotificationCenter::defaultCenter()});
    // Starts empty, and the filter in the constructor drops empty ids, so no load begins until a
    // test or the constructor accepts a real one.
    rx::BehaviorRelay<QString> id{QString()};
    rx::PublishSubject<QString> refresh;
    rx::PublishSubject<qint64> more;
    std::vector<std::vector<std::int64_t>> lists, prepended;
    std::vector<bool> present;
    rx::DisposeBag bag;

    explicit ChartViewModelRig(bool startWithId = true) {
        auto output = viewModel->transform(
            {refresh.asObservable(), id.asObservable().filter([](const QString& s) { return !s.isEmpty(); }).asDriverOnErrorComplete(),
             more.asObservable()});
        auto starts = [](const QuoteList& bars) {
            std::vector<std::int64_t> s;
            for (const auto& b : bars) s.push_back(b.start);
            return s;
        };
        output.lineModel.drive([this, starts](const QuoteList& b) { lists.push_back(starts(b)); }).disposed(bag);
        output.prependModel.drive([this, starts](const QuoteList& b) { prepended.push_back(starts(b)); }).disposed(bag);
        // Despite the output's name, true arrives with bars and false with none, hence the name of
        // the vector.
        output.kLineIsEmpty.drive([this](bool b) { present.push_back(b); }).disposed(bag);
        if (startWithId) id.accept("101");
        // Runs the pending work, so that the first request is already held when a test body
        // begins.
        time.flush();
    }
};

void post(const QString& name) { sys::NotificationCenter::defaultCenter().post(name); }

TEST(ChartViewModel, RequestsCarryTheSettingsOfTheirMoment) {
    ChartViewModelRig rig;
    rig.id.accept("101");
    rig.time.flush();
    ASSERT_EQ(rig.server.held.size(), 1u); // the same id twice: one request
    EXPECT_EQ(rig.server.held[0]->body, (QJsonObject{{"future_id", "101"}, {"period", "5m"}, {"price_type", "buy"}, {"time", ""}, {"size", 300}}));
    EXPECT_EQ(rig.present, std::vector<bool>{false}); // before any answer

    // Writing a setting asks for nothing by itself; the second request comes with the post below
    // and reads both values then.
    BVUserDefaults::set("1h", BVUserDefaultsKey::kLinePeriod);
    BVUserDefaults::set(1, BVUserDefaultsKey::priceDisplayKey);
    rig.server.answer(0, {100, 200});
    rig.time.flush();
    post(BVNotificationName::kLineTimePeriod);
    ASSERT_EQ(rig.server.held.size(), 2u);
    EXPECT_EQ(rig.server.held[1]->body.value("period"), "1h");
    EXPECT_EQ(rig.server.held[1]->body.value("price_type"), "sale");
    EXPECT_EQ(rig.viewModel->hudLoading.count(), 1);
    EXPECT_EQ(rig.viewModel->kLineLoading.count(), 0);
    rig.server.answer(1, {300});
    rig.time.flush();
    // The reload hands over its own bars alone: 300 is not merged with 100 and 200.
    EXPECT_EQ(rig.lists, (std::vector<std::vector<std::int64_t>>{{100, 200}, {300}}));
    EXPECT_EQ(rig.present, (std::vector<bool>{false, true, true}));
}

TEST(ChartViewModel, ALaterLoadReplacesAnEarlierOneOfAnyKind) {
    ChartViewModelRig rig;
    // A period change while the first load runs: the first list never arrives.
    post(BVNotificationName::landscapeKLineTimePeriod);
    ASSERT_EQ(rig.server.held.size(), 2u);
    EXPECT_TRUE(rig.server.held[0]->cancelled);
    rig.server.answer(1, {500});
    rig.time.flush();
    // Refreshes and activation replace each other too; the newest wins even if it answers first.
    rig.refresh.onNext("101");
    post(kit::Application::didBecomeActiveNotification);
    ASSERT_EQ(rig.server.held.size(), 4u);
    EXPECT_TRUE(rig.server.held[2]->cancelled);
    rig.server.answer(3, {700});
    rig.time.flush();
    EXPECT_EQ(rig.lists, (std::vector<std::vector<std::int64_t>>{{500}, {700}}));
}

TEST(ChartViewModel, EventsBeforeAnyInstrumentAskForTheEmptyId) {
    ChartViewModelRig rig(false);
    post(BVNotificationName::switchPriceDisplay);
    ASSERT_EQ(rig.server.held.size(), 1u);
    // The notification path does not wait for an id as the first load does.
    EXPECT_EQ(rig.server.held[0]->body.value("future_id"), "");
}

TEST(ChartViewModel, FailuresAndEmptyAnswersKeepTheBarsAndReportNone) {
    ChartViewModelRig rig;
    rig.server.answer(0, {100});
    rig.refresh.onNext("101");
    rig.server.fail(1);
    rig.refresh.onNext("101");
    rig.server.answer(2, {});
    rig.time.flush();
    // Neither the error nor the empty success emits a list, so the chart keeps 100; only the flag
    // below turns false, once for each.
    EXPECT_EQ(rig.lists.size(), 1u);
    EXPECT_EQ(rig.present, (std::vector<bool>{false, true, false, false}));
}

TEST(ChartViewModel, OlderBarsFirstRequestWinsAndARepeatedBoundIsDropped) {
    ChartViewModelRig rig;
    rig.server.answer(0, {1000});
    rig.more.onNext(1000);
    rig.more.onNext(900); // while the first page loads: ignored
    ASSERT_EQ(rig.server.held.size(), 2u);
    EXPECT_EQ(rig.server.held[1]->body.value("time"), "1000");
    EXPECT_EQ(rig.server.held[1]->body.value("size"), 1000);
    rig.server.answer(1, {});
    rig.more.onNext(900); // the same bound as before after an empty page: not asked again
    EXPECT_EQ(rig.server.held.size(), 2u);
    // Although 900 was ignored during the load, it still counted as the latest bound, which made
    // its repeat a duplicate. 800 differs and goes out.
    rig.more.onNext(800);
    ASSERT_EQ(rig.server.held.size(), 3u);
    rig.server.answer(2, {600, 700});
    rig.time.flush();
    // The empty page emitted nothing here.
    EXPECT_EQ(rig.prepended, (std::vector<std::vector<std::int64_t>>{{600, 700}}));
}

} // namespace
