// The one place the app uses OpenCV.
#include "kit/media/module/MediaModule.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

namespace bvmedia {

namespace {

class OpenCVFaceCascade : public kit::media::FaceCascade {
public:
    bool load(const QString& path) override { return m_cascade.load(path.toStdString()); }

    QList<QRect> detect(const QImage& grey, int minimumSize) override {
        const cv::Mat wrapped(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()), size_t(grey.bytesPerLine()));
        cv::Mat equalised;
        cv::equalizeHist(wrapped, equalised);
        std::vector<cv::Rect> found;
        m_cascade.detectMultiScale(equalised, found, 1.15, 4, 0, cv::Size(minimumSize, minimumSize));
        std::sort(found.begin(), found.end(), [](const cv::Rect& a, const cv::Rect& b) { return a.area() > b.area(); });
        QList<QRect> faces;
        for (const cv::Rect& r : found) faces.append(QRect(r.x, r.y, r.width, r.height));
        return faces;
    }

private:
    cv::CascadeClassifier m_cascade;
};

} // namespace

std::unique_ptr<kit::media::FaceCascade> makeFaceCascade() { return std::make_unique<OpenCVFaceCascade>(); }

} // namespace bvmedia
