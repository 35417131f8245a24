#include "account/kyc/BVCameraView.h"

#include "account/palette/AccountPalette.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/Color.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/media/Camera.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Dispatch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

// Design lengths of the capture, scaled where they are used.
struct CameraViewStyle {
    double shadeHeight = 475;
    double holeInset = 16;        // the hole from the screen's sides
    double holeHalfHeight = 118;  // the hole, up and down from the shade's middle
};
constexpr CameraViewStyle kCameraView;
constexpr double kHoleCornerRadius = 16;  // not scaled

} // namespace

HollowView::HollowView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(kit::colors::clear());
    setUserInteractionEnabled(false);
}

QRectF HollowView::holeRect(const QSizeF& shade, double screenWidth) {
    const double s = scaledToWidth(1);
    return {kCameraView.holeInset * s, shade.height() / 2 - kCameraView.holeHalfHeight * s, screenWidth - 2 * kCameraView.holeInset * s,
            2 * kCameraView.holeHalfHeight * s};
}

void HollowView::draw(QPainter& painter, const QRectF& rect) {
    QPainterPath shade;
    shade.addRect(rect);
    QPainterPath hole;
    hole.addRoundedRect(holeRect(bounds().size(), screenWidth()), kHoleCornerRadius, kHoleCornerRadius);
    painter.fillPath(shade.subtracted(hole), GlobalPicker::cameraShade());
}

BVCameraView::BVCameraView(const rx::Observable<rx::Unit>& switchTap, const rx::Observable<rx::Unit>& takeTap, QWidget* parent)
    : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_preview = new kit::ImageView;
    m_preview->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_preview->setClipsToBounds(true);
    m_preview->setUserInteractionEnabled(false);
    m_shade = new HollowView;
    addSubview(m_preview);
    addSubview(m_shade);
    m_camera = makeCamera(int(kit::Camera::Position::back));
    // Both end with the view: a tap that comes after it has gone does nothing.
    subscribeFor(this, switchTap, [](BVCameraView& view, const rx::Unit&) { view.switchCamera(); });
    subscribeFor(this, takeTap, [](BVCameraView& view, const rx::Unit&) { view.takePhoto(); });
}

BVCameraView::~BVCameraView() {
    // The camera's frames stop before the views they are shown in go.
    if (m_camera) m_camera->stop();
}

// Frames arrive on the camera's queue and are shown on the main thread, by the camera in use.
std::unique_ptr<kit::Camera> BVCameraView::makeCamera(int position) {
    auto camera = std::make_unique<kit::Camera>(kit::Camera::Position(position));
    QPointer<BVCameraView> weak(this);
    kit::Camera* source = camera.get();
    camera->onFrame = [weak, source](const QImage& frame) {
        sys::Dispatch::main([weak, source, frame] {
            if (weak && weak->m_camera.get() == source) weak->m_preview->setImage(kit::Image::fromImage(frame));
        });
    };
    return camera;
}

int BVCameraView::cameraPosition() const { return int(m_camera->position()); }

void BVCameraView::switchCamera() {
    const auto target = m_camera->position() == kit::Camera::Position::back ? kit::Camera::Position::front : kit::Camera::Position::back;
    if (!kit::Camera::isAvailable(target)) return;
    std::unique_ptr<kit::Camera> next = makeCamera(int(target));
    if (!next->start()) {
        qWarning("Error setting device input: the other camera cannot be opened; the one in use stays");
        return;
    }
    // Before access is granted nothing runs yet: the granted access starts the camera chosen.
    if (!m_camera->isRunning()) next->stop();
    m_camera->stop();
    m_camera = std::move(next);
}

void BVCameraView::takePhoto() {
    QImage still = m_camera->still();
    if (still.isNull()) still = kit::Camera::snapshot(m_camera->position());
    if (still.isNull()) {
        qWarning("document camera: the photo cannot be read");
        return;
    }
    imageSubject.onNext(still);
}

void BVCameraView::startRunning() {
    QPointer<BVCameraView> weak(this);
    kit::Camera::requestAccess([weak](bool granted) {
        if (!weak || !granted) return;
        if (!weak->m_camera->start()) qWarning("Error unable to initialize back camera: the camera cannot be opened");
    });
}

void BVCameraView::stopRunning() { m_camera->stop(); }

void BVCameraView::layoutSubviews() {
    const double width = bounds().width();
    m_preview->setFrame(bounds());
    m_shade->setFrame({0, 0, width, scaledToWidth(kCameraView.shadeHeight)});
}

#include "moc_BVCameraView.cpp"
