#pragma once

#include "home/calendar/BVCalendarDataModel.h"
#include "kit/collection/CollectionViewCell.h"

#include <optional>

class BVCalendarDayRowBody;
class BVCalendarStateView;
class BVCalendUnannouncedView;
class BVHomeCalendarRatingView;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The rows of the calendar's day lists, each showing one BVCalendarDataModel. The release and
// event rows carry the reminder bell; the separator (tag 100) is hidden on a list's last row.
class BVCalendarDayCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    std::optional<BVCalendarDataModel> infoModel;
    kit::ImageView* countryImageView() const { return m_flag; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::View* lineView() const { return m_lineView; }
    // Rounds the card's corners and shows the separator by the row's place among `count` rows.
    void placeInCard(int row, int count);

protected:
    BVCalendarDayCell(const QString& identifier, QWidget* parent);
    BVCalendarDayRowBody* m_body;
    kit::ImageView* m_flag;
    kit::Label* m_titleLabel;
    kit::View* m_lineView;
};

// A release: flag, time, bell, stars, title with its effect tag or "to be published" pill, and the
// previous, forecast and published figures.
class BVCalendarDataCell : public BVCalendarDayCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("DataCell");
    explicit BVCalendarDataCell(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    void configure(const BVCalendarDataModel& model, qint64 nowSeconds);
    QSizeF preferredLayoutSize(QSizeF estimate) override;

    kit::Button* msgButton() const { return m_bell; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    BVHomeCalendarRatingView* ratingView() const { return m_rating; }
    BVCalendarStateView* stateView() const { return m_stateView; }
    BVCalendUnannouncedView* unannouncedView() const { return m_unannouncedView; }
    kit::Label* previousLabel() const { return m_previous; }
    kit::Label* forecastLabel() const { return m_forecast; }
    kit::Label* actualLabel() const { return m_actual; }

private:
    kit::View* shownTag() const;
    double titleWidth(double rowWidth) const;
    kit::Label* m_timeLabel;
    kit::Button* m_bell;
    BVHomeCalendarRatingView* m_rating;
    BVCalendarStateView* m_stateView;
    BVCalendUnannouncedView* m_unannouncedView;
    kit::Label* m_previous;
    kit::Label* m_forecast;
    kit::Label* m_actual;
};

// An event: flag, time, bell, stars and the title along the bottom.
class BVCalendarEventCell : public BVCalendarDayCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("EventCell");
    explicit BVCalendarEventCell(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    void configure(const BVCalendarDataModel& model, qint64 nowSeconds);
    static double rowHeight();

    kit::Button* msgButton() const { return m_bell; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    BVHomeCalendarRatingView* ratingView() const { return m_rating; }

private:
    kit::Label* m_timeLabel;
    kit::Button* m_bell;
    BVHomeCalendarRatingView* m_rating;
};

// A market holiday: flag and title.
class BVCalendarHolidayCell : public BVCalendarDayCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("HolidayCell");
    explicit BVCalendarHolidayCell(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    void configure(const BVCalendarDataModel& model);
    static double rowHeight();
};
