#include "account/kyc/BVKycScreens.h"

#include "account/kyc/BVCameraViewController.h"
#include "account/kyc/BVDocumentUploadViewController.h"
#include "account/kyc/BVKycRecords.h"
#include "account/kyc/BVLiveDetectViewController.h"
#include "account/kyc/BVLiveDetectViewModel.h"
#include "account/kyc/BVRealNameAuthenViewController.h"
#include "account/kyc/BVRegisterVerifyViewController.h"
#include "account/kyc/BVRealNameAuthenViewModel.h"
#include "account/kyc/BVVerificationStatusViewController.h"
#include "account/kyc/BVVerificationStatusViewModel.h"
#include "base/picker/BVDatePickerSheet.h"
#include "base/picker/BVTextPickerSheet.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

// The app's services of this folder's view models: the one place here that reaches the stores.

BVRealNameAuthenViewModel::Services BVRealNameAuthenViewModel::Services::live() {
    return {BVRequestService::app(), BVCountryStore::shared().countryList().asObservable(), BVCountryStore::shared().ipInfo().asObservable(),
            BVSessionStore::shared().userModel().asObservable()};
}

BVLiveDetectViewModel::Services BVLiveDetectViewModel::Services::live() { return {BVKycServices::live(), BVSessionStore::shared().userModel()}; }

BVVerificationStatusViewModel::Services BVVerificationStatusViewModel::Services::live() {
    return {BVRequestService::app(), BVSessionStore::shared().userModel()};
}

BVUnderReviewViewModel::Services BVUnderReviewViewModel::Services::live() { return {BVRequestService::app(), BVSessionStore::shared().userModel()}; }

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
