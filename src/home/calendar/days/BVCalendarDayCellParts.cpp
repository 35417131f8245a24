/*
 * Makes the labels of the calendar's day rows and computes their shared frames. The head is placed
 * as a chain from the left, flag, time, then bell, while the stars are set from the right edge.
 * Lengths passed in are design units and are scaled here, except for the hairline's thickness and
 * lift.
 */
#include "home/calendar/days/BVCalendarDayCellParts.h"

#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/palette/TextColors.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"

namespace BVCalendarDayCellParts {

namespace {

// Unscaled: the hairline's thickness and its lift off the row's bottom.
constexpr double kDayLineThickness = 0.5;
constexpr double kDayLineLift = 0.1;

// Places a label at `x` with its natural size, centred on `centerY`.
void placeCentered(kit::View* view, double x, double centerY) {
    // The bound is far larger than a row, so the view reports its natural size; its text must be
    // set beforehand.
    const QSizeF size = view->sizeThatFits({1e4, 1e4});
    view->setFrame({x, centerY - size.height() / 2, size.width(), size.height()});
}

} // namespace

kit::Label* dayLabel(kit::View* parent, double size, kit::FontWeight weight, double alpha) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    parent->addSubview(label);
    return label;
}

void placeDayHead(kit::View* content, kit::ImageView* flag, kit::Label* time, kit::Button* bell, kit::View* stars, double flagDesign) {
    const DayHeadStyle& st = kDayHead;
    const double side = scaledToWidth(st.side), top = scaledToWidth(st.flagTop), size = scaledToWidth(flagDesign);
    flag->setFrame({side, top, size, size});
    // The flag's middle is the axis for the whole head: at scale 1 with a flag of 14, 12 + 7 = 19.
    const double centerY = top + size / 2;
    placeCentered(time, side + size + scaledToWidth(st.gap), centerY);
    const double bellSize = scaledToWidth(st.bell);
    // Reads the time's frame just set above, so a longer time pushes the bell to the right.
    bell->setFrame({time->frame().right() + scaledToWidth(st.gap), centerY - bellSize / 2, bellSize, bellSize});
    const double starsWidth = scaledToWidth(st.starsWidth), starsHeight = scaledToWidth(st.starsHeight);
    stars->setFrame({content->width() - side - starsWidth, centerY - starsHeight / 2, starsWidth, starsHeight});
}

void placeDayLine(kit::View* line, double width, double height, double insetDesign) {
    // In a row 100 high the line runs from 99.4 to 99.9, just inside the bottom edge.
    line->setFrame({scaledToWidth(insetDesign), height - kDayLineLift - kDayLineThickness, width - 2 * scaledToWidth(insetDesign), kDayLineThickness});
}

} // namespace BVCalendarDayCellParts
