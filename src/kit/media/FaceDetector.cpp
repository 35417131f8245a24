// The one place the app uses OpenCV.
#include "kit/media/FaceDetector.h"

#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

namespace kit {

struct FaceDetector::Private {
    cv::CascadeClassifier cascade;
    bool ready = false;
};

QString FaceDetector::cascadePath() {
    const QString named = qEnvironmentVariable("BRISVALE_FACE_CASCADE");
    const QStringList candidates{named, QStringLiteral("/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml"),
                                 QStringLiteral("/usr/share/opencv/haarcascades/haarcascade_frontalface_default.xml")};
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
    d->ready = d->cascade.load(path.toStdString());
    if (!d->ready) qWarning("face detection: the cascade %s cannot be read", qPrintable(path));
}

FaceDetector::~FaceDetector() = default;

bool FaceDetector::isReady() const { return d->ready; }

QList<QRectF> FaceDetector::detect(const QImage& frame) {
    if (!d->ready || frame.isNull() || frame.width() < 2 || frame.height() < 2) return {};
    const int height = std::max(1, int(std::lround(double(frame.height()) * kWorkingWidth / frame.width())));
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8)
                            .scaled(kWorkingWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const cv::Mat wrapped(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()), size_t(grey.bytesPerLine()));
    cv::Mat equalised;
    cv::equalizeHist(wrapped, equalised);
    std::vector<cv::Rect> found;
    d->cascade.detectMultiScale(equalised, found, 1.15, 4, 0, cv::Size(kMinimumFace, kMinimumFace));
    std::sort(found.begin(), found.end(), [](const cv::Rect& a, const cv::Rect& b) { return a.area() > b.area(); });
    QList<QRectF> faces;
    for (const cv::Rect& r : found)
        faces.append(QRectF(double(r.x) / grey.width(), double(r.y) / grey.height(), double(r.width) / grey.width(),
                            double(r.height) / grey.height()));
    return faces;
}

} // namespace kit
