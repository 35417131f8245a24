#pragma once

#include "home/calendar/BVCalendarDataModel.h"
#include "kit/list/TableViewCell.h"

#include <optional>

class BVHomeCalendarRatingView;
namespace kit {
class Button;
class GradientView;
class ImageView;
class Label;
} // namespace kit

// The rows of a weekly calendar day card. Every row shows one record: flag, time, reminder bell,
// stars and title. The first row of a card also carries the day's heading (date, weekday and the
// part's caption over an accent bar) on the card's picture; the first event row of a day that also
// has releases carries the events' heading. Phones and tablets differ only in lengths, the
// weekday's form and the card's corner. The heading stays left to right in right-to-left
// languages; the record mirrors.
class BVEconomicEventRowCell : public kit::TableViewCell {
    Q_OBJECT
public:
    enum class Kind { header, footer, item };

    std::optional<BVCalendarDataModel> infoModel;
    // Shows `model`; `isLast` rounds the card's bottom and hides the separator. The bell hides for a
    // record whose time lies before `nowSeconds`.
    void configure(const BVCalendarDataModel& model, bool isLast, qint64 nowSeconds);
    // Shows `model` in place of the record shown: configured again only when the record differs or
    // its bell should now hide, so that a row whose record stayed keeps its texts and layout.
    void refresh(const BVCalendarDataModel& model, bool isLast, qint64 nowSeconds);

    Kind kind() const { return m_kind; }
    bool isTablet() const { return m_tablet; }
    kit::Label* dateLabel() const { return m_dateLabel; }
    kit::Label* weekLabel() const { return m_weekLabel; }
    kit::Label* targetLabel() const { return m_targetLabel; }
    kit::GradientView* coverView() const { return m_coverView; }
    kit::ImageView* bgImageView() const { return m_bgImageView; }
    kit::View* lineView() const { return m_lineView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::ImageView* countryImageView() const { return m_countryImageView; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::Button* msgButton() const { return m_msgButton; }
    BVHomeCalendarRatingView* ratingView() const { return m_ratingView; }
    // The view whose corners round on the last row: the picture of a heading row, else the cell.
    kit::View* cardLayerView() const;

    // The weekday of a record in the interface language: full ("EEEE") or abbreviated ("EEE"); a
    // text that is no whole number of seconds counts as 0.
    static QString weekdayText(const QString& seconds, bool abbreviated);

protected:
    BVEconomicEventRowCell(Kind kind, bool tablet, const QString& identifier);

private:
    void setupUI();
    Kind m_kind;
    bool m_tablet;
    kit::ImageView* m_bgImageView = nullptr;
    kit::Label* m_dateLabel = nullptr;
    kit::Label* m_weekLabel = nullptr;
    kit::Label* m_targetLabel = nullptr;
    kit::GradientView* m_coverView = nullptr;
    kit::View* m_lineView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::ImageView* m_countryImageView = nullptr;
    kit::Label* m_timeLabel = nullptr;
    kit::Button* m_msgButton = nullptr;
    BVHomeCalendarRatingView* m_ratingView = nullptr;
};
