#include "base/advert/BVHomeBannerCell.h"

#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"

#include <QPointer>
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
    QPointer<kit::ImageView> weak(m_image);
    kit::ImageLoader::shared().load(url, [weak](const kit::Image& image) {
        if (weak && !image.isNull()) weak->setImage(image);
    });
}

void BVHomeBannerCell::layoutSubviews() {
    FSPagerViewCell::layoutSubviews();
    m_image->setFrame(contentView()->bounds());
}

#include "moc_BVHomeBannerCell.cpp"
