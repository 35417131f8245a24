/*
 * Builds and fills the rows of a weekly day card from one table of design lengths per row kind and
 * device. The constructor creates the views and their constraints once; after that configure only
 * writes a record into them, so one cell can serve many records. Views that a kind lacks stay
 * null, and both the layout and configure branch on that. The stored record is shared state: the
 * bell's tap handler reads it when tapped, and refresh compares against it to skip needless work.
 * The card passes in the last-row flag and the current time.
 */
#include "home/weekly/BVEconomicEventRowCell.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "home/palette/HomePalette.h"
#include "foundation/formatting/DateText.h"
#include "home/calendar/reminders/BVCalendarReminders.h"
#include "home/calendar/days/BVCalendarStateView.h"
#include "home/calendar/days/BVHomeCalendarRatingView.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QDateTime>
#include <QLocale>

namespace {

// The design lengths of one kind of row on one kind of device (scaled where used).
struct EconomicRowStyle {
    // Heading (header and footer rows).
    double dateLeft, dateTop, dateFont, weekGap, weekFont, targetGap, targetFont, coverHeight;
    // Record.
    double flag, flagLeading, timeFont, timeGap, bell, starsWidth, starsHeight, starsTrailing;
    // At least one of titleBottom and flagTop must be above 0. With both at 0 the flag would hang
    // on the title and the title on the flag, and nothing would fix either of them vertically in
    // the row.
    double titleFont, titleSide;
    // The flag `flagTop` below the heading (or the row's top), or with flagTop 0 its bottom
    // `flagGap` above the title; the title's bottom `titleBottom` above the row's bottom, or with
    // titleBottom 0 its top `flagGap` below the flag.
    double titleBottom, flagGap, flagTop;
    double lineLeading, lineTrailing;
    // Used as it stands by configure, unlike the lengths around it, which go through
    // scaledToWidth.
    double corner; // unscaled
    bool abbreviatedWeekday;
};

// The values follow the field order of the struct, so a new field must be inserted at the same
// place in all six tables. In this one titleBottom is 16, flagGap 10 and flagTop 0: the title ends
// 16 above the row's bottom and the flag ends 10 above the title.
constexpr EconomicRowStyle kPhoneHeader{14, 16, 16, 4, 15, 4, 16, 6, 16, 14, 12, 3, 13, 40, 12, 14, 14, 14, 16, 10, 0, 14, 12, 20, false};
constexpr EconomicRowStyle kPhoneFooter{14, 30, 16, 4, 15, 4, 16, 6, 16, 14, 12, 3, 13, 40, 12, 14, 14, 14, 12, 10, 0, 14, 12, 20, false};
// The eight leading zeros are the heading lengths, which setupUI does not read for item rows. Here
// flagTop 10 and titleBottom 22 are both set, so the flag is tied to the row's top and the title
// to its bottom, and flagGap is unused.
constexpr EconomicRowStyle kPhoneItem{0, 0, 0, 0, 0, 0, 0, 0, 16, 14, 12, 3, 13, 40, 12, 14, 14, 14, 22, 0, 10, 14, 12, 20, false};
constexpr EconomicRowStyle kTabletHeader{24, 26, 31, 10, 24, 10, 24, 12, 24, 22, 19, 6, 20, 68, 20, 24, 25, 22, 22, 16, 0, 14, 12, 30, true};
// With titleBottom 0 this row is laid out downwards: the flag 26 below the date, the title 10
// below the flag.
constexpr EconomicRowStyle kTabletFooter{26, 48, 31, 10, 24, 8, 24, 12, 24, 26, 19, 6, 20, 68, 20, 24, 25, 28, 0, 10, 26, 26, 22, 30, false};
constexpr EconomicRowStyle kTabletItem{0, 0, 0, 0, 0, 0, 0, 0, 24, 22, 24, 6, 20, 68, 20, 24, 25, 22, 0, 16, 18, 22, 20, 30, false};

// Returns a reference to a namespace constant, which outlives the layout closures that capture it.
// Any kind other than header and footer gets the item style.
const EconomicRowStyle& styleOf(BVEconomicEventRowCell::Kind kind, bool tablet) {
    using Kind = BVEconomicEventRowCell::Kind;
    if (tablet) return kind == Kind::header ? kTabletHeader : kind == Kind::footer ? kTabletFooter : kTabletItem;
    return kind == Kind::header ? kPhoneHeader : kind == Kind::footer ? kPhoneFooter : kPhoneItem;
}

// The heading's labels: the display face, bold, in the theme's text colour.
kit::Label* makeDisplayFontLabel(kit::View* parent, double size) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), kit::FontWeight::Bold));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    parent->addSubview(label);
    return label;
}

