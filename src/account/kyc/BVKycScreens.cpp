#include "account/kyc/BVKycScreens.h"

#include "account/kyc/BVCameraViewController.h"
#include "account/kyc/BVDocumentUploadViewController.h"
#include "account/kyc/BVKycRecords.h"
#include "account/kyc/BVLiveDetectViewController.h"
#include "account/kyc/BVRealNameAuthenViewController.h"
#include "account/kyc/BVRegisterVerifyViewController.h"
#include "account/kyc/BVVerificationStatusViewController.h"
#include "base/picker/BVDatePickerSheet.h"
#include "base/picker/BVTextPickerSheet.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "sys/Localization.h"

namespace BVKycScreens {

void registerScreens() {
    BVRouteScreens::add<BVRealNameAuthenViewController>(BVScreenName::realNameAuthentication);
    BVRouteScreens::add<BVRegisterVerifyViewController>(BVScreenName::registrationVerify);
    BVRouteScreens::add<BVVerificationStatusViewController>(BVScreenName::verificationStatus);
    BVRouteScreens::add<BVDocumentUploadViewController>(BVScreenName::documentUpload);
    BVRouteScreens::add<BVCameraViewController>(BVScreenName::documentCamera);
    BVRouteScreens::add<BVLiveDetectViewController>(BVScreenName::faceCapture);
    // The pickers by name open as the verification rows set them up: the document types, and the
    // validity from today with "永久有效" first.
    BVRouteScreens::add(BVScreenName::textPickerSheet, [] { return new BVTextPickerSheet(BVKycDocumentTypes::localisedNames(), 0); });
    BVRouteScreens::add(BVScreenName::datePickerSheet, [] {
        const QDate today = QDate::currentDate();
        auto* sheet = new BVDatePickerSheet(today, today.addYears(100));
        sheet->setFirstRow(sys::localized(QStringLiteral("永久有效")), false);
        return sheet;
    });
}

} // namespace BVKycScreens
