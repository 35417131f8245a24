// The custom days of a date-range panel, tapped and turned in a window: the wheel pickers' columns,
// the day kept within its month and the range, and the row that opens and closes its picker.
#include "base/picker/BVBaseTimeDatePickerView.h"
#include "base/picker/BVPickerWheelColumn.h"
#include "base/recordfilter/BVDetailTimeDIYView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/text/Label.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"
#include "support/ViewHost.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct DiyStates : BVDetailTimeDIYDelegate {
    std::vector<std::pair<bool, double>> calls;
    void diyStateChanged(bool isOpen, double height) override { calls.emplace_back(isOpen, height); }
};

// A host whose wheels turn in virtual time.
struct TurningHost : bvtest::ViewHost {
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    void run(int ms) {
        clock->advanceBy(std::chrono::milliseconds(ms));
        window.layoutIfNeeded();
    }
    void tapRow(BVPickerWheelColumn* wheel, int row) {
        tap(wheel->rowLabel(row));
        run(500);
    }
    // One slow drag of a finger along `wheel` by `rows` rows (up for later rows), held still before
    // it lifts, so that the wheel settles once where the finger left it.
    void turn(BVPickerWheelColumn* wheel, int rows) {
        wheel->layoutIfNeeded();
        const QRectF shown = wheel->convertRect(wheel->bounds(), nullptr);
        const double x = shown.center().x(), from = rows > 0 ? shown.bottom() - 10 : shown.top() + 10;
        const double to = from - rows * BVPickerWheelColumn::kRowHeight, step = rows > 0 ? -10 : 10;
        bvtest::mouse(&window, QEvent::MouseButtonPress, {x, from});
        for (double y = from + step; rows > 0 ? y >= to : y <= to; y += step) {
            run(16);
            bvtest::mouse(&window, QEvent::MouseMove, {x, y});
        }
        run(200);
        bvtest::mouse(&window, QEvent::MouseButtonRelease, {x, to});
        run(500);
    }
};

} // namespace

TEST(DateRangePicker, ColumnsFollowTheLanguage) {
    BVDetailTimeDatePickerView chinese;
    EXPECT_EQ(chinese.componentOf(BVBaseTimeDatePickerView::Field::Day), 0);
    EXPECT_EQ(chinese.componentOf(BVBaseTimeDatePickerView::Field::Year), 2);
    EXPECT_EQ(chinese.numberOfRows(2), 201);
    EXPECT_EQ(chinese.rowTitle(2, 0), "1900年");
    EXPECT_EQ(chinese.numberOfRows(3), 0);
    EXPECT_EQ(chinese.rowTitle(3, 0), "");

    BVDetailTimeDateEnPickerView english;
    EXPECT_EQ(english.componentOf(BVBaseTimeDatePickerView::Field::Month), 0);
    EXPECT_EQ(english.monthStrings().size(), 12);
    const QLocale interface(BVLanguageManager::shared().currentLanguage());
    EXPECT_EQ(english.monthStrings().at(2), interface.toString(QDate(2020, 3, 1), QStringLiteral("MMM")));
    EXPECT_EQ(english.rowTitle(0, 2), english.monthStrings().at(2));
    EXPECT_EQ(english.rowTitle(1, 4), "5");
}

TEST(DateRangePicker, DayStaysInItsMonthAndInTheRange) {
    BVDetailTimeDatePickerView picker;
    TurningHost host;
    host.show(picker, {0, 100, 375, 400});
    std::vector<QDate> reported;
    picker.onDateSelected = [&](const QDate& day) { reported.push_back(day); };
    const int month = picker.componentOf(BVBaseTimeDatePickerView::Field::Month);
    const int year = picker.componentOf(BVBaseTimeDatePickerView::Field::Year);
    const int day = picker.componentOf(BVBaseTimeDatePickerView::Field::Day);

    picker.setCurrentDate(QDate(2023, 3, 31));
    host.run(0);
    EXPECT_TRUE(reported.empty()) << "setting the day from code reports nothing";
    host.tapRow(picker.wheel(month), 1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.back(), QDate(2023, 2, 28));
    EXPECT_EQ(picker.days().size(), 28);
    picker.setCurrentDate(QDate(2024, 3, 31));
    host.run(0);
    host.tapRow(picker.wheel(month), 1);
    EXPECT_EQ(reported.back(), QDate(2024, 2, 29));

    picker.minDate = QDate(2000, 1, 1);
    picker.maxDate = QDate(2024, 6, 15);
    host.turn(picker.wheel(year), -13);  // 2011
    host.turn(picker.wheel(year), -12);  // 1999
    EXPECT_EQ(reported.back(), QDate(2000, 1, 1));
    EXPECT_EQ(picker.currentDate(), QDate(2000, 1, 1));
    picker.setCurrentDate(QDate(2024, 6, 10));
    host.run(0);
    const size_t before = reported.size();
    host.turn(picker.wheel(day), 10);  // the 20th
    ASSERT_EQ(reported.size(), before + 1);
    EXPECT_EQ(reported.back(), QDate(2024, 6, 15)) << "a day after the latest is pulled back to it";
}

TEST(DateRangePicker, RowOpensItsPickerOnceAndClosesOnAShownStart) {
    BVDetailTimeDIYView row;
    TurningHost host;
    host.show(row, {0, 100, 375, BVDetailTimeDIYView::openHeight()});
    DiyStates states;
    row.delegate = &states;
    row.setMinDate(QDate(2000, 1, 1));
    row.setMaxDate(QDate(2024, 6, 15));
    row.setEndDate(QDate(2024, 6, 15));
    row.setStartDate(QDate(2024, 3, 15));
    EXPECT_TRUE(states.calls.empty());

    std::vector<QDate> starts, ends;
    row.startTimeChange = [&](const QDate& d) { starts.push_back(d); };
    row.endTimeChange = [&](const QDate& d) { ends.push_back(d); };
    host.tap(row.startButton());
    ASSERT_EQ(states.calls.size(), 1u);
    EXPECT_EQ(states.calls.back(), std::make_pair(true, BVDetailTimeDIYView::openHeight()));
    EXPECT_FALSE(row.pickerView()->isHidden());
    EXPECT_EQ(row.pickerView()->currentDate(), QDate(2024, 3, 15));
    EXPECT_EQ(row.pickerView()->maxDate, QDate(2024, 6, 15));
    // A start picked after the end is pulled back to the end.
    const int month = row.pickerView()->componentOf(BVBaseTimeDatePickerView::Field::Month);
    host.turn(row.pickerView()->wheel(month), 6);  // from March to September
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts.back(), QDate(2024, 6, 15));
    EXPECT_EQ(row.startButton()->title(), "15-06-2024");

    host.tap(row.endButton());
    EXPECT_EQ(states.calls.size(), 1u) << "switching the edited end tells nothing";
    EXPECT_EQ(row.currentIndex(), 1);
    EXPECT_EQ(row.pickerView()->minDate, QDate(2024, 6, 15));

    row.setStartDate(QDate(2024, 5, 1));
    ASSERT_EQ(states.calls.size(), 2u);
    EXPECT_EQ(states.calls.back(), std::make_pair(false, BVDetailTimeDIYView::closedHeight()));
    EXPECT_TRUE(row.pickerView()->isHidden());
    EXPECT_FALSE(row.isOpen());
}
