// The new user's road, its identity check: from Me's capsule, the form's names typed and the sex
// and birth date picked on their wheels, the document's number and validity and both its sides
// through the back camera, the face through the front one, and the broker's approval.
#include "NewUserRoadFixture.h"

#include "account/kyc/BVCameraViewController.h"
#include "account/kyc/BVDocumentPhotoViews.h"
#include "account/kyc/BVDocumentUploadViewController.h"
#include "account/kyc/BVDocumentValidityDateSelectView.h"
#include "account/kyc/BVKycFormRows.h"
#include "account/kyc/BVLiveDetectViewController.h"
#include "account/kyc/BVRealNameAuthenViewController.h"
#include "account/kyc/BVUnderReviewViewController.h"
#include "account/kyc/BVUserDateSelectView.h"
#include "account/me/BVAccountViewController.h"
#include "account/panels/BVAccountHeaderView.h"
#include "account/panels/BVAccountVerificationView.h"
#include "base/picker/BVBaseTimeDatePickerView.h"
#include "base/picker/BVDatePickerSheet.h"
#include "base/picker/BVPickerWheelColumn.h"
#include "base/picker/BVTextPickerSheet.h"
#include "base/picker/BVUserVerifySelectView.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/text/Label.h"
#include "simulator/SimServer.h"
#include "support/Taps.h"
#include "sys/Localization.h"

