#pragma once

#include "base/recordfilter/BVRecordFilterViews.h"
#include "positions/history/BVPSHistoryRange.h"

#include <QDate>
#include <QList>
#include <QString>

// What a confirmed filter panel hands the history list: the bar button's title and the filter.
struct BVPSHistoryOrderChoice {
    QString title;
    QString status;  // "" all, "2" closed, "-1" cancelled
    QString side;    // "" all, "1" buy, "2" sell
};

// The order panel's selection: status and side groups, the groups shown and the groups in force.
// Taps and reset change only the shown groups; confirm puts them in force; recover (every close of
// the panel) shows the groups in force again.
class BVPSHistoryOrderFilterViewModel {
public:
    BVPSHistoryOrderFilterViewModel();
    const QList<BVDetailOrderFilterModel>& dataSource() const { return m_current; }
    void select(int group, int option);
    void reset();
    BVPSHistoryOrderChoice confirm();
    void recover() { m_current = m_confirmed; }

private:
    QList<BVDetailOrderFilterModel> m_current;
    QList<BVDetailOrderFilterModel> m_confirmed;
};

// The date-range panel's selection: four presets that count back from each request's moment, or
// a custom range of whole days (from the first day's start to the last day's end).
class BVPSHistoryTimeFilterViewModel {
public:
    BVPSHistoryTimeFilterViewModel();
    // The preset grid with the highlighted preset (-1 for a custom range).
    QList<BVDetailOrderFilterModel> dataSource() const;
    const BVPSHistoryRange& pending() const { return m_pending; }
    // The days the custom row shows for a panel looked at `now`.
    std::pair<QDate, QDate> shownDays(const QDateTime& now) const;
    void selectPreset(int index);
    void setStartDay(const QDate& day, const QDateTime& now);
    void setEndDay(const QDate& day, const QDateTime& now);
    void reset();
    BVPSHistoryRange confirm();
    void recover() { m_pending = m_confirmed; }

private:
    BVPSHistoryRange m_pending;
    BVPSHistoryRange m_confirmed;
};
