#include "account/kyc/BVLiveDetectViewController.h"

#include "account/kyc/BVFaceMaskView.h"
#include "account/kyc/BVLiveDetectViewModel.h"
#include "account/kyc/BVUnderReviewViewController.h"
#include "account/kyc/BVVerificationStatusViewController.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "kit/anim/Clock.h"
#include "kit/alert/AlertController.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/media/Camera.h"
#include "kit/media/FaceDetector.h"
#include "kit/theme/Theme.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"

#include <QPointer>

struct BVLiveDetectViewController::Private {
    std::unique_ptr<kit::Camera> camera;
    std::shared_ptr<kit::FaceDetector> detector;
    rx::Disposable timer;
    QSize frameSize;
};

BVLiveDetectViewController::BVLiveDetectViewController(QObject* parent)
    : BVBaseViewController<BVLiveDetectViewModel>(parent), d(std::make_unique<Private>()) {}

BVLiveDetectViewController::~BVLiveDetectViewController() {
    stopDetectionTimer();
    if (d->camera) {
        d->camera->onFrame = nullptr;
        d->camera->stop();
    }
}

void BVLiveDetectViewController::viewDidLoad() {
    BVBaseViewController<BVLiveDetectViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("人脸识别认证")));
    m_preview = new kit::ImageView;
    m_preview->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_preview->setClipsToBounds(true);
    m_mask = new BVFaceMaskView;
    // The live picture lies lowest, under the navigation bar; the mask starts below the bar.
    view()->insertSubview(m_preview, 0);
    view()->addSubview(m_mask);

    // The camera: frames are searched on its queue; what the test reads there are atomics.
    if (!detectFaces) {
        d->detector = std::make_shared<kit::FaceDetector>();
        detectFaces = [detector = d->detector](const QImage& frame) { return detector->detect(frame); };
    }
    d->camera = std::make_unique<kit::Camera>(kit::Camera::Position::front, frameQueue);
    QPointer<BVLiveDetectViewController> weak(this);
    auto detect = detectFaces;
    std::atomic<bool>* paused = &m_paused;
    std::atomic<bool>* capturing = &m_capturing;
    d->camera->onFrame = [weak, detect, paused, capturing](const QImage& frame) {
        sys::Dispatch::main([weak, frame] {
            if (weak) weak->m_preview->setImage(kit::Image::fromImage(frame));
        });
        if (paused->load() || capturing->load()) return;
        const QList<QRectF> faces = detect(frame);
        const QSize size = frame.size();
        sys::Dispatch::main([weak, faces, size] {
            if (!weak) return;
            weak->d->frameSize = size;
            weak->evaluateFace(faces.isEmpty() ? std::nullopt : std::optional<QRectF>(weak->frameToView(faces.first(), size)));
        });
    };
    if (!d->camera->start()) BVConsole::print(QStringLiteral("⚠️ 无法创建相机输入"));

    rx::DisposeBag& bag = viewModel().disposeBag();
    const auto out = viewModel().transform({
        faceImage.asObservable().filter([](const std::optional<QImage>& image) { return image.has_value(); }).map([](const std::optional<QImage>& image) {
            return *image;
        }),
        submitModel ? rx::just(*submitModel) : rx::empty<BVRealSubmitModel>(),
        authModel ? rx::just(*authModel) : rx::empty<BVRealAuthSubmitModel>(),
        rx::just(idImage),
    });
    bag.insert(out.submitSuccess.subscribe([weak](const rx::Unit&) {
        if (weak && weak->navigationController()) weak->navigationController()->pushViewController(new BVUnderReviewViewController, true);
    }));
    bag.insert(BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()));
    // A failed or refused submission is never sent again by itself: detection stays paused until
    // the user asks for another try.
    bag.insert(viewModel().error.asObservable().subscribe([weak](const rx::Error&) {
        if (weak) weak->showRetryAlert();
    }));
    startDetectionTimer();
}

QRectF BVLiveDetectViewController::frameToView(const QRectF& normalised, const QSize& frameSize) const {
    // The preview fills the view with the frame (aspect fill): scale and centre it the same way.
    const QRectF area = m_preview->frame();
    if (frameSize.isEmpty() || area.isEmpty()) return {};
    const double scale = std::max(area.width() / frameSize.width(), area.height() / frameSize.height());
    const double shownWidth = frameSize.width() * scale, shownHeight = frameSize.height() * scale;
    const double x0 = area.x() + (area.width() - shownWidth) / 2, y0 = area.y() + (area.height() - shownHeight) / 2;
    return {x0 + normalised.x() * shownWidth, y0 + normalised.y() * shownHeight, normalised.width() * shownWidth, normalised.height() * shownHeight};
}

