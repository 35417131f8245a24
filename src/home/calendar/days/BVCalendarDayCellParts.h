#pragma once

#include "base/display/ScreenMetrics.h"
#include "kit/View.h"
#include "kit/Font.h"

#include <functional>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The row's views, laid out by frames at the content's size.
class BVCalendarDayRowBody : public kit::View {
public:
    std::function<void(kit::View*)> layout;
    void layoutSubviews() override {
        if (layout) layout(this);
    }
};

// What the calendar's day rows share: the head row's lengths and the helpers that place it.
namespace BVCalendarDayCellParts {

// Design lengths of a row's head (flag, time, bell and stars), scaled where used.
struct DayHeadStyle {
    double side = 14;            // the row's contents from its sides
    double flagTop = 12;
    double flag = 14;            // a release row's flag
    double gap = 4;              // between the flag, the time and the bell
    double bell = 14;
    double starsWidth = 40;
    double starsHeight = 12;
};
inline constexpr DayHeadStyle kDayHead{};

// A label in the primary text colour at `size` design points, added to `parent`.
kit::Label* dayLabel(kit::View* parent, double size, kit::FontWeight weight, double alpha = 1);

// The flag, time, bell and stars row at the top of a release or event row, the flag `flagDesign` wide.
void placeDayHead(kit::View* content, kit::ImageView* flag, kit::Label* time, kit::Button* bell, kit::View* stars,
                  double flagDesign = kDayHead.flag);

// The hairline at the row's bottom, `insetDesign` in from the sides.
void placeDayLine(kit::View* line, double width, double height, double insetDesign);

} // namespace BVCalendarDayCellParts
