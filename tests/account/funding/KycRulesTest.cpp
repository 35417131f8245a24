// The pure rules of identity verification: the face test and its run of good frames, the turn of
// a frame for the face search, and the offset of the photo requirements.
#include "account/kyc/BVCameraView.h"
#include "account/kyc/BVCameraViewController.h"
#include "account/kyc/BVDocumentUploadViewModel.h"
#include "account/kyc/BVFaceMaskView.h"
#include "account/kyc/BVLiveDetection.h"

#include <gtest/gtest.h>

using namespace BVLiveDetection;

TEST(KycRules, AFaceIsGoodWhenItsSizeAndCentreFitTheTarget) {
    const QRectF target(0, 0, 200, 200); // side 200, centre (100, 100)
    struct Case {
        QRectF face;
        bool good;
    } cases[] = {
        {{70, 70, 60, 60}, true},      // 0.30 of the side, centred
        {{71, 71, 58, 58}, false},     // below 0.3
        {{5, 5, 190, 190}, true},      // 0.95
        {{4, 4, 192, 192}, false},     // above 0.95
        {{105, 70, 60, 60}, true},     // centre 35 off: exactly 0.175 of the side
        {{106, 70, 60, 60}, false},    // 36 off
        {{70, 70, 0, 0}, false},       // no face
    };
    for (const Case& c : cases) EXPECT_EQ(isGoodFace(c.face, target), c.good) << c.face.x() << "," << c.face.width();
    EXPECT_FALSE(isGoodFace({70, 70, 60, 60}, QRectF()));
}

TEST(KycRules, ThreeGoodFramesInARowTakeThePhotoAndABadOneStartsAgain) {
    StableFaceCounter counter;
    EXPECT_FALSE(counter.next(true));
    EXPECT_FALSE(counter.next(true));
    EXPECT_FALSE(counter.next(false));
    EXPECT_FALSE(counter.next(true));
    EXPECT_FALSE(counter.next(true));
    EXPECT_TRUE(counter.next(true));
    EXPECT_EQ(counter.count(), 0);
}

TEST(KycRules, TheFrameTurnFollowsTheVideoOrientationAndTheCamera) {
    using V = VideoOrientation;
    using I = ImageOrientation;
    struct Case {
        V video;
        I front, back;
    } cases[] = {
        {V::portrait, I::leftMirrored, I::right},
        {V::portraitUpsideDown, I::rightMirrored, I::left},
        {V::landscapeRight, I::upMirrored, I::down},
        {V::landscapeLeft, I::downMirrored, I::up},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(searchOrientation(c.video, true), c.front);
        EXPECT_EQ(searchOrientation(c.video, false), c.back);
    }
}

TEST(KycRules, RequirementsFollowThePhotoAreaOnPhonesAndTablets) {
    struct Case {
        const char* type;
        bool same;
        double phone, tablet;
    } cases[] = {{"id", true, 290, 410}, {"passport", false, 290, 410}, {"passport", true, 158, 218}, {"car", true, 158, 218}, {"car", false, 158, 218}};
    for (const Case& c : cases) {
        EXPECT_EQ(BVDocumentUploadViewModel::askOffset(c.type, c.same, false), c.phone) << c.type;
        EXPECT_EQ(BVDocumentUploadViewModel::askOffset(c.type, c.same, true), c.tablet) << c.type;
    }
}

TEST(KycRules, TheDocumentCamerasHoleIsCentredOnItsShade) {
    // A phone 375 points wide: the shade is 475 high.
    EXPECT_EQ(HollowView::holeRect({375, 475}, 375), QRectF(16, 119.5, 343, 236));
    const QRectF wide = HollowView::holeRect({375, 600}, 375);
    EXPECT_DOUBLE_EQ(wide.center().y(), 300);
}

TEST(KycRules, TheFaceHoleIsCentredSixtyBelowTheMasksTop) {
    BVFaceMaskView mask;
    for (double width : {375.0, 320.0}) {
        mask.setFrame({0, 0, width, 700});
        const QRectF hole = mask.holeRect();
        EXPECT_DOUBLE_EQ(hole.width(), 240);
        EXPECT_DOUBLE_EQ(hole.top(), 60);
        EXPECT_DOUBLE_EQ(hole.center().x(), width / 2);
    }
}
