#pragma once

#include "kit/View.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QLocale>
#include <functional>

namespace kit {

class Button;
class Label;

// One month as a grid of days under a row of weekday names: six weeks of seven days from the week
// holding the month's first day (weeks start on `firstDayOfWeek`), the days of the neighbouring
// months dimmed. A tap on a day selects it and reports it; a neighbouring month's day also turns
// the page to its month. An animated turn slides the new month in from the side it lies on. A sideways swipe turns to the next month (leftwards, or rightwards right
// to left) or the previous one; setPage shows any month. No page lies outside the months of
// `minimumDate` and `maximumDate`, and days outside them take no tap.
class MonthCalendarView : public View {
    Q_OBJECT
public:
    explicit MonthCalendarView(QWidget* parent = nullptr);
    ~MonthCalendarView() override;

    // The month on display (its first day) and the selected day.
    QDate page() const { return m_page; }
    void setPage(const QDate& dayInMonth, bool animated = false);
    QDate selectedDate() const { return m_selected; }
    void setSelectedDate(const QDate& date); // an invalid date selects nothing
    // The day carrying the today mark (the device's today until set; an invalid date: none). A
    // selected day shows its selection over it.
    QDate todayDate() const { return m_today; }
    void setTodayDate(const QDate& date);

    // Look; set before or after the first layout. A colour left unset takes the application
    // palette's (text, placeholder text, highlight, highlighted text).
    QColor textColor;
    QColor dimmedTextColor;  // the neighbouring months' days and those out of range
    QColor weekdayTextColor; // unset: the dimmed colour
    QColor selectionColor;
    QColor selectedTextColor;
    // The today mark: its fill and its day's number (unset: the selection's).
    QColor todayColor;
    QColor todayTextColor;
    QFont dayFont;
    QFont weekdayFont;
    QLocale locale;
    Qt::DayOfWeek firstDayOfWeek = Qt::Sunday;
    // The first and last day shown (invalid: no bound).
    QDate minimumDate;
    QDate maximumDate;
    // A sideways drag at least this long turns the page (points).
    double swipeDistance = 40;
    // The height of the row of weekday names (points); the weeks share the rest.
    double weekdayRowHeight = 30;
    // How long an animated turn of the page slides the new month in (seconds).
    static constexpr double pageTurnDuration = 0.3;
    // Re-applies the look (after a change of colours, fonts or locale).
    void reloadData();

    std::function<void(const QDate&)> onSelect;
    std::function<void(const QDate&)> onPageChange;

    // The first day shown and the day button at a grid position (0–41), for checks and taps.
    QDate firstShownDay() const;
    Button* dayButton(int position) const { return m_days.value(position); }
    // The grid position of a date on the page shown, or -1.
    int positionOf(const QDate& date) const;

    void layoutSubviews() override;

private:
    void tapDay(int position);
    void swiped(double forward);
    void slideIn(bool later);
    bool inRange(const QDate& date) const;
    QDate m_page;
    QDate m_selected;
    QDate m_today;
    QList<Label*> m_weekdays;
    QList<Button*> m_days;
};

} // namespace kit