// The alpha sets the time (0.8) back against the title (1) while both keep the same theme colour.
kit::Label* makeRecordLabel(kit::View* parent, double size, double alpha) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), kit::FontWeight::Medium));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    parent->addSubview(label);
    return label;
}

// The Chinese text is the lookup key for the translation. The dot stays outside the key, so it
// parts weekday and caption in every language.
QString captionText(bool events) {
    return QStringLiteral("·") + sys::localized(events ? QStringLiteral("重要事件") : QStringLiteral("经济数据"));
}

} // namespace

BVEconomicEventRowCell::BVEconomicEventRowCell(Kind kind, bool tablet, const QString& identifier)
    : kit::TableViewCell(identifier), m_kind(kind), m_tablet(tablet) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    if (kind == Kind::header) {
        setBackgroundColor(Qt::transparent);
        contentView()->setBackgroundColor(Qt::transparent);
    } else {
        // The colour goes on the cell itself, with a clear content view over it, because
        // cardLayerView rounds the cell for these kinds. A header row stays clear so that its
        // picture forms the card's surface.
        kit::themeBackgroundColor(this, GlobalPicker::themeWeeklyCalendarCard());
        contentView()->setBackgroundColor(Qt::transparent);
    }
    setupUI();
}

// Runs once per cell, from the constructor. Views are created and added before the constraints
// that refer to them; the flag and the title in particular may each be placed by the other, so
// both must exist first.
void BVEconomicEventRowCell::setupUI() {
    const EconomicRowStyle& style = styleOf(m_kind, m_tablet);
    kit::View* content = contentView();
    // Added before the other subviews, so the picture lies behind them.
    if (m_kind == Kind::header) {
        m_bgImageView = new kit::ImageView;
        m_bgImageView->setContentMode(kit::ContentMode::ScaleToFill);
        kit::themeImage(m_bgImageView, kit::ImagePicker{QStringLiteral("calendar_bg_lt"), QStringLiteral("calendar_bg")});
        content->addSubview(m_bgImageView);
        m_bgImageView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    }
    // Item rows skip this block, and their null m_dateLabel later tells the flag's constraint to
    // measure from the row's top.
    if (m_kind != Kind::item) {
        m_dateLabel = makeDisplayFontLabel(content, style.dateFont);
        m_weekLabel = makeDisplayFontLabel(content, style.weekFont);
        m_targetLabel = makeDisplayFontLabel(content, style.targetFont);
        // Final for a footer. For a header it is only a starting text, which configure replaces
        // according to the record's type.
        m_targetLabel->setText(captionText(m_kind == Kind::footer));
        m_coverView = new kit::GradientView;
        m_coverView->setUserInteractionEnabled(false);
        // The far end is the same blue at alpha 0, so only the opacity changes along the bar, not
        // the hue.
        QColor clear = GlobalPicker::themeBlueColor();
        clear.setAlphaF(0);
        m_coverView->setColors({GlobalPicker::themeBlueColor(), clear});
        m_coverView->setLocations({0, 1});
        // The gradient line runs level from the middle to the right edge, which puts the fade in
        // the right half of the bar.
        m_coverView->setStartPoint({0.5, 0.5});
        m_coverView->setEndPoint({1.0, 0.5});
        content->addSubview(m_coverView);
        // The heading keeps its order in right-to-left languages: placed by left and right.
        m_dateLabel->makeConstraints([&style](kit::ConstraintMaker& make) {
            make.left().equalToSuperview().offset(scaledToWidth(style.dateLeft));
            make.top().equalToSuperview().offset(scaledToWidth(style.dateTop));
        });
        m_weekLabel->makeConstraints([this, &style](kit::ConstraintMaker& make) {
            make.left().equalTo(m_dateLabel->anchors().right()).offset(scaledToWidth(style.weekGap));
            make.centerY().equalTo(m_dateLabel->anchors().centerY());
        });
        m_targetLabel->makeConstraints([this, &style](kit::ConstraintMaker& make) {
            make.left().equalTo(m_weekLabel->anchors().right()).offset(scaledToWidth(style.targetGap));
            make.centerY().equalTo(m_dateLabel->anchors().centerY());
        });
        m_coverView->makeConstraints([this, &style](kit::ConstraintMaker& make) {
            make.left().right().equalTo(m_targetLabel);
            make.height().equalTo(scaledToWidth(style.coverHeight));
            // The offset equals the bar's height, so the bar's top edge meets the caption's bottom
            // edge: on a phone it is 6 high and ends 6 below the caption.
            make.bottom().equalTo(m_targetLabel->anchors().bottom()).offset(scaledToWidth(style.coverHeight));
        });
        // The bar lies behind the caption (the footer sends it behind everything).
        if (m_kind == Kind::footer) content->insertSubview(m_coverView, 0);
        else content->insertSubviewBelow(m_coverView, m_targetLabel);
    }
    m_countryImageView = new kit::ImageView;
    m_countryImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_countryImageView->setImage(calendarPlaceholderFlag());
    m_countryImageView->setClipsToBounds(true);
    // Half the side makes the square flag a circle, for example radius 8 for a side of 16 before
    // scaling. Clipping is needed as well, since aspect fill lets a wide image run past the view.
    m_countryImageView->setCornerRadius(scaledToWidth(style.flag) / 2);
    content->addSubview(m_countryImageView);
    m_titleLabel = makeRecordLabel(content, style.titleFont, 1);
    // Row heights come from the row's kind and position, not from its text, so a long title must
    // not wrap.
    m_titleLabel->setNumberOfLines(1);
    m_timeLabel = makeRecordLabel(content, style.timeFont, 0.8);
    // The record is read at the tap, not when the button is made, so a reused cell acts on the
    // record it shows now. Before the first configure there is none, and nullopt is passed.
    m_msgButton = makeReminderBellButton([this] {
        BVCalendarReminders::bellTapped(this, infoModel ? std::optional(BVReminderRecord::of(*infoModel)) : std::nullopt, BVReminderMember::other);
    });
    content->addSubview(m_msgButton);
    m_ratingView = new BVHomeCalendarRatingView(2);
    content->addSubview(m_ratingView);
    m_lineView = new kit::View;
    // The callback receives the theme's index and picks the divider colour for it from the
    // palette.
    kit::Theme::bind(m_lineView, QStringLiteral("line"), [line = m_lineView](int theme) {
        line->setBackgroundColor(GlobalPicker::themeCalendarRowDivider().at(theme));
    });
    content->addSubview(m_lineView);

    // The record mirrors: placed by leading and trailing.
    const double flag = scaledToWidth(style.flag);
    m_countryImageView->makeConstraints([this, &style, flag](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(style.flagLeading));
        // There are three cases: with flagTop 0 the flag sits above the title (phone header), with
        // a heading it hangs below the date (tablet footer), and otherwise it is measured from the
        // row's top (phone item, 10 down).
        if (style.flagTop <= 0) make.bottom().equalTo(m_titleLabel->anchors().top()).offset(-scaledToWidth(style.flagGap));
        else if (m_dateLabel) make.top().equalTo(m_dateLabel->anchors().bottom()).offset(scaledToWidth(style.flagTop));
        else make.top().equalToSuperview().offset(scaledToWidth(style.flagTop));
        make.width().height().equalTo(flag);
    });
    m_titleLabel->makeConstraints([this, &style](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(style.titleSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(style.titleSide));
        // Tied to the bottom, the title moves down with the extra margin of a last row: a phone
        // item grows from 72 to 78, so its title drops by 6 while the flag stays. Tied to the
        // flag, as in a tablet item, it stays 18 + 24 + 16 = 58 from the top and the margin falls
        // below it.
        if (style.titleBottom > 0) make.bottom().equalToSuperview().offset(-scaledToWidth(style.titleBottom));
        else make.top().equalTo(m_countryImageView->anchors().bottom()).offset(scaledToWidth(style.flagGap));
    });
    m_timeLabel->makeConstraints([this, &style](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_countryImageView->anchors().trailing()).offset(scaledToWidth(style.timeGap));
        make.centerY().equalTo(m_countryImageView->anchors().centerY());
    });
    // Chained to the time label's trailing edge, so the bell shifts with the width of the time
    // text.
    m_msgButton->makeConstraints([this, &style](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_timeLabel->anchors().trailing()).offset(scaledToWidth(style.timeGap));
        make.centerY().equalTo(m_timeLabel->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(style.bell));
    });
    m_ratingView->makeConstraints([this, &style](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(style.starsTrailing));
        make.centerY().equalTo(m_countryImageView->anchors().centerY());
        make.width().equalTo(scaledToWidth(style.starsWidth));
        make.height().equalTo(scaledToWidth(style.starsHeight));
    });
    m_lineView->makeConstraints([&style](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(style.lineLeading));
        make.trailing().equalToSuperview().offset(-scaledToWidth(style.lineTrailing));
        make.bottom().equalToSuperview();
        make.height().equalTo(hairlineWidth());
    });
}

