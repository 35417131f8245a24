#pragma once

#include <QRectF>

// The rules of the face capture: how the camera's picture is turned for the face search, when a
// face is good (big enough, not too big, near the middle of the target square), and when enough
// good frames came in a row to take the photo.
namespace BVLiveDetection {

enum class VideoOrientation { portrait, portraitUpsideDown, landscapeRight, landscapeLeft };
enum class ImageOrientation { up, down, left, right, upMirrored, downMirrored, leftMirrored, rightMirrored };

// How a frame of the front (mirrored) or back camera lies for the face search.
ImageOrientation searchOrientation(VideoOrientation video, bool frontCamera);

struct FaceRule {
    double minFaceScale = 0.3;
    double maxFaceScale = 0.95;
    // The largest distance of the face's centre from the target's, as a share of the target's side.
    double maxCentreOffset = 0.5 * 0.35;
    int requiredStableFrames = 3;
};

// Whether `face` (in the target's coordinates) is good for a photo in `target`.
bool isGoodFace(const QRectF& face, const QRectF& target, const FaceRule& rule = {});

// Counts good frames in a row; a bad frame or a missing face starts again. `next` says whether this
// frame completes the run (the count then starts again).
class StableFaceCounter {
public:
    explicit StableFaceCounter(FaceRule rule = {}) : m_rule(rule) {}
    bool next(bool good);
    void reset() { m_count = 0; }
    int count() const { return m_count; }

private:
    FaceRule m_rule;
    int m_count = 0;
};

} // namespace BVLiveDetection
