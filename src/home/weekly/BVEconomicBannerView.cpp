#include "home/weekly/BVEconomicBannerView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/device/BVClock.h"
#include "foundation/BVLanguageManager.h"
#include "home/palette/HomePalette.h"
#include "home/weekly/BVEconomicEventsViewModel.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the weekly calendar's banner, on a phone and on a tablet, scaled to the screen
// width where used.
struct WeeklyBannerStyle {
    double pictureHeight;
    double pictureBottom;        // the picture above the banner's bottom
    double titleFont;
    double titleSide;            // the title from the picture's sides
    double titleTop;
    double subtitleFont;
    double subtitleSide;
    double subtitleGap;          // under the title
    double weekFont;             // the week's dates
    double weekWidth;
    double weekHeight;
    double weekRadius;
    double weekBottom;           // the dates above the banner's bottom
};
constexpr WeeklyBannerStyle kWeeklyBannerPhone{.pictureHeight = 282, .pictureBottom = 8, .titleFont = 30, .titleSide = 22, .titleTop = 26,
                                               .subtitleFont = 16, .subtitleSide = 16, .subtitleGap = 2, .weekFont = 14, .weekWidth = 202,
                                               .weekHeight = 30, .weekRadius = 15, .weekBottom = 14};
constexpr WeeklyBannerStyle kWeeklyBannerTablet{.pictureHeight = 578, .pictureBottom = 16, .titleFont = 70, .titleSide = 42, .titleTop = 52,
                                                .subtitleFont = 30, .subtitleSide = 30, .subtitleGap = 2, .weekFont = 28, .weekWidth = 404,
                                                .weekHeight = 60, .weekRadius = 30, .weekBottom = 36};

} // namespace

namespace BVEconomicBanner {

bool showsChineseArtwork() { return BVLanguageManager::shared().currentLanguage() == QLatin1String("zh-Hans"); }

kit::Label* bannerLabel(double size, AppFontWeight weight, const QColor& colour) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    label->setTextColor(colour);
    label->setTextAlignment(kit::TextAlignment::Center);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.1);
    return label;
}

} // namespace BVEconomicBanner

QString currentWeekRangeText(const QDateTime& now, const QTimeZone& zone, bool tablet) {
    const auto [start, end] = BVEconomicEventsViewModel::weekRange(now, zone);
    const QString format = tablet ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yy");
    return QDateTime::fromSecsSinceEpoch(start, zone).toString(format) + QLatin1Char('-') +
           QDateTime::fromSecsSinceEpoch(end, zone).toString(format);
}

double BVEconomicBannerView::pictureTop(bool tablet, double height) {
    const WeeklyBannerStyle& st = tablet ? kWeeklyBannerTablet : kWeeklyBannerPhone;
    return std::max(0.0, height - scaledToWidth(st.pictureBottom) - scaledToWidth(st.pictureHeight));
}

BVEconomicBannerView::BVEconomicBannerView(bool tablet, const QString& identifier) : kit::CollectionReusableView(identifier) {
    const WeeklyBannerStyle st = tablet ? kWeeklyBannerTablet : kWeeklyBannerPhone;
    kit::themeBackgroundColor(this, GlobalPicker::themeWeeklyCalendarPage());
    m_showImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_bg")));
    m_showOtherImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_empty_bg")));
    for (kit::ImageView* image : {m_showImageView, m_showOtherImageView}) {
        image->setContentMode(kit::ContentMode::ScaleAspectFill);
        image->setClipsToBounds(true);
        addSubview(image);
    }
    m_showImageView->makeConstraints([st](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.bottom().equalToSuperview().offset(-scaledToWidth(st.pictureBottom));
        make.height().equalTo(scaledToWidth(st.pictureHeight));
    });
    m_showOtherImageView->makeConstraints([this](kit::ConstraintMaker& make) { make.edges().equalTo(m_showImageView); });
    m_titleLabel = BVEconomicBanner::bannerLabel(st.titleFont, semiboldItalic, GlobalPicker::weeklyCalendarTitle());
    m_titleLabel->setText(sys::localized(QStringLiteral("财经周历")));
    m_subTitle = BVEconomicBanner::bannerLabel(st.subtitleFont, italic, GlobalPicker::textOnAccent());
    m_subTitle->setNumberOfLines(2);
    m_subTitle->setText(sys::localized(QStringLiteral("本周重点关注事项")));
    m_showOtherImageView->addSubview(m_titleLabel);
    m_showOtherImageView->addSubview(m_subTitle);
    m_titleLabel->makeConstraints([st](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.titleSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.titleSide));
        make.top().equalToSuperview().offset(scaledToWidth(st.titleTop));
    });
    m_subTitle->makeConstraints([this, st](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(st.subtitleSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.subtitleSide));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(st.subtitleGap));
    });
    m_timeLabel = BVEconomicBanner::bannerLabel(st.weekFont, semiboldItalic, GlobalPicker::themeBlueColor());
    kit::themeBackgroundColor(m_timeLabel, GlobalPicker::themeBackgroundElevated());
    m_timeLabel->setCornerRadius(scaledToWidth(st.weekRadius));
    m_timeLabel->setClipsToBounds(true);
    addSubview(m_timeLabel);
    m_timeLabel->makeConstraints([st](kit::ConstraintMaker& make) {
        make.width().equalTo(scaledToWidth(st.weekWidth));
        make.height().equalTo(scaledToWidth(st.weekHeight));
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-scaledToWidth(st.weekBottom));
    });
    const bool chinese = BVEconomicBanner::showsChineseArtwork();
    m_showImageView->setHidden(!chinese);
    m_showOtherImageView->setHidden(chinese);
    m_timeLabel->setText(currentWeekRangeText(BVCalendarManager::shared().clock().now(), QTimeZone::systemTimeZone(), tablet));
}

#include "moc_BVEconomicBannerView.cpp"
