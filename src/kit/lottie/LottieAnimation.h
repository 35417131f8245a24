#pragma once

#include <QSize>
#include <QString>
#include <memory>

class QByteArray;
class QImage;

namespace kit {

// A vector animation in the Lottie JSON format, parsed once and drawn frame by frame.
// Animations named after a file of resources/lottie/ are shared through a cache, so that every
// view playing the same logo parses it once. Drawing is for the main thread.
class LottieAnimation {
public:
    // The animation of resources/lottie/<name>.json, or nullptr (with one console line per name)
    // when it is missing or unreadable.
    static std::shared_ptr<LottieAnimation> named(const QString& name);
    // nullptr when the data is no Lottie animation.
    static std::shared_ptr<LottieAnimation> fromData(const QByteArray& json, const QString& cacheKey);

    ~LottieAnimation();

    QSize size() const;     // the canvas, in points
    int totalFrames() const;
    double duration() const; // seconds at speed 1
    // The frame shown at progress 0-1 of one cycle.
    int frameAt(double progress) const;
    // The frame drawn to fill `pixelSize` (the aspect is kept by the caller).
    QImage render(int frame, QSize pixelSize) const;

private:
    struct Private;
    explicit LottieAnimation(std::unique_ptr<Private> data);
    std::unique_ptr<Private> d;
};

} // namespace kit
