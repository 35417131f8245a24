#pragma once
// The seam between the kit and the media module (module/, built as a plugin the kit loads when the
// first face detector or video reader is made, so that a run without either never maps OpenCV's
// or FFmpeg's libraries). Only Qt value types cross it, and every class here is abstract: the
// module needs no symbol of the kit.

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <memory>

namespace kit::media {

// Raised whenever a class below changes; the kit refuses a module of another version.
inline constexpr int pluginVersion = 1;
// The module's one exported function: `Library* bvMedia(int version)` (null for another version).
inline constexpr const char* pluginEntry = "bvMedia";

// A face cascade classifier.
class FaceCascade {
public:
    virtual ~FaceCascade() = default;
    // Reads the cascade file; false when it cannot be read.
    virtual bool load(const QString& path) = 0;
    // The faces in an 8-bit grey frame, at least `minimumSize` pixels wide, in the frame's pixels,
    // largest first.
    virtual QList<QRect> detect(const QImage& grey, int minimumSize) = 0;
};

// The frames of one video file, as kit::VideoFileReader describes them.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    virtual QString errorString() const = 0; // empty when the video opened
    virtual QImage read() = 0;
    virtual int nextImageDelay() const = 0;
    virtual bool rewind() = 0;
};

class Library {
public:
    virtual ~Library() = default;
    virtual std::unique_ptr<FaceCascade> makeFaceCascade() = 0;
    virtual std::unique_ptr<VideoDecoder> openVideo(const QString& path) = 0;
};

// The loaded module's library, or null when it cannot be had (said once on the console). Loads it
// on the first call, from any thread.
Library* library();

} // namespace kit::media
