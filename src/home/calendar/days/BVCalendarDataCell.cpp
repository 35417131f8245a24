/*
 * Builds, fills and measures a release row that is laid out by frames. The constructor makes the
 * views once and leaves a layout closure on m_body, configure copies a model into the views and
 * asks for a new layout, and preferredLayoutSize works out the height that the closure will need.
 * Layout and measuring share titleWidth and shownTag so that the title wraps alike in both; a
 * change to the vertical lengths has to be made in both places.
 */
#include "home/calendar/days/BVCalendarDataCell.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/TextHelpers.h"
#include "home/calendar/days/BVCalendarDayCellParts.h"
#include "home/calendar/reminders/BVCalendarReminders.h"
#include "home/calendar/days/BVCalendarStateView.h"
#include "kit/image/Image.h"
#include "home/calendar/days/BVHomeCalendarRatingView.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "sys/Localization.h"

#include <cmath>

using namespace BVCalendarDayCellParts;

namespace {

// Design lengths of a release row, scaled where used.
struct DataRowStyle {
    double timeFont = Design::captionFont;
    double titleGap = 10;        // between the head and the title
    double tagGap = 10;          // between the title and its tag
    double figureFont = Design::bodyFont;
    double captionFont = Design::captionFont;
    double captionsBottom = 10;  // the captions above the row's bottom
    // Covers everything from the title's bottom to the row's bottom, captionsBottom included. It
    // counts only towards the row's height, as the figures are placed up from the bottom.
    double figuresBlock = 58;    // the figure rows under the title
    double lineInset = 12;       // the hairline from the row's sides
};
constexpr DataRowStyle kDataRow{};

// Unscaled: the title's least width.
constexpr double kDataTitleMinimumWidth = 10;

// Only an empty text becomes "--"; a figure of "0" is shown as it is.
QString dayFigure(const QString& text) { return text.isEmpty() ? QStringLiteral("--") : text; }

} // namespace

BVCalendarDataCell::BVCalendarDataCell(const QString& identifier, QWidget* parent) : BVCalendarDayCell(identifier, parent) {
    kit::View* content = m_body;
    m_timeLabel = dayLabel(content, kDataRow.timeFont, kit::FontWeight::Regular, 0.5);
    // The handler reads infoModel at the tap, so a reused cell reports the row it shows now;
    // before the first configure it passes no record.
    m_bell = makeReminderBellButton([this] {
        BVCalendarReminders::bellTapped(this, infoModel ? std::optional(BVReminderRecord::of(*infoModel)) : std::nullopt, BVReminderMember::other);
    });
    content->addSubview(m_bell);
    m_rating = new BVHomeCalendarRatingView(1);
    content->addSubview(m_rating);
    m_titleLabel->setNumberOfLines(0);
    m_stateView = new BVCalendarStateView;
    // Both tags start hidden, so shownTag gives null until configure picks one.
    m_stateView->setHidden(true);
    m_unannouncedView = new BVCalendUnannouncedView;
    m_unannouncedView->setHidden(true);
    content->addSubview(m_stateView);
    content->addSubview(m_unannouncedView);
    m_previous = dayLabel(content, kDataRow.figureFont, kit::FontWeight::Regular);
    m_forecast = dayLabel(content, kDataRow.figureFont, kit::FontWeight::Regular);
    m_actual = dayLabel(content, kDataRow.figureFont, kit::FontWeight::Regular);
    const QString captions[] = {QStringLiteral("前值"), QStringLiteral("预测"), QStringLiteral("公布")};
    // The caption texts do not change with the model, so the labels are kept only by the layout
    // closure, which copies the three pointers.
    kit::Label* captionLabels[3];
    for (int i = 0; i < 3; ++i) {
        captionLabels[i] = dayLabel(content, kDataRow.captionFont, kit::FontWeight::Regular, 0.6);
        captionLabels[i]->setText(sys::localized(captions[i]));
    }
    m_body->layout = [this, captionLabels](kit::View* body) {
        // Has to come first: it sets the flag's frame, from whose bottom the title's top is taken.
        // In design units that is 12 + 14 + 10 = 36 from the row's top.
        placeDayHead(body, m_flag, m_timeLabel, m_bell, m_rating);
        const double side = scaledToWidth(kDayHead.side), width = body->width(), height = body->height();
        const double titleTop = m_flag->frame().bottom() + scaledToWidth(kDataRow.titleGap);
        if (kit::View* tag = shownTag()) {
            const QSizeF size = tag->intrinsicContentSize();
            tag->setFrame({width - side - size.width(), titleTop, size.width(), size.height()});
        }
        const double titleWidth = this->titleWidth(width);
        m_titleLabel->setFrame({side, titleTop, titleWidth, std::ceil(wrappedTextHeight(m_titleLabel->text(), m_titleLabel->font(), titleWidth))});
        // Captions and figures are stacked upwards from the bottom edge, so the title's height
        // does not enter here.
        const double captionsBottom = height - scaledToWidth(kDataRow.captionsBottom);
        kit::Label* figures[3] = {m_previous, m_forecast, m_actual};
        for (int i = 0; i < 3; ++i) {
            const QSizeF caption = captionLabels[i]->sizeThatFits({1e4, 1e4});
            const QSizeF figure = figures[i]->sizeThatFits({1e4, 1e4});
            // Leading, centred and trailing columns, with caption and figure aligned separately by
            // their own widths. In a row 300 wide, a middle caption of 20 starts at 140 and a
            // middle figure of 50 at 125.
            const double captionX = i == 0 ? side : i == 1 ? (width - caption.width()) / 2 : width - side - caption.width();
            const double figureX = i == 0 ? side : i == 1 ? (width - figure.width()) / 2 : width - side - figure.width();
            captionLabels[i]->setFrame({captionX, captionsBottom - caption.height(), caption.width(), caption.height()});
            figures[i]->setFrame({figureX, captionsBottom - caption.height() - figure.height(), figure.width(), figure.height()});
        }
        placeDayLine(m_lineView, width, height, kDataRow.lineInset);
    };
}

