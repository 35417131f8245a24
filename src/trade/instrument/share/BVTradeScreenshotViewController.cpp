/*
 * Shows one picture at the width of its page, inside a scroll view that takes over when the
 * picture is taller than the page. The two views are made on first use, joined and given the
 * picture in viewDidLoad, and sized again on each layout pass. The picture must be set before the
 * view loads, because the image view receives it only there.
 */
#include "trade/instrument/share/BVTradeScreenshotViewController.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"

namespace {

// Design lengths of the share picture's preview, scaled to the screen width where used.
struct SharePreviewStyle {
    double sideInset = Design::sideInset;
    double tabletSideInset = 60;
    double bottomInset = 12;
};
constexpr SharePreviewStyle kSharePreview{};

} // namespace

BVTradeScreenshotViewController::BVTradeScreenshotViewController(QObject* parent) : kit::ViewController(parent) {}
BVTradeScreenshotViewController::~BVTradeScreenshotViewController() = default;

kit::ScrollView* BVTradeScreenshotViewController::bgScrollView() {
    if (!m_bgScrollView) {
        m_bgScrollView = new kit::ScrollView;
        m_bgScrollView->setShowsVerticalScrollIndicator(false);
        m_bgScrollView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
        m_bgScrollView->setBackgroundColor(Qt::transparent);
    }
    return m_bgScrollView;
}

kit::ImageView* BVTradeScreenshotViewController::centerImageView() {
    if (!m_centerImageView) m_centerImageView = new kit::ImageView;
    return m_centerImageView;
}

void BVTradeScreenshotViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundShare());
    // A null picture leaves the image view empty, and the layout then gives it a height of 0.
    if (!image.isNull()) centerImageView()->setImage(kit::Image::fromImage(image, image.devicePixelRatio()));
    view()->addSubview(bgScrollView());
    bgScrollView()->addSubview(centerImageView());
}

void BVTradeScreenshotViewController::viewDidLayoutSubviews() {
    const QRectF b = view()->bounds();
    const double side = scaledToWidth(isIPad() ? kSharePreview.tabletSideInset : kSharePreview.sideInset);
    const double width = std::max(0.0, b.width() - 2 * side);
    bgScrollView()->setFrame(QRectF(side, 0, width, std::max(0.0, b.height() - scaledToWidth(kSharePreview.bottomInset))));
    // The height follows the picture's proportions: 1170 x 2532 pixels at a width of 351 give 351
    // * 2532 / 1170 = 759.6. The check for a zero width keeps the division defined.
    const double height = image.isNull() || image.width() == 0 ? 0 : width * image.height() / image.width();
    centerImageView()->setFrame(QRectF(0, 0, width, height));
    // The content is exactly as wide as the scroll view, so there is nothing to scroll sideways.
    bgScrollView()->setContentSize(QSizeF(width, height));
}

#include "moc_BVTradeScreenshotViewController.cpp"
