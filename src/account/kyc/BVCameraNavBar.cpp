#include "account/kyc/BVCameraNavBar.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"

namespace {
// Design lengths of the camera bar, scaled where they are used.
struct CameraNavBarStyle {
    double icon = 24;
    double trailing = 14;
    double gap = 10;
};
constexpr CameraNavBarStyle kCameraNavBar;
} // namespace

BVCameraNavBar::BVCameraNavBar(QWidget* parent) : kit::View(parent), m_flashlight(new kit::Button), m_camera(new kit::Button) {
    setBackgroundColor(Qt::transparent);
    m_flashlight->setBackgroundImage(kit::Image::named(QStringLiteral("flashlight_nol")), kit::StateNormal);
    m_flashlight->setBackgroundImage(kit::Image::named(QStringLiteral("flashlight_sel")), kit::StateSelected);
    m_flashlight->addAction(kit::ControlEvent::TouchUpInside, [this] { flashlightButtonAction(); });
    m_camera->setBackgroundImage(kit::Image::named(QStringLiteral("camera_switch")));
    addSubview(m_flashlight);
    addSubview(m_camera);
}

// The default camera has no torch here: the button keeps the state it was asked for and nothing
// else changes.
void BVCameraNavBar::flashlightButtonAction() { m_flashlight->setSelected(!m_flashlight->isSelected()); }

void BVCameraNavBar::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    const double icon = scaledToWidth(kCameraNavBar.icon);
    const bool rtl = isInterfaceRightToLeft();
    const double flashX = w - scaledToWidth(kCameraNavBar.trailing) - icon;
    const double cameraX = flashX - scaledToWidth(kCameraNavBar.gap) - icon;
    const kit::LeadingPlacer leading{w, rtl};
    const auto place = [&](kit::Button* button, double x) { leading(button, x, (h - icon) / 2, icon, icon); };
    place(m_flashlight, flashX);
    place(m_camera, cameraX);
}

#include "moc_BVCameraNavBar.cpp"
