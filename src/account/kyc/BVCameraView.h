#pragma once

#include "kit/View.h"
#include "rx/BehaviorSubject.h"
#include "rx/Fwd.h"

#include <QImage>
#include <memory>
#include <optional>

namespace kit {
class Camera;
class ImageView;
} // namespace kit

// The shade over the document camera's picture: black at 70 % except a card-shaped hole, 236
// high, 16 from the screen's edges, centred on the shade's middle.
class HollowView : public kit::View {
    Q_OBJECT
public:
    explicit HollowView(QWidget* parent = nullptr);
    static QRectF holeRect(const QSizeF& shade, double screenWidth);
    void draw(QPainter& painter, const QRectF& rect) override;
};

// The document camera's capture: the back camera's live picture over the whole view, the shade
// over its top 475 points with the card's frame, a switch to the other camera on each `switchTap`
// and a still on each `takeTap`, published on `imageSubject` (whose first value is none). A still
// that cannot be read publishes nothing.
class BVCameraView : public kit::View {
    Q_OBJECT
public:
    BVCameraView(const rx::Observable<rx::Unit>& switchTap, const rx::Observable<rx::Unit>& takeTap, QWidget* parent = nullptr);
    ~BVCameraView() override;

    rx::BehaviorSubject<std::optional<QImage>> imageSubject{std::nullopt};
    HollowView* shadeView() const { return m_shade; }
    kit::ImageView* previewView() const { return m_preview; }
    // The camera whose picture shows.
    int cameraPosition() const;
    // Turns to the other camera when it exists and opens; otherwise the camera in use stays.
    void switchCamera();
    void takePhoto();
    // The picture runs while the view is on screen (after access is granted) and stops when it goes.
    void startRunning();
    void stopRunning();
    void layoutSubviews() override;

private:
    std::unique_ptr<kit::Camera> makeCamera(int position);
    std::unique_ptr<kit::Camera> m_camera;
    kit::ImageView* m_preview = nullptr;
    HollowView* m_shade = nullptr;
};
