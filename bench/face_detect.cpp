// Face capture cost per camera frame: a 640 × 480 frame (the portrait of the tests scaled up on a
// grey field) through the detector's scaling, equalising and cascade, then the face test; and the
// face test alone. Budget: a frame within 15 ms on one core, the face test within 1 µs.
#include "account/kyc/BVLiveDetection.h"
#include "kit/media/FaceDetector.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include "support/BenchMain.h"

namespace {

QImage cameraFrame() {
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(QColor(120, 120, 120));
    const QImage portrait(QStringLiteral(BV_SOURCE_DIR "/tests/data/kyc/astronaut_face.png"));
    QPainter painter(&frame);
    painter.drawImage(QRectF(160, 60, 320, 320), portrait);
    return frame;
}

void BM_FrameThroughDetectorAndFaceTest(benchmark::State& state) {
    kit::FaceDetector detector;
    if (!detector.isReady()) {
        state.SkipWithError("no frontal-face cascade (install opencv-data)");
        return;
    }
    const QImage frame = cameraFrame();
    const QRectF target(0, 0, 1, 1);
    for (auto _ : state) {
        const QList<QRectF> faces = detector.detect(frame);
        benchmark::DoNotOptimize(!faces.isEmpty() && BVLiveDetection::isGoodFace(faces.first(), target));
    }
}
BENCHMARK(BM_FrameThroughDetectorAndFaceTest)->Unit(benchmark::kMillisecond);

void BM_FaceTestAlone(benchmark::State& state) {
    const QRectF target(67.5, 60, 240, 240);
    QRectF face(120, 110, 130, 140);
    for (auto _ : state) {
        face.translate(0.001, 0);
        benchmark::DoNotOptimize(BVLiveDetection::isGoodFace(face, target));
    }
}
BENCHMARK(BM_FaceTestAlone)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv, false); }