// configure never shows both tags, so the order of the checks only matters if that rule changes.
kit::View* BVCalendarDataCell::shownTag() const {
    if (!m_stateView->isHidden()) return m_stateView;
    if (!m_unannouncedView->isHidden()) return m_unannouncedView;
    return nullptr;
}

// The title wraps between the leading inset and the tag (its own width, in the language shown)
// or the trailing inset.
double BVCalendarDataCell::titleWidth(double rowWidth) const {
    const double side = scaledToWidth(kDayHead.side);
    double right = rowWidth - side;
    if (kit::View* tag = shownTag()) right -= tag->intrinsicContentSize().width() + scaledToWidth(kDataRow.tagGap);
    // At scale 1, a row 320 wide with a tag of 60 leaves 320 - 14 - 70 - 14 = 222 for the title,
    // and 292 without a tag. The minimum keeps a very narrow row from giving a zero or negative
    // width.
    return std::max(kDataTitleMinimumWidth, right - side);
}

// The row sizes itself: as wide as the list between its insets, as high as the head, the wrapped
// title and the figures.
QSizeF BVCalendarDataCell::preferredLayoutSize(QSizeF estimate) {
    // Needs configure to have run, since the title text and the shown tag decide the height.
    // Outside a collection view the estimate's width is used. At scale 1 the fixed part is 12 + 14
    // + 10 + 58 = 94, so a title 40 high makes a row of 134.
    const auto* list = qobject_cast<const kit::CollectionView*>(superview());
    const double width = list ? list->bounds().width() - scaledToWidth(2 * kDayHead.side) : estimate.width();
    const double title = std::ceil(wrappedTextHeight(m_titleLabel->text(), m_titleLabel->font(), titleWidth(width)));
    return {width, scaledToWidth(kDayHead.flagTop + kDayHead.flag + kDataRow.titleGap + kDataRow.figuresBlock) + title};
}

void BVCalendarDataCell::configure(const BVCalendarDataModel& model, qint64 nowSeconds) {
    // Kept for the bell's handler, which builds its reminder record from it.
    infoModel = model;
    m_flag->setImage(calendarFlag(model.countryCode));
    m_timeLabel->setText(timestampDateTimeText(model.datetime, QStringLiteral("HH:mm")));
    m_previous->setText(dayFigure(model.previous));
    m_forecast->setText(dayFigure(model.forecast));
    m_actual->setText(dayFigure(model.actual));
    m_titleLabel->setText(model.title);
    m_rating->setRating(int(BVCalendarReminders::wholeSeconds(model.impactLevel)));
    m_stateView->configure(model.direction, model.currencyName);
    // A direction shows the state tag. Without one, the pill appears only while the published
    // figure is empty too; a figure without a direction gets no tag.
    m_stateView->setHidden(model.direction.isEmpty());
    m_unannouncedView->setHidden(!model.direction.isEmpty() || !model.actual.isEmpty());
    BVCalendarReminders::configureBell(m_bell, model.datetime, model.isAdd, nowSeconds);
    // Frames are computed only in the layout closure, so a reused cell would keep those of its
    // former texts and tag without this.
    m_body->setNeedsLayout();
}

#include "moc_BVCalendarDataCell.cpp"
