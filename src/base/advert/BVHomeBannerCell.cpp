#include "base/advert/BVHomeBannerCell.h"

#include "base/pager/FSPagerView.h"
#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"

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
    // The theme's placeholder until the picture comes (and when it never does).
    m_image->setImage(kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_banner_lt") : QStringLiteral("default_banner")));
    QPointer<kit::ImageView> weak(m_image);
    kit::ImageLoader::shared().load(url, [weak](const kit::Image& image) {
        if (weak && !image.isNull()) weak->setImage(image);
    });
}

void BVHomeBannerCell::layoutSubviews() {
    FSPagerViewCell::layoutSubviews();
    m_image->setFrame(contentView()->bounds());
    // A view clips only its own drawing, not its subviews': the picture takes the round corners
    // of the carousel it shows in itself.
    for (kit::View* v = superview(); v; v = v->superview())
        if (auto* pager = qobject_cast<FSPagerView*>(v)) {
            m_image->setCornerRadius(pager->cornerRadius());
            m_image->setMaskedCorners(pager->maskedCorners());
            break;
        }
}

#include "moc_BVHomeBannerCell.cpp"
