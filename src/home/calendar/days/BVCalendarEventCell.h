/*
 * Declares the event row, which is built once and then refilled through configure for each entry
 * it shows.
 */
#pragma once

#include "home/calendar/days/BVCalendarDayCell.h"

class BVHomeCalendarRatingView;
namespace kit {
class Button;
} // namespace kit

// An event: flag, time, bell, stars and the title along the bottom.
class BVCalendarEventCell : public BVCalendarDayCell {
    Q_OBJECT
public:
    // Registration and dequeuing must use this same text.
    static inline const QString reuseIdentifier = QStringLiteral("EventCell");
    explicit BVCalendarEventCell(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    void configure(const BVCalendarDataModel& model, qint64 nowSeconds);
    // Static, so the list can size rows before any cell exists.
    static double rowHeight();

    kit::Button* msgButton() const { return m_bell; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    BVHomeCalendarRatingView* ratingView() const { return m_rating; }

private:
    // Set once in the constructor and kept through reuse.
    kit::Label* m_timeLabel;
    kit::Button* m_bell;
    BVHomeCalendarRatingView* m_rating;
};
