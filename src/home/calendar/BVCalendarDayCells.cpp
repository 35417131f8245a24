/*
 * Draws the calendar's release, event and holiday rows as list cells. A shared base puts the flag,
 * title and divider on a body view; each row type then gives that body a layout function that sets
 * frames by hand. configure() keeps the entry, fills the views and marks the body for layout,
 * because the frames follow the text. A release row derives its height from its wrapped title, so
 * measuring and layout have to agree on the title's width, while the other two have fixed heights.
 */
#include "home/calendar/BVCalendarDayCells.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "home/palette/HomePalette.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/TextHelpers.h"
#include "home/calendar/BVCalendarReminders.h"
#include "home/calendar/BVCalendarStateView.h"
#include "home/calendar/BVHomeCalendarRatingView.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <cmath>

namespace {

// Lengths of the day rows, in design points (scaled where used).
struct CalendarDayRowStyle {
    double side = 14;
    double flagTop = 12;
    double flag = 14, eventFlag = 16;
    double gap = 4;
    double bell = 14;
    double starsWidth = 40;
    double starsHeight = 12;
    double titleGap = 10;
    double figuresBlock = 58;  // the figure rows under the title
    double eventHeight = 66;
    double holidayHeight = 50;
    double holidayFlag = 16, holidayTitleGap = 12;
};
const CalendarDayRowStyle kDayRow;

double dayLength(double design) { return scaledToWidth(design); }

// Takes an unscaled font size and scales it here, so callers pass design points. The label is
// added to the parent at once, which makes creation order the stacking order.
kit::Label* dayLabel(kit::View* parent, double size, kit::FontWeight weight, double alpha = 1) {
    auto* label = new kit::Label;
    label->setFont(appFont(dayLength(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    parent->addSubview(label);
    return label;
}

// A missing figure shows as dashes, so its column keeps a visible value above the caption.
QString dayFigure(const QString& text) { return text.isEmpty() ? QStringLiteral("--") : text; }

// Places a label at `x` with its natural size, centred on `centerY`.
void placeCentered(kit::View* view, double x, double centerY) {
    // The 1e4 bounds act as "no limit", so the text is measured without being wrapped or cut.
    const QSizeF size = view->sizeThatFits({1e4, 1e4});
    view->setFrame({x, centerY - size.height() / 2, size.width(), size.height()});
}

// The flag, time, bell and stars row at the top of a release or event row.
// A release row's flag is 14 wide, an event row's 16.
void placeDayHead(kit::View* content, kit::ImageView* flag, kit::Label* time, kit::Button* bell, kit::View* stars,
                  double flagDesign = kDayRow.flag) {
    const double side = dayLength(kDayRow.side), top = dayLength(kDayRow.flagTop), size = dayLength(flagDesign);
    flag->setFrame({side, top, size, size});
    // The flag's middle is the shared axis of the row's head. Unscaled, a release row has it at 12
    // + 14 / 2 = 19 and an event row at 12 + 16 / 2 = 20.
    const double centerY = top + size / 2;
    placeCentered(time, side + size + dayLength(kDayRow.gap), centerY);
    const double bellSize = dayLength(kDayRow.bell);
    // Starts from the time label's right edge, so the label has to be placed before the bell.
    bell->setFrame({time->frame().right() + dayLength(kDayRow.gap), centerY - bellSize / 2, bellSize, bellSize});
    const double starsWidth = dayLength(kDayRow.starsWidth), starsHeight = dayLength(kDayRow.starsHeight);
    stars->setFrame({content->width() - side - starsWidth, centerY - starsHeight / 2, starsWidth, starsHeight});
}

// The hairline: 12 in from the sides under a release, 14 under an event or a holiday.
void placeDayLine(kit::View* line, double width, double height, double insetDesign = 12) {
    const double pixel = 0.5;
    // The thickness and the 0.1 offset are not scaled, unlike the insets. In a row 66 high the
    // line starts at 66 - 0.1 - 0.5 = 65.4, just inside the bottom edge, where the clipped content
    // view still shows it.
    line->setFrame({dayLength(insetDesign), height - 0.1 - pixel, width - 2 * dayLength(insetDesign), pixel});
}

} // namespace

// The row's views, laid out by frames at the content's size.
class BVCalendarDayRowBody : public kit::View {
public:
    // Set by each row type's constructor after the base has built the shared views. While it is
    // empty, a layout pass leaves the frames alone.
    std::function<void(kit::View*)> layout;
    void layoutSubviews() override {
        if (layout) layout(this);
    }
};

BVCalendarDayCell::BVCalendarDayCell(const QString& identifier, QWidget* parent) : kit::CollectionViewCell(identifier, parent) {
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    m_body = new BVCalendarDayRowBody;
    contentView()->addSubview(m_body);
    // The constraints refer to the superview, so the body has to be added to the content view
    // first.
    m_body->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    m_flag = new kit::ImageView;
    m_flag->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_flag->setClipsToBounds(true);
    m_flag->setCornerRadius(dayLength(8));
    m_flag->setImage(calendarPlaceholderFlag());
    m_body->addSubview(m_flag);
    m_titleLabel = dayLabel(m_body, 14, kit::FontWeight::Medium);
    m_lineView = new kit::View;
    m_lineView->setTag(100);
    kit::Theme::bind(m_lineView, QStringLiteral("line"), [line = m_lineView](int theme) {
        line->setBackgroundColor(GlobalPicker::themeCalendarRowDivider().at(theme));
    });
    m_body->addSubview(m_lineView);
}

// Rounds the outer corners of a day's card. With a count of 3, row 0 rounds the top, row 1 nothing
// and row 2 the bottom; a single row rounds all four corners. The last row also hides its divider.
// Each call sets every one of these properties, so nothing remains from the position a reused cell
// had before.
void BVCalendarDayCell::placeInCard(int row, int count) {
    kit::View* content = contentView();
    content->setClipsToBounds(true);
    const double radius = 14;
    const bool first = row == 0, last = row == count - 1;
    content->setCornerRadius(first || last ? radius : 0);
    content->setMaskedCorners((first ? unsigned(kit::TopCorners) : 0u) | (last ? unsigned(kit::BottomCorners) : 0u));
    m_lineView->setHidden(last);
}

BVCalendarDataCell::BVCalendarDataCell(const QString& identifier, QWidget* parent) : BVCalendarDayCell(identifier, parent) {
    kit::View* content = m_body;
    m_timeLabel = dayLabel(content, 12, kit::FontWeight::Regular, 0.5);
    m_bell = makeReminderBellButton([this] {
        // The entry is read at the time of the tap, not when the button is made, so a reused cell
        // reports the row it now shows. Before the first configure() it passes no record.
        BVCalendarReminders::bellTapped(this, infoModel ? std::optional(BVReminderRecord::of(*infoModel)) : std::nullopt, BVReminderMember::other);
    });
    content->addSubview(m_bell);
    m_rating = new BVHomeCalendarRatingView(1);
    content->addSubview(m_rating);
    m_titleLabel->setNumberOfLines(0);
    m_stateView = new BVCalendarStateView;
    // Both tags start hidden, so an unconfigured row reserves no room for one beside its title.
    m_stateView->setHidden(true);
    m_unannouncedView = new BVCalendUnannouncedView;
    m_unannouncedView->setHidden(true);
    content->addSubview(m_stateView);
    content->addSubview(m_unannouncedView);
    m_previous = dayLabel(content, 14, kit::FontWeight::Regular);
    m_forecast = dayLabel(content, 14, kit::FontWeight::Regular);
    m_actual = dayLabel(content, 14, kit::FontWeight::Regular);
    const QString captions[] = {QStringLiteral("前值"), QStringLiteral("预测"), QStringLiteral("公布")};
    kit::Label* captionLabels[3];
    for (int i = 0; i < 3; ++i) {
        captionLabels[i] = dayLabel(content, 12, kit::FontWeight::Regular, 0.6);
        captionLabels[i]->setText(sys::localized(captions[i]));
    }
    // The caption pointers are captured by value, because the local array is gone once the
    // constructor returns.
    m_body->layout = [this, captionLabels](kit::View* body) {
        // The head goes first, since the title's top is taken from the flag's new frame.
        placeDayHead(body, m_flag, m_timeLabel, m_bell, m_rating);
        const double side = dayLength(kDayRow.side), width = body->width(), height = body->height();
        const double titleTop = m_flag->frame().bottom() + dayLength(kDayRow.titleGap);
        if (kit::View* tag = shownTag()) {
            const QSizeF size = tag->intrinsicContentSize();
            tag->setFrame({width - side - size.width(), titleTop, size.width(), size.height()});
        }
        // The same helper serves preferredLayoutSize(). If the two widths differed, the title
        // could wrap to more lines here than the row's height allows for.
        const double titleWidth = this->titleWidth(width);
        m_titleLabel->setFrame({side, titleTop, titleWidth, std::ceil(wrappedTextHeight(m_titleLabel->text(), m_titleLabel->font(), titleWidth))});
        // Captions and figures are stacked upwards from the bottom edge, independent of the
        // title's height; the figures block in the row's height keeps the two apart.
        const double captionsBottom = height - dayLength(10);
        kit::Label* figures[3] = {m_previous, m_forecast, m_actual};
        for (int i = 0; i < 3; ++i) {
            const QSizeF caption = captionLabels[i]->sizeThatFits({1e4, 1e4});
            const QSizeF figure = figures[i]->sizeThatFits({1e4, 1e4});
            // The first column is aligned left, the second centred and the third right. In a row
            // 300 wide with insets of 14, captions 30 wide start at 14, 135 and 256.
            const double captionX = i == 0 ? side : i == 1 ? (width - caption.width()) / 2 : width - side - caption.width();
            const double figureX = i == 0 ? side : i == 1 ? (width - figure.width()) / 2 : width - side - figure.width();
            captionLabels[i]->setFrame({captionX, captionsBottom - caption.height(), caption.width(), caption.height()});
            figures[i]->setFrame({figureX, captionsBottom - caption.height() - figure.height(), figure.width(), figure.height()});
        }
        placeDayLine(m_lineView, width, height);
    };
}

// The effect tag takes precedence, though configure() never leaves both visible. Null means that
// the title may use the full width.
kit::View* BVCalendarDataCell::shownTag() const {
    if (!m_stateView->isHidden()) return m_stateView;
    if (!m_unannouncedView->isHidden()) return m_unannouncedView;
    return nullptr;
}

// The title wraps between the leading inset and the tag (its own width, in the language shown)
// or the trailing inset.
double BVCalendarDataCell::titleWidth(double rowWidth) const {
    const double side = dayLength(kDayRow.side);
    double right = rowWidth - side;
    if (kit::View* tag = shownTag()) right -= tag->intrinsicContentSize().width() + dayLength(10);
    // Unscaled, a row of 300 with a tag of 50 leaves 300 - 14 - 50 - 10 = 226 as the right edge
    // and a title width of 212. The floor of 10 keeps the width positive when a row is very narrow
    // or a tag very wide.
    return std::max(10.0, right - side);
}

// The row sizes itself: as wide as the list between its insets, as high as the head, the wrapped
// title and the figures.
QSizeF BVCalendarDataCell::preferredLayoutSize(QSizeF estimate) {
    // Outside a collection view there is no list width to go by, so the estimate's width is used.
    const auto* list = qobject_cast<const kit::CollectionView*>(superview());
    const double width = list ? list->bounds().width() - dayLength(2 * kDayRow.side) : estimate.width();
    const double title = std::ceil(wrappedTextHeight(m_titleLabel->text(), m_titleLabel->font(), titleWidth(width)));
    // The fixed part is 12 + 14 + 10 + 58 = 94 design points; a title 40 high at scale 1 makes the
    // row 134. The title and the tag's visibility enter the result, so configure() has to run
    // before the row is measured.
    return {width, dayLength(kDayRow.flagTop + kDayRow.flag + kDayRow.titleGap + kDayRow.figuresBlock) + title};
}

void BVCalendarDataCell::configure(const BVCalendarDataModel& model, qint64 nowSeconds) {
    infoModel = model;
    m_flag->setImage(calendarFlag(model.countryCode));
    m_timeLabel->setText(timestampDateTimeText(model.datetime, QStringLiteral("HH:mm")));
    m_previous->setText(dayFigure(model.previous));
    m_forecast->setText(dayFigure(model.forecast));
    m_actual->setText(dayFigure(model.actual));
    m_titleLabel->setText(model.title);
    m_rating->setRating(int(BVCalendarReminders::wholeSeconds(model.impactLevel)));
    m_stateView->configure(model.direction, model.currencyName);
    m_stateView->setHidden(model.direction.isEmpty());
    // At most one tag shows. A direction such as "up" brings the effect tag; with no direction, an
    // empty actual figure brings the unannounced tag, and a published one such as "2.1" leaves the
    // row without either.
    m_unannouncedView->setHidden(!model.direction.isEmpty() || !model.actual.isEmpty());
    BVCalendarReminders::configureBell(m_bell, model.datetime, model.isAdd, nowSeconds);
    // New text and a changed tag move the frames even when the row keeps its size, so a layout
    // pass is requested explicitly.
    m_body->setNeedsLayout();
}

BVCalendarEventCell::BVCalendarEventCell(const QString& identifier, QWidget* parent) : BVCalendarDayCell(identifier, parent) {
    m_timeLabel = dayLabel(m_body, 12, kit::FontWeight::Medium, 0.8);
    m_bell = makeReminderBellButton([this] {
        BVCalendarReminders::bellTapped(this, infoModel ? std::optional(BVReminderRecord::of(*infoModel)) : std::nullopt, BVReminderMember::eventRow);
    });
    m_body->addSubview(m_bell);
    m_rating = new BVHomeCalendarRatingView(2);
    m_body->addSubview(m_rating);
    m_body->layout = [this](kit::View* body) {
        placeDayHead(body, m_flag, m_timeLabel, m_bell, m_rating, kDayRow.eventFlag);
        const double side = dayLength(kDayRow.side);
        const QSizeF title = m_titleLabel->sizeThatFits({body->width() - 2 * side, 1e4});
        // The title is anchored 10 above the bottom edge and grows upwards, as the row's height is
        // fixed and does not follow the text.
        m_titleLabel->setFrame({side, body->height() - dayLength(10) - title.height(), body->width() - 2 * side, title.height()});
        placeDayLine(m_lineView, body->width(), body->height(), kDayRow.side);
    };
}

double BVCalendarEventCell::rowHeight() { return dayLength(kDayRow.eventHeight); }

// Unlike a release row this fills no figures or tag, so no text set here affects the row's height.
void BVCalendarEventCell::configure(const BVCalendarDataModel& model, qint64 nowSeconds) {
    infoModel = model;
    m_flag->setImage(calendarFlag(model.countryCode));
    m_timeLabel->setText(timestampDateTimeText(model.datetime, QStringLiteral("HH:mm")));
    m_titleLabel->setText(model.title);
    m_rating->setRating(int(BVCalendarReminders::wholeSeconds(model.impactLevel)));
    BVCalendarReminders::configureBell(m_bell, model.datetime, model.isAdd, nowSeconds);
    m_body->setNeedsLayout();
}

BVCalendarHolidayCell::BVCalendarHolidayCell(const QString& identifier, QWidget* parent) : BVCalendarDayCell(identifier, parent) {
    // A long title shrinks down to half its size before it is cut.
    m_titleLabel->setNumberOfLines(1);
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.5);
    m_body->layout = [this](kit::View* body) {
        const double side = dayLength(kDayRow.side), flag = dayLength(kDayRow.holidayFlag), width = body->width(), height = body->height();
        // The flag is centred vertically: unscaled, (50 - 16) / 2 = 17 from the top. The title
        // then starts at 14 + 16 + 12 = 42.
        m_flag->setFrame({side, (height - flag) / 2, flag, flag});
        // Half the scaled side gives a full circle and replaces the radius set by the base class.
        m_flag->setCornerRadius(flag / 2);
        const double x = m_flag->frame().right() + dayLength(kDayRow.holidayTitleGap);
        // The label spans the row's whole height instead of being measured, so shrinking the font
        // does not change its frame.
        m_titleLabel->setFrame({x, 0, std::max(10.0, width - side - x), height});
        placeDayLine(m_lineView, width, height, kDayRow.side);
    };
}

double BVCalendarHolidayCell::rowHeight() { return dayLength(kDayRow.holidayHeight); }

// A holiday row has no bell or time, so it needs no current time, unlike the other two.
void BVCalendarHolidayCell::configure(const BVCalendarDataModel& model) {
    infoModel = model;
    m_flag->setImage(calendarFlag(model.countryCode));
    m_titleLabel->setText(model.title);
    m_body->setNeedsLayout();
}

#include "moc_BVCalendarDayCells.cpp"
