/*
 * Declares the release row, whose content is set by configure and whose height follows from that
 * content.
 */
#pragma once

#include "home/calendar/days/BVCalendarDayCell.h"

class BVCalendarStateView;
class BVCalendUnannouncedView;
class BVHomeCalendarRatingView;
namespace kit {
class Button;
} // namespace kit

// A release: flag, time, bell, stars, title with its effect tag or "to be published" pill, and the
// previous, forecast and published figures.
class BVCalendarDataCell : public BVCalendarDayCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("DataCell");
    explicit BVCalendarDataCell(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    // Call this before preferredLayoutSize, which measures the title and tag set here; nowSeconds
    // goes on to the bell's setup.
    void configure(const BVCalendarDataModel& model, qint64 nowSeconds);
    QSizeF preferredLayoutSize(QSizeF estimate) override;

    kit::Button* msgButton() const { return m_bell; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    BVHomeCalendarRatingView* ratingView() const { return m_rating; }
    BVCalendarStateView* stateView() const { return m_stateView; }
    BVCalendUnannouncedView* unannouncedView() const { return m_unannouncedView; }
    kit::Label* previousLabel() const { return m_previous; }
    kit::Label* actualLabel() const { return m_actual; }

private:
    // Null when neither tag is visible, which leaves the title the whole width between the insets.
    kit::View* shownTag() const;
    double titleWidth(double rowWidth) const;
    // These views are made once in the constructor; a reused cell is refilled through configure
    // and not rebuilt.
    kit::Label* m_timeLabel;
    kit::Button* m_bell;
    BVHomeCalendarRatingView* m_rating;
    BVCalendarStateView* m_stateView;
    BVCalendUnannouncedView* m_unannouncedView;
    kit::Label* m_previous;
    kit::Label* m_forecast;
    kit::Label* m_actual;
};
