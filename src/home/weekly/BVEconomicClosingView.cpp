#include "home/weekly/BVEconomicClosingView.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/BVLoading.h"
#include "base/BVErrorView.h"
#include "base/BVProgressHUD.h"
#include "base/BaseNavigationBar.h"
#include "base/ButtonLayout.h"
#include "base/ScreenMetrics.h"
#include "base/capture/ViewSnapshots.h"
#include "base/screen/OwningViewController.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "foundation/device/BVClock.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/GlobalPicker.h"
#include "home/calendar/BVCalendarDayScreens.h"
#include "home/calendar/BVCalendarManager.h"
#include "home/weekly/BVEconomicEventCells.h"
#include "kit/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "sys/Localization.h"

#include <QPointer>
#include <algorithm>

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
