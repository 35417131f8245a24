/*
 * Builds the card of a hot release once and refills it for each record shown. The constructor
 * chains the views by constraints: the time follows the flag, the bell follows the time, and each
 * figure follows its caption. configure stores the record and then writes every part that depends
 * on it, so a reused card keeps nothing of the last one. The stored record is also what a tap on
 * the bell works with.
 */
#include "home/calendar/featured/BVCalendarFeaturedCell.h"

#include "base/chart/LineChartView.h"
#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/DateText.h"
#include "home/calendar/featured/BVCalendarFeaturedParts.h"
#include "home/calendar/reminders/BVCalendarReminders.h"
#include "home/calendar/days/BVCalendarStateView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <vector>

using namespace BVCalendarFeaturedParts;

namespace {

// Design lengths of a hot release's card, scaled where used.
struct HotCardStyle {
    double flagTop = 12;
    double flag = 14;
    double flagRadius = 8;
    double gap = 4;              // between the flag, the time and the bell
    double timeFont = Design::captionFont;
    double bell = 14;
    double titleFont = Design::bodyFont;
    double titleTop = 10;        // under the flag
    // The trend is laid over the same area without a constraint to the title, so this room has to
    // stay larger than the trend's width of 60 plus its side inset when either is changed.
    double titleTrailing = 70;   // the title short of the card's trailing edge, clear of the trend
    double captionFont = Design::captionFont;
    double captionBottom = 10;   // the captions above the card's bottom
    double captionSide = 28;     // the outer captions from the card's sides
    double figureFont = Design::subtitleFont;
    double trendWidth = 60;
    double trendHeight = 50;
};
constexpr HotCardStyle kHotCard{};

} // namespace

BVCalendarFeaturedCell::BVCalendarFeaturedCell(const QString& identifier, QWidget* parent) : kit::CollectionViewCell(identifier, parent) {
    kit::View* content = contentView();
    kit::themeBackgroundColor(content, GlobalPicker::themeBackgroundElevated());
    const double side = scaledToWidth(kFeaturedSide);
    m_flag = new kit::ImageView;
    m_flag->setClipsToBounds(true);
    m_flag->setCornerRadius(scaledToWidth(kHotCard.flagRadius));
    content->addSubview(m_flag);
    m_flag->makeConstraints([side](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.top().equalToSuperview().offset(scaledToWidth(kHotCard.flagTop));
        make.width().height().equalTo(scaledToWidth(kHotCard.flag));
    });
    m_time = featuredLabel(content, kHotCard.timeFont, kit::FontWeight::Regular, 0.5);
    // Only the leading edge and the centre are fixed, so the width comes from the text and the
    // bell after it moves along with a longer or shorter time.
    m_time->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_flag->anchors().trailing()).offset(scaledToWidth(kHotCard.gap));
        make.centerY().equalTo(m_flag->anchors().centerY());
    });
    m_bell = makeReminderBellButton([this] {
        // The record is looked up at the tap, not when the button is made, so the bell acts on the
        // release the card shows now. Before the first configure there is no record and the
        // handler gets an empty optional.
        BVCalendarReminders::bellTapped(this, infoModel ? std::optional(BVReminderRecord::of(*infoModel)) : std::nullopt, BVReminderMember::other);
    });
    content->addSubview(m_bell);
    m_bell->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_time->anchors().trailing()).offset(scaledToWidth(kHotCard.gap));
        make.centerY().equalTo(m_time->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(kHotCard.bell));
    });
    m_title = featuredLabel(content, kHotCard.titleFont);
    m_title->makeConstraints([this, side](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        // In design units the title starts at 36: the flag's top of 12, its height of 14 and this
        // gap of 10.
        make.top().equalTo(m_flag->anchors().bottom()).offset(scaledToWidth(kHotCard.titleTop));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kHotCard.titleTrailing));
    });
    // Previous at the leading side, forecast in the middle, actual at the trailing side, each value
    // standing on its caption.
    const QString captions[] = {QStringLiteral("前值"), QStringLiteral("预测"), QStringLiteral("公布")};
    // The index stands for the same column throughout: 0 leading, 1 middle, 2 trailing. The
    // captions, the anchors chosen below and the order in which configure fills m_figures all have
    // to agree on it.
    for (int i = 0; i < 3; ++i) {
        kit::Label* caption = featuredLabel(content, kHotCard.captionFont, kit::FontWeight::Regular, 0.6);
        caption->setText(sys::localized(captions[i]));
        m_figures[i] = featuredLabel(content, kHotCard.figureFont, kit::FontWeight::Semibold);
        caption->makeConstraints([i](kit::ConstraintMaker& make) {
            make.bottom().equalToSuperview().offset(-scaledToWidth(kHotCard.captionBottom));
            if (i == 0) make.leading().equalToSuperview().offset(scaledToWidth(kHotCard.captionSide));
            else if (i == 1) make.centerX().equalToSuperview();
            else make.trailing().equalToSuperview().offset(-scaledToWidth(kHotCard.captionSide));
        });
        // Each figure is aligned to the caption's own edge or centre rather than to the card, so
        // moving a caption takes its figure along. A figure wider than its caption grows away from
        // the card's side in the outer columns and to both sides in the middle.
        m_figures[i]->makeConstraints([caption, i](kit::ConstraintMaker& make) {
            make.bottom().equalTo(caption->anchors().top());
            if (i == 0) make.leading().equalTo(caption->anchors().leading());
            else if (i == 1) make.centerX().equalTo(caption->anchors().centerX());
            else make.trailing().equalTo(caption->anchors().trailing());
        });
    }
    m_trend = new LineChartView;
    content->addSubview(m_trend);
    m_trend->makeConstraints([this, side](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-side);
        // Level with the flag, the trend spans 12 to 62 in design units and so runs beside both
        // the time row and the title.
        make.top().equalTo(m_flag->anchors().top());
        make.width().equalTo(scaledToWidth(kHotCard.trendWidth));
        make.height().equalTo(scaledToWidth(kHotCard.trendHeight));
    });
    m_line = featuredSeparator(content);
}

