/*
 * Finds the face cascade file, loads it once in the constructor through the media plugin, and
 * searches frames shrunk to the working width. A missing file, a missing library or a failed load
 * leaves the cascade pointer null; isReady reports that state, and detect answers it with an empty
 * list.
 */
#include "kit/media/FaceDetector.h"

#include "kit/media/MediaPlugin.h"

#include <QFileInfo>
#include <QImage>
#include <cmath>

namespace kit {

struct FaceDetector::Private {
    std::unique_ptr<media::FaceCascade> cascade;
};

QString FaceDetector::cascadePath() {
    const QString named = qEnvironmentVariable("BRISVALE_FACE_CASCADE");
    const QStringList candidates{named, QStringLiteral("/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml"),
                                 QStringLiteral("/usr/share/opencv/haarcascades/haarcascade_frontalface_default.xml")};
    // The first existing file wins, so the one named in the environment goes ahead of the
    // system's; a name that is no file is passed over.
    for (const QString& path : candidates)
        if (!path.isEmpty() && QFileInfo(path).isFile()) return path;
    return {};
}

FaceDetector::FaceDetector() : d(std::make_unique<Private>()) {
    const QString path = cascadePath();
    if (path.isEmpty()) {
        qWarning("face detection: no frontal-face cascade found (install opencv-data)");
        return;
    }
    media::Library* library = media::library();
    if (!library) return;
    d->cascade = library->makeFaceCascade();
    if (!d->cascade->load(path)) {
        qWarning("face detection: the cascade %s cannot be read", qPrintable(path));
        d->cascade.reset();
    }
}

FaceDetector::~FaceDetector() = default;

bool FaceDetector::isReady() const { return d->cascade != nullptr; }

QList<QRectF> FaceDetector::detect(const QImage& frame) {
    if (!d->cascade || frame.isNull() || frame.width() < 2 || frame.height() < 2) return {};
    // Keeps the proportions: 1280x720 becomes 320x180. A very wide frame could round to 0, hence
    // the floor of 1.
    const int height = std::max(1, int(std::lround(double(frame.height()) * kWorkingWidth / frame.width())));
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8)
                            .scaled(kWorkingWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QList<QRectF> faces;
    // Fractions hold for the frame at its own size too: x 80 of 320 gives 0.25.
    for (const QRect& r : d->cascade->detect(grey, kMinimumFace))
        faces.append(QRectF(double(r.x()) / grey.width(), double(r.y()) / grey.height(), double(r.width()) / grey.width(),
                            double(r.height()) / grey.height()));
    return faces;
}

} // namespace kit
