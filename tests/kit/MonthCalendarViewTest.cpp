// The month calendar under a finger: taps on the month's days and on the neighbouring months'
// greyed ones, sideways swipes that turn the month (mirrored right to left), and the first and
// last day that bound both.
#include "kit/anim/Clock.h"
#include "kit/calendar/MonthCalendarView.h"
#include "kit/control/Button.h"
#include "rx/TestScheduler.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

struct CalendarFinger {
    kit::View root;
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    kit::Clock::Mock mock{scheduler};
    kit::MonthCalendarView* calendar = new kit::MonthCalendarView;
    QList<QDate> picked;
    QList<QDate> pages;

    CalendarFinger() {
        root.setFrame({0, 0, 375, 400});
        root.addSubview(calendar);
        calendar->setFrame({0, 50, 375, 300});
        calendar->onSelect = [this](const QDate& day) { picked.append(day); };
        calendar->onPageChange = [this](const QDate& page) { pages.append(page); };
    }
    void mouse(QEvent::Type type, QPointF p) {
        QMouseEvent e(type, p, root.mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&root, &e);
    }
    QPointF centreOf(const QDate& day) {
        calendar->layoutIfNeeded();
        kit::Button* button = calendar->dayButton(calendar->positionOf(day));
        return button->convertRect(button->bounds(), nullptr).center();
    }
    void tap(const QDate& day) {
        const QPointF p = centreOf(day);
        mouse(QEvent::MouseButtonPress, p);
        mouse(QEvent::MouseButtonRelease, p);
    }
    // A drag from the grid's middle by (dx, dy), in frames of 16 ms.
    void drag(double dx, double dy = 0) {
        calendar->layoutIfNeeded();
        const QPointF from = calendar->convertRect(calendar->bounds(), nullptr).center();
        mouse(QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 8; ++i) {
            scheduler->advanceBy(rx::Duration(16));
            mouse(QEvent::MouseMove, from + QPointF(dx * i / 8, dy * i / 8));
        }
        mouse(QEvent::MouseButtonRelease, from + QPointF(dx, dy));
    }
};

TEST(MonthCalendar, AGreyedDayOfANeighbouringMonthIsPickedAndTurnsThePageToIt) {
    CalendarFinger f;
    f.calendar->setPage(QDate(2024, 3, 14));
    f.pages.clear();
    // March 2024 begins on a Friday: the grid runs from Sunday 25 February to Saturday 6 April.
    ASSERT_EQ(f.calendar->firstShownDay(), QDate(2024, 2, 25));
    f.tap(QDate(2024, 4, 2));
    EXPECT_EQ(f.picked, QList<QDate>{QDate(2024, 4, 2)});
    EXPECT_EQ(f.calendar->page(), QDate(2024, 4, 1));
    EXPECT_EQ(f.pages, QList<QDate>{QDate(2024, 4, 1)});
    EXPECT_EQ(f.calendar->selectedDate(), QDate(2024, 4, 2));
    f.tap(QDate(2024, 3, 31));
    EXPECT_EQ(f.picked.last(), QDate(2024, 3, 31));
    EXPECT_EQ(f.calendar->page(), QDate(2024, 3, 1));
    f.tap(QDate(2024, 3, 20));
    EXPECT_EQ(f.picked.last(), QDate(2024, 3, 20));
    EXPECT_EQ(f.calendar->page(), QDate(2024, 3, 1)) << "a day of the month shown keeps the page";
}

TEST(MonthCalendar, ASidewaysSwipeTurnsTheMonthWithinItsFirstAndLastDay) {
    CalendarFinger f;
    f.calendar->minimumDate = QDate(2019, 1, 1);
    f.calendar->maximumDate = QDate(2019, 3, 31);
    f.calendar->setPage(QDate(2019, 1, 10));
    f.pages.clear();
    f.drag(120);
    EXPECT_EQ(f.calendar->page(), QDate(2019, 1, 1)) << "no month before the first day";
    f.drag(-120);
    EXPECT_EQ(f.calendar->page(), QDate(2019, 2, 1));
    f.drag(-20, 140);
    EXPECT_EQ(f.calendar->page(), QDate(2019, 2, 1)) << "an upward or downward drag turns nothing";
    f.drag(-25);
    EXPECT_EQ(f.calendar->page(), QDate(2019, 2, 1)) << "too short a drag turns nothing";
    f.drag(-120);
    f.drag(-120);
    EXPECT_EQ(f.calendar->page(), QDate(2019, 3, 1)) << "no month after the last day";
    f.calendar->setPage(QDate(2019, 4, 1));
    EXPECT_EQ(f.calendar->page(), QDate(2019, 3, 1));
    EXPECT_EQ(f.pages, (QList<QDate>{QDate(2019, 2, 1), QDate(2019, 3, 1)}));
    EXPECT_TRUE(f.picked.isEmpty()) << "a swipe picks no day";

    // Days beyond the last day are greyed and take no tap.
    f.tap(QDate(2019, 4, 2));
    EXPECT_TRUE(f.picked.isEmpty());
    EXPECT_EQ(f.calendar->page(), QDate(2019, 3, 1));

    // Right to left the next month lies to the left: a rightward swipe goes back to it.
    f.calendar->setSemanticDirection(kit::LayoutDirection::RightToLeft);
    f.drag(120);
    EXPECT_EQ(f.calendar->page(), QDate(2019, 3, 1));
    f.drag(-120);
    EXPECT_EQ(f.calendar->page(), QDate(2019, 2, 1));
}

} // namespace
