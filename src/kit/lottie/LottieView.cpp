/*
 * Plays a Lottie animation by running a kit animation over the key path "progress". The
 * animation's steps arrive in setPresentationValue, which keeps them in m_shown; m_progress holds
 * the resting progress and counts only while m_shown is empty. draw() turns the current progress
 * into a frame and keeps the rendered image for the next paint. Code that ends a playback must
 * read the current progress before removing the animation, because the shown value may go with it.
 */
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
    m_name = name;
}

LottieView::LottieView(std::shared_ptr<LottieAnimation> animation, QWidget* parent)
    : View(parent), m_animation(std::move(animation)) {
    setUserInteractionEnabled(false);
}

LottieView::~LottieView() = default;

void LottieView::setLoopMode(LottieLoopMode mode) {
    if (mode == m_loopMode) return;
    m_loopMode = mode;
    // Playing again from the progress shown now makes the new mode take effect at once.
    if (isAnimationPlaying()) play();
}

void LottieView::setAnimationSpeed(double speed) {
    // Zero and negative speeds become 1, which also keeps the division in cycleDuration() valid.
    m_speed = speed > 0 ? speed : 1;
    if (isAnimationPlaying()) play();
}

void LottieView::setContentMode(ContentMode mode) {
    m_contentMode = mode;
    // The emptied image no longer has the size draw() wants, so the next paint renders afresh.
    m_rendered = {};
    update();
}

double LottieView::cycleDuration() const {
    // Without a file the view keeps a nominal second, so that playback still starts and ends.
    const double seconds = m_animation && m_animation->duration() > 0 ? m_animation->duration() : 1.0;
    return seconds / m_speed;
}

double LottieView::currentProgress() const { return m_shown.value_or(m_progress); }

void LottieView::setCurrentProgress(double progress) {
    // Stopping stores the playback's progress in m_progress, so it has to come before the new
    // value is set.
    stopPlayback();
    m_progress = std::clamp(progress, 0.0, 1.0);
    update();
}

int LottieView::currentFrame() const { return m_animation ? m_animation->frameAt(currentProgress()) : 0; }

void LottieView::play(std::function<void(bool)> completion) {
    // A single play at its end starts over, as a looping one would.
    double from = currentProgress();
    if (from >= 1) from = 0;
    kit::removeAnimation(this, playbackKey);
    m_progress = from;
    BasicAnimation animation;
    animation.keyPath = progressKey;
    animation.from = from;
    animation.to = 1.0;
    // Only the rest of the cycle is played: from 0.25 in a cycle of 4 seconds, it takes 3 seconds.
    animation.duration = cycleDuration() * (1 - from);
    // Repeating works only from 0, since each repeat starts at the animation's from value. A loop
    // begun at 0.25 would otherwise jump back to 0.25 on each round.
    if (m_loopMode == LottieLoopMode::Loop && from == 0) {
        animation.repeatCount = repeatForever;
        // An endless repeat has no natural end, so the completion can only report false.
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
        m_progress = 1;
        // A loop that started part way through goes on with whole cycles.
        if (m_loopMode == LottieLoopMode::Loop) return play(std::move(completion));
        update();
        if (completion) completion(true);
    });
}

void LottieView::stopPlayback() {
    if (!isAnimationPlaying()) return;
    // Keeps the place reached, which pause() then goes on showing.
    const double now = currentProgress();
    kit::removeAnimation(this, playbackKey);
    m_progress = now;
    m_shown.reset();
}

void LottieView::stop() {
    stopPlayback();
    m_progress = 0;
    update();
}

void LottieView::pause() {
    stopPlayback();
    update();
}

bool LottieView::isAnimationPlaying() const { return kit::hasAnimation(const_cast<LottieView*>(this), playbackKey); }

QSizeF LottieView::sizeThatFits(QSizeF) const { return m_animation ? QSizeF(m_animation->size()) : QSizeF(); }

QVariant LottieView::valueForKeyPath(const QString& keyPath) const {
    if (keyPath == progressKey) return currentProgress();
    return View::valueForKeyPath(keyPath);
}

void LottieView::setPresentationValue(const QString& keyPath, const QVariant& value) {
    if (keyPath != progressKey) return View::setPresentationValue(keyPath, value);
    // The clock steps faster than most files have frames: a step within the same frame draws nothing new.
    const int before = currentFrame();
    // The frames before and after this line are compared, so m_shown must change between the two
    // calls.
    m_shown = value.toDouble();
    if (currentFrame() != before) update();
}

void LottieView::clearPresentationValue(const QString& keyPath) {
    if (keyPath != progressKey) return View::clearPresentationValue(keyPath);
    m_shown.reset();
    update();
}

void LottieView::draw(QPainter& painter, const QRectF& rect) {
    if (!m_animation || rect.isEmpty()) return;
    const QRectF target = contentRect(m_contentMode, QSizeF(m_animation->size()), rect);
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rendered in device pixels and rounded up: a width of 33.3 points at ratio 2 is 66.6, so 67
    // pixels.
    const QSize pixels(int(std::ceil(target.width() * ratio)), int(std::ceil(target.height() * ratio)));
    const int frame = currentFrame();
    // Repaints with the same frame and size reuse the image instead of rendering again.
    if (frame != m_renderedFrame || m_rendered.size() != pixels) {
        m_rendered = m_animation->render(frame, pixels);
        m_rendered.setDevicePixelRatio(ratio);
        m_renderedFrame = frame;
    }
    painter.save();
    // A content mode may give a target larger than the view's rect; the part outside is cut off.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_rendered);
    painter.restore();
}

} // namespace kit

#include "moc_LottieView.cpp"
