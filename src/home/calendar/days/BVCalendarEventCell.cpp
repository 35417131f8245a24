/*
 * Draws one event row of fixed height, with a head of flag, time, bell and stars and a title
 * anchored to the bottom. The constructor builds the views once and stores a layout closure on the
 * body; configure then fills them for an entry and asks for a new layout. The bell reads the
 * stored entry when it is tapped, so a reused cell acts on the entry it currently shows.
 */
#include "home/calendar/days/BVCalendarEventCell.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/DateText.h"
#include "home/calendar/days/BVCalendarDayCellParts.h"
#include "home/calendar/reminders/BVCalendarReminders.h"
#include "home/calendar/days/BVCalendarStateView.h"
#include "kit/image/Image.h"
#include "home/calendar/days/BVHomeCalendarRatingView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"

using namespace BVCalendarDayCellParts;

namespace {

// Design lengths of an event row, scaled where used.
struct EventRowStyle {
    double height = 66;
    double flag = 16;
    double timeFont = Design::captionFont;
    double titleBottom = 10;     // the title above the row's bottom
};
constexpr EventRowStyle kEventRow{};

} // namespace

BVCalendarEventCell::BVCalendarEventCell(const QString& identifier, QWidget* parent) : BVCalendarDayCell(identifier, parent) {
    m_timeLabel = dayLabel(m_body, kEventRow.timeFont, kit::FontWeight::Medium, 0.8);
    m_bell = makeReminderBellButton([this] {
        // Before the first configure there is no entry, and the handler gets an empty optional.
        BVCalendarReminders::bellTapped(this, infoModel ? std::optional(BVReminderRecord::of(*infoModel)) : std::nullopt, BVReminderMember::eventRow);
    });
    m_body->addSubview(m_bell);
    m_rating = new BVHomeCalendarRatingView(2);
    m_body->addSubview(m_rating);
    m_body->layout = [this](kit::View* body) {
        placeDayHead(body, m_flag, m_timeLabel, m_bell, m_rating, kEventRow.flag);
        const double side = scaledToWidth(kDayHead.side);
        // The height of 1e4 is in effect no limit, so the title reports the full height it needs
        // at the row's inner width.
        const QSizeF title = m_titleLabel->sizeThatFits({body->width() - 2 * side, 1e4});
        // The title grows upwards from a fixed bottom edge: at a scale of 1, a title 20 high in a
        // 66 row starts at 66 - 10 - 20 = 36.
        m_titleLabel->setFrame({side, body->height() - scaledToWidth(kEventRow.titleBottom) - title.height(), body->width() - 2 * side, title.height()});
        placeDayLine(m_lineView, body->width(), body->height(), kDayHead.side);
    };
}

double BVCalendarEventCell::rowHeight() { return scaledToWidth(kEventRow.height); }

void BVCalendarEventCell::configure(const BVCalendarDataModel& model, qint64 nowSeconds) {
    infoModel = model;
    // Set even when the code is empty, which gives a blank image, so a reused cell doesn't keep
    // the last entry's flag.
    m_flag->setImage(calendarFlag(model.countryCode));
    m_timeLabel->setText(timestampDateTimeText(model.datetime, QStringLiteral("HH:mm")));
    m_titleLabel->setText(model.title);
    m_rating->setRating(int(BVCalendarReminders::wholeSeconds(model.impactLevel)));
    BVCalendarReminders::configureBell(m_bell, model.datetime, model.isAdd, nowSeconds);
    // The title's place depends on its measured height, so new text needs a new layout pass.
    m_body->setNeedsLayout();
}

#include "moc_BVCalendarEventCell.cpp"
