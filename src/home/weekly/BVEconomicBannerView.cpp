#include "home/weekly/BVEconomicBannerView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/device/BVClock.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/GlobalPicker.h"
#include "home/palette/HomePalette.h"
#include "home/weekly/BVEconomicEventsViewModel.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"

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

BVEconomicBannerView::BVEconomicBannerView(bool tablet, const QString& identifier) : kit::CollectionReusableView(identifier) {
    kit::themeBackgroundColor(this, GlobalPicker::themeWeeklyCalendarPage());
    m_showImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_bg")));
    m_showOtherImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_empty_bg")));
    for (kit::ImageView* image : {m_showImageView, m_showOtherImageView}) {
        image->setContentMode(kit::ContentMode::ScaleAspectFill);
        image->setClipsToBounds(true);
        addSubview(image);
    }
    m_showImageView->makeConstraints([tablet](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.bottom().equalToSuperview().offset(-scaledToWidth(tablet ? 16 : 8));
        make.height().equalTo(scaledToWidth(tablet ? 578 : 282));
    });
    m_showOtherImageView->makeConstraints([this](kit::ConstraintMaker& make) { make.edges().equalTo(m_showImageView); });
    m_titleLabel = BVEconomicBanner::bannerLabel(tablet ? 70 : 30, semiboldItalic, GlobalPicker::weeklyCalendarTitle());
    m_titleLabel->setText(sys::localized(QStringLiteral("财经周历")));
    m_subTitle = BVEconomicBanner::bannerLabel(tablet ? 30 : 16, italic, GlobalPicker::textOnAccent());
    m_subTitle->setNumberOfLines(2);
    m_subTitle->setText(sys::localized(QStringLiteral("本周重点关注事项")));
    m_showOtherImageView->addSubview(m_titleLabel);
    m_showOtherImageView->addSubview(m_subTitle);
    m_titleLabel->makeConstraints([tablet](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(tablet ? 42 : 22));
        make.trailing().equalToSuperview().offset(-scaledToWidth(tablet ? 42 : 22));
        make.top().equalToSuperview().offset(scaledToWidth(tablet ? 52 : 26));
    });
    m_subTitle->makeConstraints([this, tablet](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(tablet ? 30 : 16));
        make.trailing().equalToSuperview().offset(-scaledToWidth(tablet ? 30 : 16));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(2));
    });
    m_timeLabel = BVEconomicBanner::bannerLabel(tablet ? 28 : 14, semiboldItalic, GlobalPicker::themeBlueColor());
    kit::themeBackgroundColor(m_timeLabel, GlobalPicker::themeBackgroundElevated());
    m_timeLabel->setCornerRadius(scaledToWidth(tablet ? 30 : 15));
    m_timeLabel->setClipsToBounds(true);
    addSubview(m_timeLabel);
    m_timeLabel->makeConstraints([tablet](kit::ConstraintMaker& make) {
        make.width().equalTo(scaledToWidth(tablet ? 404 : 202));
        make.height().equalTo(scaledToWidth(tablet ? 60 : 30));
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-scaledToWidth(tablet ? 36 : 14));
    });
    const bool chinese = BVEconomicBanner::showsChineseArtwork();
    m_showImageView->setHidden(!chinese);
    m_showOtherImageView->setHidden(chinese);
    m_timeLabel->setText(currentWeekRangeText(BVCalendarManager::shared().clock().now(), QTimeZone::systemTimeZone(), tablet));
}

#include "moc_BVEconomicBannerView.cpp"
