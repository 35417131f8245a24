// The identity verification screens' fixture: a window with the request service and the uploads in
// memory, the cameras fed by pictures and time virtual.
#pragma once

#include "KycWindowTest.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/kyc/BVCameraNavBar.h"
#include "account/kyc/BVCameraViewController.h"
#include "account/kyc/BVDocumentAskView.h"
#include "account/kyc/BVDocumentPhotoViews.h"
#include "account/kyc/BVDocumentValidityDateSelectView.h"
#include "account/kyc/BVDocumentUploadViewController.h"
#include "account/kyc/BVKycServices.h"
#include "account/kyc/BVVerificationStatusViewModel.h"
#include "account/login/BVCountryListViewController.h"
#include "account/login/BVLoginViewController.h"
#include "account/kyc/BVFaceMaskView.h"
#include "account/kyc/BVKycFormRows.h"
#include "account/kyc/BVLiveDetectViewController.h"
#include "account/kyc/BVRealNameAuthenViewController.h"
#include "account/kyc/BVRegisterVerifyViewController.h"
#include "account/kyc/BVUnderReviewViewController.h"
#include "account/kyc/BVUserDateSelectView.h"
#include "account/kyc/BVVerificationStateScreen.h"
#include "account/kyc/BVVerificationStatusViewController.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/picker/BVPickerWheelColumn.h"
#include "base/picker/BVTextPickerSheet.h"
#include "base/picker/BVUserVerifySelectView.h"
#include "account/palette/AccountPalette.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/alert/AlertController.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "network/BVConsole.h"
#include "kit/media/Camera.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/Keys.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QFile>
#include <algorithm>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace kycscreens {

inline QImage picture(QColor color, QSize size = {375, 812}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class KycScreensTest : public bvtest::KycWindowTest {
protected:
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    QList<QImage> uploaded;
    BVKycServices kyc{requests, [this](const QImage& image) {
                          uploaded.append(image);
                          return rx::Single<sys::JSON>::just(QJsonObject{{"url", QString("http://127.0.0.1/uploads/7/%1.jpg").arg(uploaded.size())}});
                      }};

    void SetUp() override {
        bvtest::KycWindowTest::SetUp();
        BVUserModel user;
        user.userId = "7";
        user.isRealName = "3";
        BVSessionStore::shared().userModel().accept(user);
    }
    void TearDown() override {
        BVSessionStore::shared().userModel().accept(std::nullopt);
        bvtest::WindowTest::TearDown();
    }
    // The signed-in user's record comes again with its identity state (the status, a decision).
    static void userRecordWithState(const char* isRealName) {
        BVUserModel user = *BVSessionStore::shared().userModel().value();
        user.isRealName = QString::fromLatin1(isRealName);
        BVSessionStore::shared().userModel().accept(user);
    }
    QString userState() const { return BVSessionStore::shared().userModel().value()->isRealName; }
    // The status screen pushed for a user and an answer both in `state`, once it has loaded.
    BVVerificationStatusViewController* pushStatusScreen(const char* state) {
        userRecordWithState(state);
        requests->answers[BVCase::getRealauthStatus] = QJsonObject{{"status", QString::fromLatin1(state)}};
        auto* screen = new BVVerificationStatusViewController;
        screen->setViewModel(std::make_shared<BVVerificationStatusViewModel>(BVVerificationStatusViewModel::Services{requests, BVSessionStore::shared().userModel()}));
        navigation->pushViewController(screen, false);
        run();
        return screen;
    }
};

inline BVRealSubmitModel sampleForm() { return {"France", "FR", "France", "FR", "Silva", "Ana", "0", "1990-05-06", "", ""}; }

} // namespace kycscreens

using kycscreens::KycScreensTest;
using kycscreens::picture;
using kycscreens::sampleForm;
