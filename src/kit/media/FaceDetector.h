#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <memory>

class QImage;

namespace kit {

// Finds faces in a camera frame: the frame is turned grey, its contrast equalised and scaled to
// 320 pixels wide, and searched with the frontal-face cascade of the system's OpenCV data
// (haarcascade_frontalface_default.xml, found at run time; BRISVALE_FACE_CASCADE names another).
// Rectangles are fractions of the frame (origin at the top left), largest first. Not thread-safe:
// one detector per thread.
class FaceDetector {
public:
    static constexpr int kWorkingWidth = 320;
    // The smallest face searched, in working pixels: a face big enough for the capture is larger.
    static constexpr int kMinimumFace = 40;
    FaceDetector();
    ~FaceDetector();
    FaceDetector(const FaceDetector&) = delete;
    FaceDetector& operator=(const FaceDetector&) = delete;

    // The cascade file used, or empty when none was found (then nothing is ever detected).
    static QString cascadePath();
    bool isReady() const;
    QList<QRectF> detect(const QImage& frame);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kit
