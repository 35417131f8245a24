#pragma once

#include "base/recordfilter/BVDetailTimeRange.h"
#include "base/recordfilter/BVRecordFilterViews.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <utility>

// The choices of a date-range panel: four presets that count back from each request's moment, or
// a custom range of whole days (from the first day's start to the last day's last second). Taps,
// picked days and reset change only the pending range; confirm puts it in force; recover (every
// close of the panel) shows the range in force again.
class BVDetailTimeFilterViewModel {
public:
    BVDetailTimeFilterViewModel();
    // The preset grid with the highlighted preset (-1 for a custom range).
    QList<BVDetailOrderFilterModel> dataSource() const;
    const BVDetailTimeRange& pending() const { return m_pending; }
    const BVDetailTimeRange& confirmed() const { return m_confirmed; }
    // The days the custom row shows for a panel looked at `now`.
    std::pair<QDate, QDate> shownDays(const QDateTime& now) const;
    void selectPreset(int index);
    void setStartDay(const QDate& day, const QDateTime& now);
    void setEndDay(const QDate& day, const QDateTime& now);
    void reset();
    BVDetailTimeRange confirm();
    void recover() { m_pending = m_confirmed; }

private:
    BVDetailTimeRange m_pending;
    BVDetailTimeRange m_confirmed;
};
