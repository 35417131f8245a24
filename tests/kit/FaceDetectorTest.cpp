/*
 * Runs the detector on a portrait and on two inputs without a face, expecting boxes in fractions
 * of the image, largest first.
 */
#include "kit/media/FaceDetector.h"
#include "kit/media/MediaPlugin.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(FaceDetector, FindsThePortraitsFaceAndNoneInABlankFrame) {
    // Fatal checks, so a missing module or cascade is reported as such and not as an undetected
    // face.
    ASSERT_NE(kit::media::library(), nullptr) << "the media module (libbv_media.so) was not found";
    kit::FaceDetector detector;
    ASSERT_TRUE(detector.isReady()) << "the frontal-face cascade of opencv-data is missing";
    const QImage portrait(QStringLiteral(BV_TEST_DATA "/kyc/astronaut_face.png"));
    ASSERT_FALSE(portrait.isNull());
    const QList<QRectF> faces = detector.detect(portrait);
    ASSERT_FALSE(faces.isEmpty());
    // The face lies in the upper middle of the crop, at about a third of its width.
    const QRectF face = faces.first();
    EXPECT_GT(face.width(), 0.2);
    EXPECT_LT(face.width(), 0.6);
    EXPECT_GT(face.center().x(), 0.3);
    EXPECT_LT(face.center().x(), 0.7);
    EXPECT_LT(face.center().y(), 0.7);
    // Compares neighbours by area, equal ones allowed; a single face skips the loop.
    for (int i = 1; i < faces.size(); ++i) EXPECT_GE(faces[i - 1].width() * faces[i - 1].height(), faces[i].width() * faces[i].height());

    QImage blank(640, 480, QImage::Format_RGB32);
    blank.fill(Qt::gray);
    EXPECT_TRUE(detector.detect(blank).isEmpty());
    // A null image gives an empty list too.
    EXPECT_TRUE(detector.detect(QImage()).isEmpty());
}
