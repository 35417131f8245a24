#include "account/kyc/BVLiveDetection.h"

#include <QLineF>
#include <algorithm>

namespace BVLiveDetection {

ImageOrientation searchOrientation(VideoOrientation video, bool frontCamera) {
    switch (video) {
    case VideoOrientation::portraitUpsideDown: return frontCamera ? ImageOrientation::rightMirrored : ImageOrientation::left;
    case VideoOrientation::landscapeRight: return frontCamera ? ImageOrientation::upMirrored : ImageOrientation::down;
    case VideoOrientation::landscapeLeft: return frontCamera ? ImageOrientation::downMirrored : ImageOrientation::up;
    case VideoOrientation::portrait: break;
    }
    return frontCamera ? ImageOrientation::leftMirrored : ImageOrientation::right;
}

bool isGoodFace(const QRectF& face, const QRectF& target, const FaceRule& rule) {
    const double side = std::min(target.width(), target.height());
    if (side <= 0 || face.isEmpty()) return false;
    const double offset = QLineF(face.center(), target.center()).length();
    return face.width() >= rule.minFaceScale * side && face.width() <= rule.maxFaceScale * side && offset <= rule.maxCentreOffset * side;
}

bool StableFaceCounter::next(bool good) {
    if (!good) {
        m_count = 0;
        return false;
    }
    if (++m_count < m_rule.requiredStableFrames) return false;
    m_count = 0;
    return true;
}

} // namespace BVLiveDetection