void NewUserRoad::verifyIdentity(const std::optional<QString>& userId, BVUnderReviewViewController*& review) {
    // Me: a new user has sent nothing, so the capsule offers to verify now; a tap opens the form.
    BVAccountHeaderView* header = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (header = meTab()->currentHeader()) && header->verificationView(); }));
    EXPECT_EQ(BVSessionStore::shared().userModel().value()->isRealName.toStdString(), "3") << "a new user has sent nothing yet";
    EXPECT_EQ(header->verificationView()->triggerLabel()->text().toStdString(), sys::localized("立即认证").toStdString());
    tapOn(header->verificationView()->triggerLabel());
    auto* form = waitForTop<BVRealNameAuthenViewController>(5000);
    ASSERT_TRUE(form) << "the capsule opens the identity form";

    // The form: names typed, the sex and the birth date picked on their wheels.
    type(form->familyNameEntryView()->textField(), QStringLiteral("Newcomer"));
    type(form->realNameEntryView()->textField(), QStringLiteral("Robin"));
    tapOn(form->sexSelectView());
    BVTextPickerSheet* sexes = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (sexes = form->sexSelectView()->openPicker()) != nullptr; }));
    // The sheet is made before it slides up; its button takes taps once it is in place.
    ASSERT_TRUE(bvtest::waitUntil([&] { return sexes->presentingViewController() && !sexes->isBeingPresented(); }));
    time.settle(500);
    tapOn(sexes->doneButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return form->sexSelectView()->openPicker() == nullptr; })) << "the sex picker closes";
    time.settle(500);
    EXPECT_FALSE(form->sexSelectView()->selectValue.value().isEmpty());
    tapOn(form->dateSelectView());
    BVDatePickerSheet* birthday = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (birthday = form->dateSelectView()->openPicker()) != nullptr; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return birthday->presentingViewController() && !birthday->isBeingPresented(); }));
    time.settle(500);
    BVBaseTimeDatePickerView* wheels = birthday->datePicker();
    const int yearWheel = wheels->componentOf(BVBaseTimeDatePickerView::Field::Year);
    BVPickerWheelColumn* years = wheels->wheel(yearWheel);
    bvtest::dragUntilShown(window.get(), years, years->rowLabel(30), [this](int ms) { time.settle(ms); }, 20);
    bvtest::tapOn(window.get(), years->rowLabel(30));
    time.settle(800);
    const QString shownYear = wheels->rowTitle(yearWheel, wheels->selectedRow(yearWheel));
    const QDate shownDay = wheels->currentDate();
    ASSERT_TRUE(shownDay.isValid());
    tapOn(birthday->doneButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return form->dateSelectView()->openPicker() == nullptr; })) << "the date picker closes";
    time.settle(500);
    EXPECT_FALSE(form->sexSelectView()->selectValue.value().isEmpty());
    // The birth date kept is the day the wheels showed, an adult's.
    ASSERT_TRUE(form->dateSelectView()->selectDate);
    EXPECT_EQ(*form->dateSelectView()->selectDate, shownDay);
    EXPECT_TRUE(shownYear.contains(QString::number(shownDay.year()))) << shownYear.toStdString();
    EXPECT_LE(shownDay, QDate::currentDate().addYears(-18));
    ASSERT_TRUE(bvtest::waitUntil([&] { return form->nextButton()->isEnabled(); })) << "the form is complete";
    tapOn(form->nextButton());

    // The documents: the number, "valid for ever" on its wheel, both sides through the back camera.
    auto* documents = waitForTop<BVDocumentUploadViewController>();
    ASSERT_TRUE(documents);
    type(documents->numberView()->textField(), QStringLiteral("FR7766554"));
    tapOn(documents->dateSelectView());
    BVDatePickerSheet* validity = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (validity = documents->dateSelectView()->openPicker()) != nullptr; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return validity->presentingViewController() && !validity->isBeingPresented(); }));
    time.settle(500);
    BVBaseTimeDatePickerView* validityWheels = validity->datePicker();
    bvtest::tapOn(window.get(), validityWheels->wheel(validityWheels->componentOf(BVBaseTimeDatePickerView::Field::Year))->rowLabel(0));
    time.settle(800);
    tapOn(validity->doneButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return documents->dateSelectView()->openPicker() == nullptr; })) << "the validity picker closes";
    time.settle(500);
    EXPECT_EQ(documents->dateSelectView()->selectValue.value(), sys::localized("永久有效"));
    for (BVDocumentPhotoSlot* slot : {documents->idCardView()->frontView(), documents->idCardView()->versoView()}) {
        tapOn(slot);
        auto* camera = waitForTop<BVCameraViewController>(5000);
        ASSERT_TRUE(camera) << (top() ? top()->metaObject()->className() : "none") ;
        ASSERT_TRUE(bvtest::waitUntil([&] {
            tapOn(camera->takeButton());
            return camera->showsShot();
        }));
        tapOn(camera->overButton());
        ASSERT_EQ(waitForTop<BVDocumentUploadViewController>(), documents);
    }
    ASSERT_TRUE(documents->nextButton()->isEnabled());
    tapOn(documents->nextButton());

    // The face, from the front camera's feed: one photo, one submission, and the review shows.
    ASSERT_TRUE(waitForTop<BVLiveDetectViewController>());
    review = waitForTop<BVUnderReviewViewController>(15000);
    ASSERT_TRUE(review) << "the face step took its photo and the broker took the submission";
    time.settle(3000);
    EXPECT_EQ(server->requestCount("app.user/realauth"), 1) << "one submission, never resent";
    EXPECT_EQ(server->state().userRecord(*userId).value("isrealname").toString(), "0");
    ASSERT_TRUE(server->state().kycBook().find(*userId));
    EXPECT_EQ(server->state().kycBook().find(*userId)->fields.value("birthday").toString(), shownDay.toString(Qt::ISODate))
        << "the broker has the day the wheels showed";
    EXPECT_TRUE(bvtest::waitUntil([&] { return !review->states().reviewingView->isHidden(); }));

    // The broker approves; the review turns into success.
    ASSERT_EQ(control(QStringLiteral("/sim/kyc/decide"), {{"user", *userId}, {"status", "1"}}), 200);
    ASSERT_TRUE(bvtest::waitUntil([&] { return BVSessionStore::shared().userModel().value()->isRealName == "1"; }))
        << "the decision came on the user stream";
    time.settle(500);
    EXPECT_FALSE(review->states().succeedView->isHidden());
    // The approval makes the form's names the account holder's.
    EXPECT_EQ(server->state().userRecord(*userId).value("last_name").toString(), "Robin");
    EXPECT_EQ(server->state().userRecord(*userId).value("family_name").toString(), "Newcomer");
}
