/*
 * Seven labels and 42 day buttons are built once and afterwards only rewritten: a button stands
 * for a grid position, and its date is worked out from the month on display whenever it is needed.
 * Taps on a neighbouring month's day, swipes and direct calls all end in setPage, which checks the
 * bounds, stores the month's first day, refreshes the grid and may slide it in. reloadData writes
 * texts and colours, while layoutSubviews alone gives the grid its resting frames.
 */
#include "kit/calendar/MonthCalendarView.h"

#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace kit {

namespace {
// A look colour as set, or the application palette's for its role.
QColor lookColour(const QColor& set, QPalette::ColorRole role) { return set.isValid() ? set : QGuiApplication::palette().color(role); }
} // namespace

MonthCalendarView::MonthCalendarView(QWidget* parent) : View(parent) {
    for (int i = 0; i < 7; ++i) {
        auto* name = new Label;
        name->setTextAlignment(TextAlignment::Center);
        addSubview(name);
        m_weekdays.append(name);
    }
    // The days of a turning page slide in from beyond the edges.
    setClipsToBounds(true);
    for (int i = 0; i < 42; ++i) {
        auto* day = new Button;
        day->setClipsToBounds(true);
        // The action keeps the position, not a date, so it stays right through every page turn;
        // tapDay finds the date at the moment of the tap.
        day->addAction(ControlEvent::TouchUpInside, [this, i] { tapDay(i); });
        addSubview(day);
        m_days.append(day);
    }
    m_page = QDate::currentDate();
    // m_page has to be the first of its month: firstShownDay counts back from it, and setPage
    // compares it with another first day to tell whether the month changed.
    m_page = QDate(m_page.year(), m_page.month(), 1);
    m_selected = QDate::currentDate();
    m_today = QDate::currentDate();
    // Sideways only: an upward or downward drag stays with whatever holds the calendar (a sheet).
    auto* pan = new PanGestureRecognizer;
    pan->shouldBegin = [this](GestureRecognizer* g) {
        const QPointF t = static_cast<PanGestureRecognizer*>(g)->translation(this);
        return std::abs(t.x()) > std::abs(t.y());
    };
    pan->addAction([this](GestureRecognizer* g) {
        if (g->state() != GestureRecognizer::State::Ended) return;
        const double dx = static_cast<PanGestureRecognizer*>(g)->translation(this).x();
        // A drag to the left has a negative dx: -60 becomes 60 forward, the next month. Right to
        // left the same drag stays -60 and turns to the previous month.
        swiped(isRightToLeft() ? dx : -dx);
    });
    addGestureRecognizer(pan);
    reloadData();
}

MonthCalendarView::~MonthCalendarView() = default;

// Both bounds are inclusive, and an invalid bound leaves its side open.
bool MonthCalendarView::inRange(const QDate& date) const {
    return (!minimumDate.isValid() || date >= minimumDate) && (!maximumDate.isValid() || date <= maximumDate);
}

void MonthCalendarView::tapDay(int position) {
    const QDate date = firstShownDay().addDays(position);
    if (!inRange(date)) return;
    // Worked out before onSelect runs, because the handler may turn the page itself. It may also
    // delete the calendar, which is why the pointer is tested before setPage.
    const bool neighbour = date.month() != m_page.month();
    setSelectedDate(date);
    QPointer<MonthCalendarView> alive(this);
    if (onSelect) onSelect(date);
    if (alive && neighbour) setPage(date, true);
}

void MonthCalendarView::swiped(double forward) {
    if (std::abs(forward) < swipeDistance) return;
    setPage(m_page.addMonths(forward > 0 ? 1 : -1), true);
}

void MonthCalendarView::setPage(const QDate& dayInMonth, bool animated) {
    if (!dayInMonth.isValid()) return;
    // With a minimumDate of 15 March, March is shown because its last day is not before the bound,
    // while February is refused. With a maximumDate of 10 May, June is refused because its first
    // day lies after it.
    const QDate first(dayInMonth.year(), dayInMonth.month(), 1);
    // A month wholly before the first day or after the last is not shown.
    if ((minimumDate.isValid() && first.addMonths(1).addDays(-1) < minimumDate) || (maximumDate.isValid() && first > maximumDate)) return;
    // Both comparisons need the old m_page, so they come before it is overwritten. The grid is
    // refreshed even when the month stays the same; the slide and onPageChange are for a real
    // change.
    const bool changed = first != m_page;
    const bool later = first > m_page;
    m_page = first;
    reloadData();
    if (changed && animated && width() > 0) slideIn(later);
    if (changed && onPageChange) onPageChange(m_page);
}

