// The payment deadline countdown: its reading of the deadline and its ticks on the kit's clock.
#include "account/checkout/BVBankCountDownView.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "rx/TestScheduler.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

TEST(BankCountDown, ReadsAndShowsTheTimeLeft) {
    using View = BVBankCountDownView;
    const struct { qint64 left; const char* minutes; const char* seconds; } cases[] = {
        {125, "02", "05"}, {3 * 3600, "180", "00"}, {0, "00", "00"}, {-5, "00", "00"}, {59, "00", "59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(View::remainingTexts(1000 + c.left, 1000), std::pair(QString(c.minutes), QString(c.seconds))) << c.left;
    EXPECT_EQ(View::remainingTexts(std::numeric_limits<qint64>::max(), -10), std::pair(QString("00"), QString("00")));  // overflow: expired

    for (const char* bad : {"", "12a", "+", "-", " 12", "1.5", "99999999999999999999"}) EXPECT_FALSE(View::readDeadline(bad)) << bad;
    EXPECT_EQ(View::readDeadline("+125"), 125);
    EXPECT_EQ(View::readDeadline("-3"), -3);
}

TEST(BankCountDown, TicksEverySecondUntilTheDeadline) {
    auto scheduler = rx::TestScheduler::make();
    kit::Clock::Mock mock{scheduler};
    auto clock = bvtest::FakeClock::atSeconds(1000);
    BVBankCountDownView view(BVBankCountDownView::Services{clock});
    view.start("12a");  // unreadable: the placeholders stay
    EXPECT_EQ(view.minuteValueLabel()->text(), "10");
    EXPECT_EQ(view.secondValueLabel()->text(), "36");
    // The figures in the checkout's amount red, not the warning red of the bank tips.
    for (kit::Label* figure : {view.minuteValueLabel(), view.secondValueLabel()}) EXPECT_EQ(figure->textColor(), QColor(244, 53, 71));
    view.start("1125");
    view.start("+1125");  // a restart keeps one timer
    EXPECT_EQ(view.secondValueLabel()->text(), "05");
    clock->time = clock->time.addSecs(1);
    scheduler->advanceBy(std::chrono::seconds(1));
    EXPECT_EQ(view.minuteValueLabel()->text(), "02");
    EXPECT_EQ(view.secondValueLabel()->text(), "04");
    clock->time = clock->time.addSecs(200);
    scheduler->advanceBy(std::chrono::seconds(1));
    EXPECT_EQ(view.secondValueLabel()->text(), "00");
    EXPECT_FALSE(view.isCounting());
    view.start("999");  // already past
    EXPECT_FALSE(view.isCounting());
}
