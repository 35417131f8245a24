#include "kit/lottie/LottieView.h"

#include "kit/anim/Animate.h"
#include "kit/lottie/LottieAnimation.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kit {

namespace {
const QString progressKey = QStringLiteral("progress");
const QString playbackKey = QStringLiteral("lottiePlayback");
} // namespace

LottieView::LottieView(const QString& name, QWidget* parent) : LottieView(LottieAnimation::named(name), parent) {
    name_ = name;
}

LottieView::LottieView(std::shared_ptr<LottieAnimation> animation, QWidget* parent)
    : View(parent), animation_(std::move(animation)) {
    setUserInteractionEnabled(false);
}

LottieView::~LottieView() = default;

void LottieView::setLoopMode(LottieLoopMode mode) {
    if (mode == loopMode_) return;
    loopMode_ = mode;
    if (isAnimationPlaying()) play();
}

void LottieView::setAnimationSpeed(double speed) {
    speed_ = speed > 0 ? speed : 1;
    if (isAnimationPlaying()) play();
}

void LottieView::setContentMode(ContentMode mode) {
    contentMode_ = mode;
    rendered_ = {};
    update();
}

double LottieView::cycleDuration() const {
    // Without a file the view keeps a nominal second, so that playback still starts and ends.
    const double seconds = animation_ && animation_->duration() > 0 ? animation_->duration() : 1.0;
    return seconds / speed_;
}

double LottieView::currentProgress() const { return shown_.value_or(progress_); }

void LottieView::setCurrentProgress(double progress) {
    stopPlayback();
    progress_ = std::clamp(progress, 0.0, 1.0);
    update();
}

int LottieView::currentFrame() const { return animation_ ? animation_->frameAt(currentProgress()) : 0; }

void LottieView::play(std::function<void(bool)> completion) {
    // A single play at its end starts over, as a looping one would.
    double from = currentProgress();
    if (from >= 1) from = 0;
    kit::removeAnimation(this, playbackKey);
    progress_ = from;
    BasicAnimation animation;
    animation.keyPath = progressKey;
    animation.from = from;
    animation.to = 1.0;
    animation.duration = cycleDuration() * (1 - from);
    if (loopMode_ == LottieLoopMode::Loop && from == 0) {
        animation.repeatCount = repeatForever;
        kit::addAnimation(this, playbackKey, animation, [completion = std::move(completion)](bool) {
            if (completion) completion(false);
        });
        return;
    }
    kit::addAnimation(this, playbackKey, animation, [this, completion = std::move(completion)](bool finished) mutable {
        if (!finished) {
            if (completion) completion(false);
            return;
        }
        progress_ = 1;
        // A loop that started part way through goes on with whole cycles.
        if (loopMode_ == LottieLoopMode::Loop) return play(std::move(completion));
        update();
        if (completion) completion(true);
    });
}

void LottieView::stopPlayback() {
    if (!isAnimationPlaying()) return;
    const double now = currentProgress();
    kit::removeAnimation(this, playbackKey);
    progress_ = now;
    shown_.reset();
}

void LottieView::stop() {
    stopPlayback();
    progress_ = 0;
    update();
}

void LottieView::pause() {
    stopPlayback();
    update();
}

bool LottieView::isAnimationPlaying() const { return kit::hasAnimation(const_cast<LottieView*>(this), playbackKey); }

QSizeF LottieView::sizeThatFits(QSizeF) const { return animation_ ? QSizeF(animation_->size()) : QSizeF(); }

QVariant LottieView::valueForKeyPath(const QString& keyPath) const {
    if (keyPath == progressKey) return currentProgress();
    return View::valueForKeyPath(keyPath);
}

void LottieView::setPresentationValue(const QString& keyPath, const QVariant& value) {
    if (keyPath != progressKey) return View::setPresentationValue(keyPath, value);
    shown_ = value.toDouble();
    update();
}

void LottieView::clearPresentationValue(const QString& keyPath) {
    if (keyPath != progressKey) return View::clearPresentationValue(keyPath);
    shown_.reset();
    update();
}

void LottieView::draw(QPainter& painter, const QRectF& rect) {
    if (!animation_ || rect.isEmpty()) return;
    const QRectF target = contentRect(contentMode_, QSizeF(animation_->size()), rect);
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels(int(std::ceil(target.width() * ratio)), int(std::ceil(target.height() * ratio)));
    const int frame = currentFrame();
    if (frame != renderedFrame_ || rendered_.size() != pixels) {
        rendered_ = animation_->render(frame, pixels);
        rendered_.setDevicePixelRatio(ratio);
        renderedFrame_ = frame;
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, rendered_);
    painter.restore();
}

} // namespace kit