// The caller passes the current time, and the bell is set from it only here; a card that stays on
// screen needs another configure for its bell to follow the clock.
void BVCalendarFeaturedCell::configure(const BVCalendarFeaturedHotModel& model, qint64 nowSeconds) {
    // Kept whole for the bell's tap handler, which turns it into a reminder record.
    infoModel = model;
    m_flag->setImage(calendarFlag(model.countryCode));
    m_time->setText(timestampDateTimeText(model.datetime, QStringLiteral("dd/MM HH:mm")));
    m_title->setText(model.title);
    m_figures[0]->setText(featuredFigure(model.previous));
    m_figures[1]->setText(featuredFigure(model.forecast));
    m_figures[2]->setText(featuredFigure(model.actual));
    // Fewer than three values draw no line (a reused card shows none of its last record's). The
    // line rises when its last value is above the one before.
    const qsizetype count = model.actualTrend.size();
    // This check also guards the index count - 2 and the call to back() below, which need at least
    // two and one values.
    const bool drawn = count >= 3;
    m_trend->setHidden(!drawn);
    if (drawn) {
        const std::vector<double> values(model.actualTrend.begin(), model.actualTrend.end());
        // For 1.2, 1.5, 1.4 the comparison is 1.5 < 1.4, so the line counts as falling although it
        // ends above its start. Two equal last values also count as not rising.
        m_trend->setData(values, values[size_t(count - 2)] < values.back());
    } else {
        // Hiding alone would leave the last record's points in the chart, so they are cleared as
        // well.
        m_trend->setData({}, true);
    }
    BVCalendarReminders::configureBell(m_bell, model.datetime, model.isAdd, nowSeconds);
}

#include "moc_BVCalendarFeaturedCell.cpp"
