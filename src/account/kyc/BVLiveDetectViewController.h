#pragma once

#include "account/kyc/BVKycRecords.h"
#include "account/kyc/BVLiveDetection.h"
#include "base/screen/BVBaseViewController.h"
#include "rx/BehaviorRelay.h"

#include <QImage>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class BVLiveDetectViewModel;
class BVFaceMaskView;
namespace kit {
class Camera;
class FaceDetector;
class ImageView;
} // namespace kit

// The face capture, the last step: the front camera under a mask with a round hole. Faces are
// searched on the camera's frame queue; once a face has been the right size in the middle of the
// hole for three frames in a row, the current frame is the photo, and the view model submits the
// verification. Without a good photo within 15 s the screen stops and offers to try again; a
// failed or refused submission does the same and waits for the user.
class BVLiveDetectViewController : public BVBaseViewController<BVLiveDetectViewModel> {
    Q_OBJECT
public:
    explicit BVLiveDetectViewController(QObject* parent = nullptr);
    ~BVLiveDetectViewController() override;

    std::optional<BVRealSubmitModel> submitModel;
    std::optional<BVRealAuthSubmitModel> authModel;
    QImage idImage;
    rx::BehaviorRelay<std::optional<QImage>> faceImage{std::nullopt};
    static constexpr int kTimeoutMs = 15000;

    // What tests hand in before the screen loads: the faces of a frame (fractions of the frame)
    // and the queue frames are searched on.
    std::function<QList<QRectF>(const QImage&)> detectFaces;
    rx::SchedulerPtr frameQueue;

    BVFaceMaskView* maskView() const { return m_mask; }
    bool isDetectionPaused() const { return m_paused; }
    // The face test on the main thread, for a face in the view's coordinates (none: no face).
    void evaluateFace(const std::optional<QRectF>& face);
    // The target square in the view's coordinates.
    QRectF faceTargetRect() const;
    void pauseDetection();
    void resumeDetection();

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void startDetectionTimer();
    void stopDetectionTimer();
    void showTimeoutAlert();
    void showRetryAlert();
    QRectF frameToView(const QRectF& normalised, const QSize& frameSize) const;
    struct Private;
    std::unique_ptr<Private> d;
    BVFaceMaskView* m_mask = nullptr;
    kit::ImageView* m_preview = nullptr;
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_capturing{false};
    BVLiveDetection::StableFaceCounter m_counter;
};