QRectF BVLiveDetectViewController::faceTargetRect() const {
    kit::View* root = const_cast<BVLiveDetectViewController*>(this)->view();
    if (m_mask && m_mask->superview()) return m_mask->convertRect(m_mask->holeRect(), root);
    const QRectF bounds = root->bounds();
    const double side = 0.6 * std::min(bounds.width(), bounds.height());
    return {bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side};
}

void BVLiveDetectViewController::evaluateFace(const std::optional<QRectF>& face) {
    if (m_paused) return;
    const bool good = face && BVLiveDetection::isGoodFace(*face, faceTargetRect());
    if (!m_counter.next(good) || m_capturing) return;
    m_capturing = true;
    const QImage photo = d->camera ? d->camera->still() : QImage();
    if (photo.isNull()) {
        BVConsole::print(QStringLiteral("⚠️ 拍照失败：未知错误"));
        m_capturing = false;
        return;
    }
    pauseDetection();
    faceImage.accept(photo);
    BVConsole::print(QStringLiteral("✅ 已捕获照片，大小：") + QString::number(photo.sizeInBytes()) + QStringLiteral(" 字节"));
    m_capturing = false;
}

void BVLiveDetectViewController::startDetectionTimer() {
    stopDetectionTimer();
    QPointer<BVLiveDetectViewController> weak(this);
    d->timer = kit::Clock::scheduler()->scheduleAfter(rx::Duration(kTimeoutMs), [weak] {
        if (!weak) return;
        weak->pauseDetection();
        weak->showTimeoutAlert();
    });
}

void BVLiveDetectViewController::stopDetectionTimer() { d->timer.dispose(); }

void BVLiveDetectViewController::pauseDetection() {
    if (m_paused) return;
    m_paused = true;
    m_counter.reset();
    stopDetectionTimer();
    if (d->camera) d->camera->stop();
}

void BVLiveDetectViewController::resumeDetection() {
    if (!m_paused) return;
    m_paused = false;
    m_counter.reset();
    startDetectionTimer();
    if (d->camera) d->camera->start();
}

void BVLiveDetectViewController::showTimeoutAlert() {
    auto* alert = new kit::AlertController(QStringLiteral("操作超时"), QStringLiteral("请确保光线充足，正对相机并重新尝试"));
    alert->setOverrideUserInterfaceStyle(kit::Theme::index() == 0 ? kit::AlertInterfaceStyle::Dark : kit::AlertInterfaceStyle::Light);
    QPointer<BVLiveDetectViewController> weak(this);
    alert->addAction({QStringLiteral("重试"), kit::AlertActionStyle::Default, [weak] {
                          if (weak) weak->resumeDetection();
                      }});
    alert->addAction({QStringLiteral("取消"), kit::AlertActionStyle::Cancel, [weak] {
                          if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
                      }});
    present(alert, true);
}

void BVLiveDetectViewController::showRetryAlert() {
    pauseDetection();
    auto* alert = new kit::AlertController(QStringLiteral("请重试"), QString());
    QPointer<BVLiveDetectViewController> weak(this);
    alert->addAction({QStringLiteral("重试"), kit::AlertActionStyle::Default, [weak] {
                          if (weak) weak->resumeDetection();
                      }});
    alert->addAction({QStringLiteral("取消"), kit::AlertActionStyle::Cancel, [weak] {
                          if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
                      }});
    present(alert, true);
}

void BVLiveDetectViewController::viewWillDisappear(bool animated) {
    BVBaseViewController<BVLiveDetectViewModel>::viewWillDisappear(animated);
    stopDetectionTimer();
}

void BVLiveDetectViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVLiveDetectViewModel>::viewDidLayoutSubviews();
    const QRectF bounds = view()->bounds();
    m_preview->setFrame(bounds);
    const double top = navigationBarTotalHeight();
    m_mask->setFrame({0, top, bounds.width(), std::max(0.0, bounds.height() - top)});
}

#include "moc_BVLiveDetectViewController.cpp"
