#pragma once

#include "home/calendar/BVCalendarDataModel.h"
#include "kit/collection/CollectionViewCell.h"

#include <optional>

class BVCalendarDayRowBody;
namespace kit {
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
