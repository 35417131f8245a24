#pragma once

#include "home/calendar/featured/BVCalendarFeaturedModel.h"
#include "kit/View.h"

namespace kit {
class Label;
} // namespace kit

// One release tile of an economy row: title, date ("dd/MM") and the published value or "--".
class BVCalendarEconomyItemCell : public kit::View {
    Q_OBJECT
public:
    explicit BVCalendarEconomyItemCell(QWidget* parent = nullptr);
    void configure(const BVCalendarFeaturedMainItemModel& model);
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* timeLabel() const { return m_time; }
    kit::Label* actualLabel() const { return m_actual; }

private:
    kit::Label* m_title;
    kit::Label* m_time;
    kit::Label* m_actual;
};
