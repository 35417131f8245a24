#include "home/weekly/BVEconomicClosingView.h"

#include "base/display/ScreenMetrics.h"
#include "home/palette/HomePalette.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"

namespace {

// Design lengths of the weekly calendar's closing picture, on a phone and on a tablet, scaled to the
// screen width where used.
struct WeeklyClosingStyle {
    double side;                 // the picture from the view's sides
    double sloganFont;
    double sloganSide;           // the slogan from the picture's sides
    double sloganBottom;
};
constexpr WeeklyClosingStyle kWeeklyClosingPhone{.side = 12, .sloganFont = 16, .sloganSide = 20, .sloganBottom = 6};
constexpr WeeklyClosingStyle kWeeklyClosingTablet{.side = 30, .sloganFont = 22, .sloganSide = 30, .sloganBottom = 12};

// Unscaled: the picture's corners on a phone and on a tablet.
constexpr double kWeeklyClosingRadius = 20;
constexpr double kWeeklyClosingRadiusTablet = 40;

} // namespace

BVEconomicClosingView::BVEconomicClosingView(bool tablet, const QString& identifier) : kit::CollectionReusableView(identifier) {
    setBackgroundColor(Qt::transparent);
    m_bottomImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_bottom2")));
    m_bottomOtherImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_bottom2_other")));
    const WeeklyClosingStyle st = tablet ? kWeeklyClosingTablet : kWeeklyClosingPhone;
    const double inset = scaledToWidth(st.side);
    for (kit::ImageView* image : {m_bottomImageView, m_bottomOtherImageView}) {
        image->setContentMode(kit::ContentMode::ScaleAspectFill);
        image->setClipsToBounds(true);
        image->setCornerRadius(tablet ? kWeeklyClosingRadiusTablet : kWeeklyClosingRadius);
        addSubview(image);
        image->makeConstraints([inset](kit::ConstraintMaker& make) {
            make.left().equalToSuperview().offset(inset);
            make.right().equalToSuperview().offset(-inset);
            make.top().equalToSuperview();
            make.bottom().equalToSuperview().offset(-bottomSafeAreaInset());
        });
    }
    m_bottomLabel = BVEconomicBanner::bannerLabel(st.sloganFont, kit::FontWeight::Medium, GlobalPicker::weeklyCalendarSlogan());
    m_bottomLabel->setText(sys::localized(QStringLiteral("全球最透明外汇券商")));
    m_bottomOtherImageView->addSubview(m_bottomLabel);
    m_bottomLabel->makeConstraints([st](kit::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(scaledToWidth(st.sloganSide));
        make.right().equalToSuperview().offset(-scaledToWidth(st.sloganSide));
        make.bottom().equalToSuperview().offset(-scaledToWidth(st.sloganBottom));
    });
    const bool chinese = BVEconomicBanner::showsChineseArtwork();
    m_bottomImageView->setHidden(!chinese);
    m_bottomOtherImageView->setHidden(chinese);
}

#include "moc_BVEconomicClosingView.cpp"
