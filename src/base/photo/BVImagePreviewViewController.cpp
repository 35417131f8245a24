/*
 * Shows one picture in a scroll view and does the zooming by hand: double tap and pinch set
 * m_zoomScale, and layoutZoom turns it into the image view's frame and the scroll content size.
 * The picture comes through loadImage, which viewDidLoad calls once its views exist; imageURL is a
 * plain field, so changing it on a loaded view needs another call. A picture that arrives, like a
 * layout pass, also refreshes the proposed size, which depends on both the picture and the view.
 */
#include "base/photo/BVImagePreviewViewController.h"

#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/ImageLoader.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"

#include <QPointer>
#include <algorithm>

namespace {
// The picture's corner radius, and the largest side it is fitted to.
constexpr double kImagePreviewCornerRadius = 16;
// Caps each side on large screens, where 80 % of the view would exceed it.
constexpr double kImagePreviewMaxSide = 420;
} // namespace

BVImagePreviewViewController::BVImagePreviewViewController(QObject* parent) : kit::ViewController(parent) {}

// A request still running is given up with the controller; its callback also checks a weak pointer
// before touching members.
BVImagePreviewViewController::~BVImagePreviewViewController() { m_ticket.cancel(); }

void BVImagePreviewViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::transparent);
    m_scrollView = new kit::ScrollView;
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    view()->addSubview(m_scrollView);
    m_imageView = new kit::ImageView;
    m_imageView->setContentMode(kit::ContentMode::ScaleAspectFit);
    m_imageView->setUserInteractionEnabled(true);
    m_imageView->setClipsToBounds(true);
    m_imageView->setCornerRadius(kImagePreviewCornerRadius);
    m_scrollView->addSubview(m_imageView);
    auto* doubleTap = new kit::TapGestureRecognizer;
    doubleTap->numberOfTapsRequired = 2;
    QPointer<BVImagePreviewViewController> weak(this);
    doubleTap->addAction([weak](kit::GestureRecognizer*) {
        if (weak) weak->handleDoubleTap();
    });
    view()->addGestureRecognizer(doubleTap);
    // Two fingers zoom between 1 and 3 from where the pinch began.
    auto* pinch = new kit::PinchGestureRecognizer;
    // The scale is applied to the zoom stored at Began, not to the current one, which would
    // compound with each change. From 2, a gesture scale of 1.8 gives 3.6, held at 3. The other
    // states return early, so lifting the fingers leaves the last zoom.
    pinch->addAction([weak](kit::GestureRecognizer* recognizer) {
        auto* gesture = static_cast<kit::PinchGestureRecognizer*>(recognizer);
        if (!weak || !weak->m_scrollView) return;
        if (gesture->state() == kit::GestureRecognizer::State::Began) weak->m_pinchStartScale = weak->m_zoomScale;
        if (gesture->state() != kit::GestureRecognizer::State::Began && gesture->state() != kit::GestureRecognizer::State::Changed) return;
        weak->m_zoomScale = std::clamp(weak->m_pinchStartScale * gesture->scale(), minimumZoomScale, maximumZoomScale);
        weak->layoutZoom();
    });
    m_scrollView->addGestureRecognizer(pinch);
    loadImage();
}

// The scroll view's frame comes first because layoutZoom reads its bounds. The zoom itself
// survives a resize.
void BVImagePreviewViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    if (!m_scrollView) return;
    m_scrollView->setFrame(view()->bounds());
    layoutZoom();
    updatePreferredContentSize();
}

// At zoom 1 the image fills the visible area; zooming enlarges the content around it.
void BVImagePreviewViewController::layoutZoom() {
    const QSizeF visible = m_scrollView->bounds().size();
    m_imageView->setFrame({0, 0, visible.width() * m_zoomScale, visible.height() * m_zoomScale});
    m_scrollView->setContentSize(m_imageView->frame().size());
}

void BVImagePreviewViewController::loadImage() {
    if (!isViewLoaded() || !m_imageView) return;
    if (!imageURL) {
        m_imageView->setImage(placeholderImage);
        updatePreferredContentSize();
        return;
    }
    m_imageView->setImage(placeholderImage);
    // The previous request is cancelled before its ticket is overwritten, as the ticket is the
    // only handle on it here.
    m_ticket.cancel();
    QPointer<BVImagePreviewViewController> weak(this);
    m_ticket = kit::ImageLoader::shared().load(*imageURL, [weak](const kit::Image& image) {
        if (!weak || image.isNull()) return;  // a failed load keeps the placeholder
        weak->m_imageView->setImage(image);
        weak->updatePreferredContentSize();
    });
}

// A pinched zoom such as 1.4 counts as zoomed in, so it goes back to 1 and not on to 3. Without a
// view the new zoom is only stored, and the first layout applies it.
void BVImagePreviewViewController::handleDoubleTap() {
    m_zoomScale = m_zoomScale > 1 ? minimumZoomScale : maximumZoomScale;
    if (!m_scrollView) return;
    QPointer<BVImagePreviewViewController> weak(this);
    kit::animate(0.25, [weak] {
        if (weak) weak->layoutZoom();
    });
}

// The tighter side sets one scale for both, which keeps the proportions. An image of 1000 x 500 in
// a root of 400 x 800 has limits of 320 and 420, so the scale is min(0.32, 0.84, 1) and the result
// 320 x 160. The 1.0 leaves an image of 100 x 50 as it is. A side of 0 or less returns nothing,
// which also avoids dividing by zero.
std::optional<QSizeF> BVImagePreviewViewController::fittedSize(const QSizeF& image, const QSizeF& root) {
    if (image.width() <= 0 || image.height() <= 0) return std::nullopt;
    const double maxWidth = std::min(0.8 * root.width(), kImagePreviewMaxSide);
    const double maxHeight = std::min(0.8 * root.height(), kImagePreviewMaxSide);
    const double scale = std::min({maxWidth / image.width(), maxHeight / image.height(), 1.0});
    return QSizeF(image.width() * scale, image.height() * scale);
}

// Without an image, or with one that has no usable size, the last proposal stays.
void BVImagePreviewViewController::updatePreferredContentSize() {
    if (!m_imageView || m_imageView->image().isNull()) return;
    if (const auto size = fittedSize(m_imageView->image().size(), view()->bounds().size())) m_preferredContentSize = size;
}

#include "moc_BVImagePreviewViewController.cpp"
