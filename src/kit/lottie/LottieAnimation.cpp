/*
 * Wraps an rlottie animation: loads it from JSON, by name through a shared cache if wanted, and
 * renders single frames into images. Loading refuses data without frames, so the other methods can
 * use the animation without checking it. A caller turns progress into a frame number with
 * frameAt() and passes that to render().
 */
#include "kit/lottie/LottieAnimation.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <rlottie.h>

namespace kit {

struct LottieAnimation::Private {
    std::unique_ptr<rlottie::Animation> animation;
};

LottieAnimation::LottieAnimation(std::unique_ptr<Private> data) : d(std::move(data)) {}
LottieAnimation::~LottieAnimation() = default;

std::shared_ptr<LottieAnimation> LottieAnimation::fromData(const QByteArray& json, const QString& cacheKey) {
    auto p = std::make_unique<Private>();
    // The parser keeps its own model cache keyed by this text; an empty key bypasses it.
    p->animation = rlottie::Animation::loadFromData(json.toStdString(), cacheKey.toStdString(), "", !cacheKey.isEmpty());
    if (!p->animation || p->animation->totalFrame() == 0) return nullptr;
    // The constructor is private, which rules out make_shared.
    return std::shared_ptr<LottieAnimation>(new LottieAnimation(std::move(p)));
}

std::shared_ptr<LottieAnimation> LottieAnimation::named(const QString& name) {
    static std::mutex lock;
    static QHash<QString, std::shared_ptr<LottieAnimation>> cache;
    static QSet<QString> reported;
    // Held during the parsing as well, so two callers asking for the same new name at once parse
    // it only once.
    std::lock_guard guard(lock);
    if (auto found = cache.find(name); found != cache.end()) return *found;
    QFile file(QStringLiteral(":/lottie/%1.json").arg(name));
    std::shared_ptr<LottieAnimation> animation;
    // The prefix keeps keys of named animations apart from keys other callers pass to fromData().
    if (file.open(QIODevice::ReadOnly)) animation = fromData(file.readAll(), QStringLiteral("lottie:") + name);
    // A failure is not put in the cache: the next call tries the file again, but the warning comes
    // once per name.
    if (!animation) {
        if (!reported.contains(name)) qWarning().noquote() << "Lottie animation not found or unreadable:" << name;
        reported.insert(name);
        return nullptr;
    }
    cache.insert(name, animation);
    return animation;
}

QSize LottieAnimation::size() const {
    size_t w = 0, h = 0;
    d->animation->size(w, h);
    return QSize(int(w), int(h));
}

int LottieAnimation::totalFrames() const { return int(d->animation->totalFrame()); }
double LottieAnimation::duration() const { return d->animation->duration(); }

int LottieAnimation::frameAt(double progress) const {
    const int last = std::max(0, totalFrames() - 1);
    // Progress is spread over the frame indexes, not the frame count, so that 1 gives the last
    // frame. With 61 frames the last index is 60: progress 0.5 gives 30, and 0.99 gives 59.4,
    // rounded to 59.
    return std::clamp(int(std::lround(std::clamp(progress, 0.0, 1.0) * last)), 0, last);
}

QImage LottieAnimation::render(int frame, QSize pixelSize) const {
    if (pixelSize.isEmpty()) return {};
    // The renderer writes premultiplied 32-bit ARGB words, the layout of this image format.
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels.
    image.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t*>(image.bits()), size_t(image.width()), size_t(image.height()),
                             size_t(image.bytesPerLine()));
    // Frames out of range show the first or last one. The false turns off rlottie's own aspect
    // keeping, so the drawing fills the surface.
    d->animation->renderSync(size_t(std::clamp(frame, 0, std::max(0, totalFrames() - 1))), surface, false);
    return image;
}

} // namespace kit
