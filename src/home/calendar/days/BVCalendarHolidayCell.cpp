/*
 * Draws one holiday row of fixed height: a round flag and a one-line title, both centred
 * vertically. The constructor stores the layout closure, and configure fills in the entry and asks
 * for that layout to run again.
 */
#include "home/calendar/days/BVCalendarHolidayCell.h"

#include "base/display/ScreenMetrics.h"
#include "home/calendar/days/BVCalendarDayCellParts.h"
#include "home/calendar/days/BVCalendarStateView.h"
#include "kit/image/Image.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"

#include <algorithm>

using namespace BVCalendarDayCellParts;

namespace {

// Design lengths of a holiday row, scaled where used.
struct HolidayRowStyle {
    double height = 50;
    double flag = 16;
    double titleGap = 12;        // between the flag and the title
};
constexpr HolidayRowStyle kHolidayRow{};

// Unscaled: the title's least width.
constexpr double kHolidayTitleMinimumWidth = 10;

} // namespace

BVCalendarHolidayCell::BVCalendarHolidayCell(const QString& identifier, QWidget* parent) : BVCalendarDayCell(identifier, parent) {
    // A long title shrinks down to half its size before it is cut.
    m_titleLabel->setNumberOfLines(1);
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.5);
    m_body->layout = [this](kit::View* body) {
        const double side = scaledToWidth(kDayHead.side), flag = scaledToWidth(kHolidayRow.flag), width = body->width(), height = body->height();
        // Centred vertically: at a scale of 1, (50 - 16) / 2 puts the flag 17 from the top. Half
        // its size as the corner radius makes it a circle.
        m_flag->setFrame({side, (height - flag) / 2, flag, flag});
        m_flag->setCornerRadius(flag / 2);
        const double x = m_flag->frame().right() + scaledToWidth(kHolidayRow.titleGap);
        // The title takes what is left up to the far margin. In a very narrow row that could
        // shrink to nothing or below, so a room of 4 or of -5 becomes 10.
        m_titleLabel->setFrame({x, 0, std::max(kHolidayTitleMinimumWidth, width - side - x), height});
        placeDayLine(m_lineView, width, height, kDayHead.side);
    };
}

double BVCalendarHolidayCell::rowHeight() { return scaledToWidth(kHolidayRow.height); }

void BVCalendarHolidayCell::configure(const BVCalendarDataModel& model) {
    infoModel = model;
    // An empty country code gives a blank image, which clears the flag of a reused cell.
    m_flag->setImage(calendarFlag(model.countryCode));
    m_titleLabel->setText(model.title);
    m_body->setNeedsLayout();
}

#include "moc_BVCalendarHolidayCell.cpp"
