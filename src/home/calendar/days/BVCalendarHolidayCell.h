/*
 * Declares the holiday row, whose configure needs no time because it has no bell.
 */
#pragma once

#include "home/calendar/days/BVCalendarDayCell.h"

// A market holiday: flag and title.
class BVCalendarHolidayCell : public BVCalendarDayCell {
    Q_OBJECT
public:
    // Registration and dequeuing must use this same text.
    static inline const QString reuseIdentifier = QStringLiteral("HolidayCell");
    explicit BVCalendarHolidayCell(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    void configure(const BVCalendarDataModel& model);
    static double rowHeight();
};
