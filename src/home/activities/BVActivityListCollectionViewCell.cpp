#include "home/activities/BVActivityListCollectionViewCell.h"

#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "home/activities/BVActivityModel.h"
#include "kit/anim/Animate.h"
#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"

#include <QPointer>
#include <QUrl>

#include <memory>

namespace {
// Unscaled: the card's corner radius and soft shadow, and the picture's corner radius.
constexpr double kActivityCellCornerRadius = 16;
constexpr QPointF kActivityCellShadowOffset{0, 2};
constexpr double kActivityCellShadowRadius = 4;
constexpr double kActivityImageCornerRadius = 14;
constexpr double kActivityImageFadeSeconds = 0.25;  // a downloaded picture fades in over the placeholder
} // namespace

BVActivityListCollectionViewCell::BVActivityListCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kActivityCellCornerRadius);
    kit::Shadow shadow;
    shadow.color = GlobalPicker::cardShadow();
    shadow.opacity = 0.05;
    shadow.offset = kActivityCellShadowOffset;
    shadow.radius = kActivityCellShadowRadius;
    setShadow(shadow);
    m_imageView = new kit::ImageView;
    m_imageView->setCornerRadius(kActivityImageCornerRadius);
    m_imageView->setClipsToBounds(true);
    contentView()->addSubview(m_imageView);
}

void BVActivityListCollectionViewCell::configure(const BVActivityModel& model) {
    m_imageView->setAlpha(1);
    const QUrl url(model.aimage, QUrl::StrictMode);
    m_address = model.aimage;
    const kit::ImagePicker fallback{QStringLiteral("default_banner_lt"), QStringLiteral("default_banner")};
    if (model.aimage.isEmpty() || !url.isValid() || url.scheme().isEmpty()) {
        kit::themeImage(m_imageView, fallback);
        return;
    }
    kit::Theme::unbind(m_imageView, QStringLiteral("image"));
    m_imageView->setImage(kit::Image::named(fallback.nameAt(kit::Theme::index())));
    QPointer<BVActivityListCollectionViewCell> weak(this);
    const QString address = model.aimage;
    // A picture the cache holds answers at once and shows at once; one that has to come from the
    // network fades in.
    auto answered = std::make_shared<bool>(false);
    kit::ImageLoader::shared().load(url, [weak, address, answered](const kit::Image& image) {
        const bool fades = *answered;
        *answered = true;
        if (!weak || weak->m_address != address || image.isNull()) return;
        kit::ImageView* view = weak->m_imageView;
        view->setImage(image);
        if (!fades) return;
        view->setAlpha(0);
        kit::animate(kActivityImageFadeSeconds, [view] { view->setAlpha(1); });
    });
    *answered = true;
}

void BVActivityListCollectionViewCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    m_imageView->setFrame(contentView()->bounds());
}

#include "moc_BVActivityListCollectionViewCell.cpp"
