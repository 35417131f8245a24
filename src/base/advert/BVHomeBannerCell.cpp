#include "base/advert/BVHomeBannerCell.h"

#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"

#include <QUrl>

BVHomeBannerCell::BVHomeBannerCell(const QString& identifier) : FSPagerViewCell(identifier) {
    m_image = new kit::ImageView;
    m_image->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_image->setClipsToBounds(true);
    contentView()->addSubview(m_image);
}

void BVHomeBannerCell::setImageURL(const QString& address) {
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty()) return;
    // The theme's placeholder until the picture comes (and when it never does); a reused cell drops
    // the load of the advert it showed before, so that only its own picture lands.
    m_image->setImageUrl(url, kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_banner_lt") : QStringLiteral("default_banner")));
}

void BVHomeBannerCell::layoutSubviews() {
    FSPagerViewCell::layoutSubviews();
    // The carousel's rounded clip takes the picture's corners, also while the pictures slide.
    m_image->setFrame(contentView()->bounds());
}

#include "moc_BVHomeBannerCell.cpp"
