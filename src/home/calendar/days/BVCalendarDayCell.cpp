/*
 * Builds the parts that the day rows share and shapes each row for its place in the card. The
 * constructor stretches m_body over the content view and adds the flag, title and divider without
 * frames; a subclass places them through m_body->layout. placeInCard depends on the row's position
 * and not on its model, so it has to be called again when either the position or the count
 * changes.
 */
#include "home/calendar/days/BVCalendarDayCell.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "home/palette/HomePalette.h"
#include "home/calendar/days/BVCalendarDayCellParts.h"
#include "home/calendar/days/BVCalendarStateView.h"
#include "kit/image/Image.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"

using namespace BVCalendarDayCellParts;

namespace {

// Design lengths of every day row, scaled where used.
struct DayCellStyle {
    double flagRadius = 8;
    double titleFont = Design::bodyFont;
};
constexpr DayCellStyle kDayCell{};

// Unscaled: the corners of the card's first and last rows.
constexpr double kDayCardRadius = 14;

} // namespace

BVCalendarDayCell::BVCalendarDayCell(const QString& identifier, QWidget* parent) : kit::CollectionViewCell(identifier, parent) {
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    m_body = new BVCalendarDayRowBody;
    contentView()->addSubview(m_body);
    m_body->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    m_flag = new kit::ImageView;
    m_flag->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_flag->setClipsToBounds(true);
    m_flag->setCornerRadius(scaledToWidth(kDayCell.flagRadius));
    // Stands in until a model's own flag is set.
    m_flag->setImage(calendarPlaceholderFlag());
    m_body->addSubview(m_flag);
    m_titleLabel = dayLabel(m_body, kDayCell.titleFont, kit::FontWeight::Medium);
    m_lineView = new kit::View;
    m_lineView->setTag(100);
    // Bound instead of set once, so the divider's colour follows a change of theme.
    kit::Theme::bind(m_lineView, QStringLiteral("line"), [line = m_lineView](int theme) {
        line->setBackgroundColor(GlobalPicker::themeCalendarRowDivider().at(theme));
    });
    m_body->addSubview(m_lineView);
}

void BVCalendarDayCell::placeInCard(int row, int count) {
    kit::View* content = contentView();
    content->setClipsToBounds(true);
    const double radius = kDayCardRadius;
    // With three rows, row 0 rounds its top, row 1 nothing and row 2 its bottom; a single row is
    // both first and last and rounds all four corners.
    const bool first = row == 0, last = row == count - 1;
    // The radius is also reset to 0, since a reused cell may have been an end row before.
    content->setCornerRadius(first || last ? radius : 0);
    content->setMaskedCorners((first ? unsigned(kit::TopCorners) : 0u) | (last ? unsigned(kit::BottomCorners) : 0u));
    m_lineView->setHidden(last);
}

#include "moc_BVCalendarDayCell.cpp"