// The cast is needed because a const method hands out the cell itself as a view that configure
// then changes.
kit::View* BVEconomicEventRowCell::cardLayerView() const {
    return m_bgImageView ? static_cast<kit::View*>(m_bgImageView) : const_cast<BVEconomicEventRowCell*>(this);
}

// The date is taken in the device's local time zone, so a timestamp near midnight can fall on a
// different weekday than in UTC. A text that counts as 0 gives 1 January 1970, a Thursday in UTC.
QString BVEconomicEventRowCell::weekdayText(const QString& seconds, bool abbreviated) {
    const QDateTime at = QDateTime::fromSecsSinceEpoch(BVCalendarReminders::wholeSeconds(seconds));
    const QLocale locale(BVLanguageManager::shared().currentLanguage());
    return locale.toString(at.date(), abbreviated ? QStringLiteral("ddd") : QStringLiteral("dddd"));
}

// Everything that depends on the record or on its place is written on each call, since a reused
// cell still carries the previous row's state.
void BVEconomicEventRowCell::configure(const BVCalendarDataModel& model, bool isLast, qint64 nowSeconds) {
    const EconomicRowStyle& style = styleOf(m_kind, m_tablet);
    infoModel = model;
    // The date and weekday labels are created together, so one test covers both.
    if (m_dateLabel) {
        m_dateLabel->setText(timestampDateTimeText(model.datetime, QStringLiteral("dd/MM")));
        m_weekLabel->setText(weekdayText(model.datetime, style.abbreviatedWeekday));
    }
    // The first row names the part its record opens; the events' heading never changes.
    if (m_kind == Kind::header) m_targetLabel->setText(captionText(model.type != QLatin1String("data")));
    m_countryImageView->setImage(calendarFlag(model.countryCode));
    m_titleLabel->setText(model.title);
    m_timeLabel->setText(timestampDateTimeText(model.datetime, QStringLiteral("HH:mm")));
    // The impact level is text too, and the parser for time texts also turns it into a number, so
    // "3" gives 3.
    m_ratingView->setRating(int(BVCalendarReminders::wholeSeconds(model.impactLevel)));
    BVCalendarReminders::configureBell(m_msgButton, model.datetime, model.isAdd, nowSeconds);
    kit::View* card = cardLayerView();
    // Both outcomes are written out: a cell that was last for one day may be a middle row for the
    // next, and must get its separator and square corners back. A header row can be last as well,
    // when the day has a single record; then the picture is rounded.
    m_lineView->setHidden(isLast);
    card->setCornerRadius(isLast ? style.corner : 0);
    card->setMaskedCorners(isLast ? unsigned(kit::BottomCorners) : 0u);
    card->setClipsToBounds(isLast);
}

// The last-row flag is not part of the comparison, so a caller must use configure when a row's
// place may have changed; the card's update does so whenever a count differs.
void BVEconomicEventRowCell::refresh(const BVCalendarDataModel& model, bool isLast, qint64 nowSeconds) {
    // An equal record is not enough, because time passes: a record at 1000 shown at 990 has its
    // bell, but at 1010 the bell should be hidden while the record is still the same. A cell
    // without a record goes on to configure, and the test on infoModel must come before it is
    // dereferenced.
    if (infoModel && *infoModel == model && m_msgButton->isHidden() == BVCalendarReminders::isBellHidden(model.datetime, nowSeconds)) return;
    configure(model, isLast, nowSeconds);
}

#include "moc_BVEconomicEventRowCell.cpp"
