// The real/demo switcher's view model: its rows, and a tap that switches the account and loads it.
#include "PositionsFixture.h"
#include "account/panels/BVPositionUserChangeViewModel.h"
#include "sys/Localization.h"

namespace {

struct SwitchViewModelTest : bvtest::PositionsFixture {
    rx::PublishSubject<int> taps;
    rx::DisposeBag bag;
    void TearDown() override { bag = rx::DisposeBag(); }
};

TEST_F(SwitchViewModelTest, RowsFollowAccountVerificationAndEquity) {
    bvtest::LocaleScope english{"en_US"};
    QList<BVPositionSelectModel> rows = makeAccountRows("0", false, "1234.5");
    EXPECT_TRUE(rows.at(0).isSelected);
    EXPECT_EQ(rows.at(0).value, "$1,234.50");
    EXPECT_TRUE(rows.at(1).value.isEmpty());
    rows = makeAccountRows("1", false, "");
    EXPECT_TRUE(rows.at(1).isSelected);
    EXPECT_EQ(rows.at(1).value, "$");
    EXPECT_EQ(rows.at(0).tip, sys::localized("开通后可入金交易"));
    EXPECT_TRUE(makeAccountRows("1", true, "1").at(0).tip.isEmpty());
}

TEST_F(SwitchViewModelTest, TapOnTheOtherAccountSwitchesAndLoadsItIntoTheStore) {
    store.moniAccount.accept("1");
    const BVPositionsServices s = services();
    BVPositionUserChangeViewModel viewModel(s.requests, &store, s.closeCompleted);
    const auto output = viewModel.transform({taps.asObservable()});
    int closes = 0;
    QList<int> switched;
    output.toDoClose.subscribe([&](const rx::Unit&) { ++closes; }).disposed(bag);
    output.switchSuccess.subscribe([&](int index) { switched << index; }).disposed(bag);

    taps.onNext(1);
    EXPECT_EQ(closes, 2) << "the active row closes twice";
    EXPECT_TRUE(requests->sent.isEmpty());

    taps.onNext(0);
    flush();
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(switched, QList<int>{0});
    EXPECT_EQ(store.moniAccount.value(), "0");
    EXPECT_EQ(requests->lastBody(BVAPI::Case::updateDemoStatus).value("moni").toString(), "0");
    EXPECT_EQ(requests->lastBody(BVAPI::Case::positionList).value("moni").toString(), "0");
    EXPECT_EQ(closeCompletions, 1);

    requests->failures[BVAPI::Case::updateDemoStatus] = rx::Error(QStringLiteral("500"));
    taps.onNext(1);
    flush();
    EXPECT_EQ(store.moniAccount.value(), "0") << "a failed switch keeps the account";
    EXPECT_EQ(switched.size(), 1);
}

} // namespace