// The days start a page's width away, on the side the new month lies (the right for a later month,
// the left right to left), and slide into their places.
void MonthCalendarView::slideIn(bool later) {
    // reloadData has only asked for a layout, and an earlier slide may have left the days off
    // their places, so the resting frames are set here before they are recorded.
    layoutSubviews();
    const double shift = (later != (layoutDirection() == Qt::RightToLeft) ? 1 : -1) * width();
    QList<QRectF> places;
    for (Button* day : m_days) {
        places.append(day->frame());
        performWithoutAnimation([day, shift] { day->setFrame(day->frame().translated(shift, 0)); });
    }
    animate(pageTurnDuration, 0, AnimationOptions{AnimationCurve::EaseOut}, [this, places] {
        for (int i = 0; i < m_days.size(); ++i) m_days[i]->setFrame(places[i]);
    });
}

void MonthCalendarView::setSelectedDate(const QDate& date) {
    m_selected = date;
    reloadData();
}

void MonthCalendarView::setTodayDate(const QDate& date) {
    m_today = date;
    reloadData();
}

QDate MonthCalendarView::firstShownDay() const {
    // Qt numbers Monday 1 to Sunday 7. A month starting on a Wednesday with weeks from Sunday
    // gives (3 - 7 + 7) % 7 = 3 days back; adding 7 keeps the remainder from going negative.
    const int back = (m_page.dayOfWeek() - int(firstDayOfWeek) + 7) % 7;
    return m_page.addDays(-back);
}

int MonthCalendarView::positionOf(const QDate& date) const {
    const qint64 offset = firstShownDay().daysTo(date);
    return offset >= 0 && offset < 42 ? int(offset) : -1;
}

void MonthCalendarView::reloadData() {
    for (int i = 0; i < 7; ++i) {
        // From Sunday (7) the columns run (6 + 0) % 7 + 1 = 7, then (6 + 1) % 7 + 1 = 1 for
        // Monday, and so on.
        const int weekday = (int(firstDayOfWeek) - 1 + i) % 7 + 1;
        m_weekdays[i]->setText(locale.dayName(weekday, QLocale::ShortFormat));
        m_weekdays[i]->setFont(weekdayFont);
        m_weekdays[i]->setTextColor(weekdayTextColor.isValid() ? weekdayTextColor : lookColour(dimmedTextColor, QPalette::PlaceholderText));
    }
    const QDate first = firstShownDay();
    for (int i = 0; i < 42; ++i) {
        const QDate date = first.addDays(i);
        Button* day = m_days[i];
        // A day out of range counts as outside the month, so it is dimmed and carries neither the
        // selection nor the today mark, even if it is the selected date.
        const bool inMonth = date.month() == m_page.month() && inRange(date);
        const bool selected = inMonth && m_selected.isValid() && date == m_selected;
        const bool today = !selected && inMonth && m_today.isValid() && date == m_today;
        const QColor selectedText = lookColour(selectedTextColor, QPalette::HighlightedText);
        const QColor selectedFill = lookColour(selectionColor, QPalette::Highlight);
        day->setTitle(locale.toString(date.day()));
        day->titleLabel()->setFont(dayFont);
        day->setTitleColor(selected ? selectedText
                           : today  ? (todayTextColor.isValid() ? todayTextColor : selectedText)
                           : inMonth ? lookColour(textColor, QPalette::Text) : lookColour(dimmedTextColor, QPalette::PlaceholderText));
        day->setBackgroundColor(selected ? selectedFill : today ? (todayColor.isValid() ? todayColor : selectedFill) : QColor(Qt::transparent),
                                StateNormal);
        day->setSelected(selected);
    }
    setNeedsLayout();
}

void MonthCalendarView::layoutSubviews() {
    const double cellWidth = width() / 7;
    const double headerHeight = weekdayRowHeight;
    const double cellHeight = std::max(0.0, (height() - headerHeight) / 6);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < 7; ++i) {
        const int column = rtl ? 6 - i : i;
        m_weekdays[i]->setFrame({column * cellWidth, 0, cellWidth, headerHeight});
    }
    // The day is a circle centred in its cell with at least 2 points free on each side: a cell of
    // 50 by 50 gives a side of 46 and a corner radius of 23.
    const double side = std::min(cellWidth, cellHeight) - 4;
    for (int i = 0; i < 42; ++i) {
        // Only the column is mirrored; positions stay in date order, so tapDay and positionOf need
        // no case for right to left.
        const int column = rtl ? 6 - i % 7 : i % 7;
        const int row = i / 7;
        m_days[i]->setFrame({column * cellWidth + (cellWidth - side) / 2, headerHeight + row * cellHeight + (cellHeight - side) / 2, side, side});
        m_days[i]->setCornerRadius(side / 2);
    }
}

} // namespace kit

#include "moc_MonthCalendarView.cpp"
