/*
 * Shows a single picture over the whole screen, with a close button and a tap anywhere as two ways
 * to the same dismissal. viewDidLoad builds the views and starts the load, viewDidLayoutSubviews
 * places them, and present finds the controller to show it from, starting at any view.
 */
#include "base/photo/BVPhotoViewer.h"

#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/palette/BackdropColors.h"
#include "kit/control/Button.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"

#include <QPointer>

namespace {

// Design lengths of the photo viewer's close button, scaled to the screen width where used.
struct PhotoViewerStyle {
    // One length serves as both width and height.
    double closeSide = 24;
    double closeTrailing = 16;
    double closeTop = 12;               // under the safe area
};
constexpr PhotoViewerStyle kPhotoViewer{};

} // namespace

BVPhotoViewer::BVPhotoViewer(const QUrl& photo, QObject* parent) : kit::ViewController(parent), m_photo(photo) {
    setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
}

// Ends a load still under way when the viewer goes; the load's callback checks a weak pointer as
// well.
BVPhotoViewer::~BVPhotoViewer() { m_ticket.cancel(); }

void BVPhotoViewer::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    view()->setBackgroundColor(GlobalPicker::backdropDeep());
    m_imageView = new kit::ImageView;
    m_imageView->setContentMode(kit::ContentMode::ScaleAspectFit);
    view()->addSubview(m_imageView);
    m_closeButton = new kit::Button;
    m_closeButton->setBackgroundImage(kit::Image::named(QStringLiteral("country_close_lt")));
    view()->addSubview(m_closeButton);
    QPointer<BVPhotoViewer> weak(this);
    auto close = [weak] {
        if (weak) weak->dismiss(true);
    };
    m_closeButton->addAction(kit::ControlEvent::TouchUpInside, close);
    auto* tap = new kit::TapGestureRecognizer;
    tap->addAction([close](kit::GestureRecognizer*) { close(); });
    view()->addGestureRecognizer(tap);
    // An unusable address starts no load, and a failed one sets no image; the backdrop and the
    // close button are there either way.
    if (m_photo.isValid() && !m_photo.isEmpty())
        m_ticket = kit::ImageLoader::shared().load(m_photo, [weak](const kit::Image& image) {
            if (weak && !image.isNull()) weak->m_imageView->setImage(image);
        });
}

void BVPhotoViewer::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    if (!m_imageView) return;
    const QRectF bounds = view()->bounds();
    const kit::Insets safe = safeAreaInsets();
    // The picture stays clear of the top and bottom insets but takes the full width.
    m_imageView->setFrame(bounds.adjusted(0, safe.top, 0, -safe.bottom));
    const double side = scaledToWidth(kPhotoViewer.closeSide);
    // Placed from the right edge: at a scale of 1, a width of 400 and a top inset of 44 give x =
    // 400 - 16 - 24 = 360 and y = 44 + 12 = 56.
    m_closeButton->setFrame({bounds.width() - scaledToWidth(kPhotoViewer.closeTrailing) - side, safe.top + scaledToWidth(kPhotoViewer.closeTop), side, side});
}

// False means that no view was given or no controller owns it. True says only that the viewer was
// presented: the address isn't checked here, and the picture loads later.
bool BVPhotoViewer::present(kit::View* from, const QUrl& photo) {
    kit::ViewController* owner = from ? owningViewController(from) : nullptr;
    if (!owner) return false;
    owner->present(new BVPhotoViewer(photo), true);
    return true;
}

#include "moc_BVPhotoViewer.cpp"
