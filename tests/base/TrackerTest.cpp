/*
 * Exercises wrappers that watch a stream from the side. trackActivity raises a count for each
 * subscription and lowers it when that subscription completes, fails or is disposed; trackError
 * hands a failure to a tracker and still lets it go on downstream; appendResult adds emitted pages
 * to a relay's list. Subjects play the requests, so each test chooses when one ends. count() is
 * read at once, while recorded values are read after time.flush() has run the virtual clock.
 */
#include "Recorder.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/AppendResult.h"
#include "base/model/ErrorTracker.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/TestScheduler.h"
#include "support/VirtualTime.h"

#include <gtest/gtest.h>

using basetest::failure;
using basetest::Recorder;
using namespace std::chrono_literals;
using B = std::vector<bool>;

namespace {
using bvtest::VirtualTime;
} // namespace

TEST(ActivityIndicator, StartsFalseAndCountsOverlappingWorkAsOneLoadingSpell) {
    VirtualTime time;
    ActivityIndicator indicator;
    Recorder<bool> loading;
    loading.subscribe(indicator.asObservable());
    time.flush();
    EXPECT_EQ(loading.values, B{false});

    rx::PublishSubject<int> a, b;
    auto subA = trackActivity(a.asObservable(), indicator).subscribe([](int) {});
    auto subB = trackActivity(b.asObservable(), indicator).subscribe([](int) {});
    time.flush();
    // The count is 2, yet observers are told only of the change between zero and non-zero: one
    // true for both requests, then false when b, the last one, ends.
    EXPECT_EQ(indicator.count(), 2);
    a.onCompleted();
    time.flush();
    EXPECT_EQ(loading.values, (B{false, true})) << "still loading while the second runs";
    b.onError(failure());
    time.flush();
    EXPECT_EQ(loading.values, (B{false, true, false}));
    EXPECT_EQ(indicator.count(), 0);
}

TEST(ActivityIndicator, CancellingOrSubscribingTwiceKeepsTheCountTrue) {
    VirtualTime time;
    ActivityIndicator indicator;
    rx::PublishSubject<int> request;
    auto tracked = trackActivity(request.asObservable(), indicator);
    // Each subscribe to the same tracked stream takes a token of its own, so two subscriptions
    // count 2.
    auto first = tracked.subscribe([](int) {});
    auto second = tracked.subscribe([](int) {});
    EXPECT_EQ(indicator.count(), 2);
    first.dispose();
    // Disposing the first subscription again must not use up the second one's token: the count
    // goes from 2 to 1 and stays there.
    first.dispose();
    EXPECT_EQ(indicator.count(), 1) << "a token lowers the count once";
    second.dispose();
    EXPECT_EQ(indicator.count(), 0);
}

TEST(ActivityIndicator, AListOfIndicatorsCountsEachSubscriptionInEvery) {
    ActivityIndicator inline_, hud;
    rx::PublishSubject<int> request;
    auto sub = trackActivity(request.asObservable(), {&inline_, &hud}).subscribe([](int) {});
    EXPECT_EQ(inline_.count(), 1);
    EXPECT_EQ(hud.count(), 1);
    request.onCompleted();
    EXPECT_EQ(inline_.count() + hud.count(), 0);
}

TEST(ErrorTracker, AFailureReachesTheTrackerOnceAndStillFailsTheStream) {
    VirtualTime time;
    Recorder<rx::Error> errors;
    auto vm = std::make_unique<BVBaseViewModel>();
    // This subscription is not put in the view model's bag, so the completion counted after
    // vm.reset() comes from the tracker ending its stream.
    errors.subscribe(vm->error.asDriver().asObservable());
    rx::PublishSubject<int> request;
    int downstreamFailures = 0;
    // Starts true, so the last check on it passes only if the indicator has really delivered
    // false.
    bool loadingAfter = true;
    // The activity wrapper sits inside the error wrapper, so the one failure has to bring
    // hudLoading back to false, reach vm->error and still fail the subscriber.
    trackError(trackActivity(request.asObservable(), vm->hudLoading), vm->error)
        .subscribe([](int) {}, [&](const rx::Error&) { ++downstreamFailures; })
        .disposed(vm->disposeBag());
    vm->hudLoading.asObservable().subscribe([&](bool on) { loadingAfter = on; });
    request.onNext(1);
    request.onError(failure(7));
    time.flush();
    ASSERT_EQ(errors.values.size(), 1u);
    EXPECT_EQ(errors.values[0].code, 7);
    EXPECT_EQ(downstreamFailures, 1);
    EXPECT_FALSE(loadingAfter);

    vm.reset();
    time.flush();
    EXPECT_EQ(errors.completed, 1) << "the tracker's streams end with the view model";
}

// Its trace line is a debug line in English: nothing on the console reads as an error.
TEST(ErrorTracker, TracesEachPipelineOnADebugLineInEnglish) {
    // Qt takes the handler as a plain function pointer, so the lambda cannot capture and the list
    // has to be static. It outlives a run of the test, hence the clear().
    static QList<std::pair<QtMsgType, QString>> lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        lines.append({type, text});
    });
    ErrorTracker tracker;
    rx::PublishSubject<int> request;
    auto subscription = trackError(request.asObservable(), tracker).subscribe([](int) {});
    // Put back before the first ASSERT, which returns from the test when it fails and would
    // otherwise leave this handler installed for later tests.
    qInstallMessageHandler(previous);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].first, QtDebugMsg);
    EXPECT_TRUE(lines[0].second.startsWith(QLatin1String("ErrorTracker"))) << lines[0].second.toStdString();
    for (QChar c : lines[0].second) EXPECT_LT(c.unicode(), 0x80) << lines[0].second.toStdString();
    subscription.dispose();
}

TEST(AppendResult, AppendsPagesInOrderAndLeavesTheListOnFailure) {
    rx::BehaviorRelay<std::vector<int>> list(std::vector{1});
    int pushes = 0;
    // The relay hands its current list to a new subscriber, so pushes is already 1 here; the page
    // {2, 3} makes it 2 and the empty page 3.
    list.subscribe([&](const std::vector<int>&) { ++pushes; });
    rx::PublishSubject<std::vector<int>> pages;
    appendResult(pages.asObservable(), list);
    pages.onNext({2, 3});
    pages.onNext({});
    EXPECT_EQ(list.value(), (std::vector{1, 2, 3}));
    EXPECT_EQ(pushes, 3) << "an empty page still pushes the list again";
    pages.onError(failure());
    EXPECT_EQ(list.value(), (std::vector{1, 2, 3}));
}
