#include "home/weekly/BVEconomicClosingView.h"

#include "base/display/ScreenMetrics.h"
#include "home/palette/HomePalette.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"

BVEconomicClosingView::BVEconomicClosingView(bool tablet, const QString& identifier) : kit::CollectionReusableView(identifier) {
    setBackgroundColor(Qt::transparent);
    m_bottomImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_bottom2")));
    m_bottomOtherImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_bottom2_other")));
    const double inset = scaledToWidth(tablet ? 30 : 12);
    for (kit::ImageView* image : {m_bottomImageView, m_bottomOtherImageView}) {
        image->setContentMode(kit::ContentMode::ScaleAspectFill);
        image->setClipsToBounds(true);
        image->setCornerRadius(tablet ? 40 : 20);
        addSubview(image);
        image->makeConstraints([inset](kit::ConstraintMaker& make) {
            make.left().equalToSuperview().offset(inset);
            make.right().equalToSuperview().offset(-inset);
            make.top().equalToSuperview();
            make.bottom().equalToSuperview().offset(-bottomSafeAreaInset());
        });
    }
    m_bottomLabel = BVEconomicBanner::bannerLabel(tablet ? 22 : 16, kit::FontWeight::Medium, GlobalPicker::weeklyCalendarSlogan());
    m_bottomLabel->setText(sys::localized(QStringLiteral("全球最透明外汇券商")));
    m_bottomOtherImageView->addSubview(m_bottomLabel);
    m_bottomLabel->makeConstraints([tablet](kit::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(scaledToWidth(tablet ? 30 : 20));
        make.right().equalToSuperview().offset(-scaledToWidth(tablet ? 30 : 20));
        make.bottom().equalToSuperview().offset(-scaledToWidth(tablet ? 12 : 6));
    });
    const bool chinese = BVEconomicBanner::showsChineseArtwork();
    m_bottomImageView->setHidden(!chinese);
    m_bottomOtherImageView->setHidden(chinese);
}

#include "moc_BVEconomicClosingView.cpp"
