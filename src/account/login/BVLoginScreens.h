#pragma once

#include "foundation/models/account/BVLoginInfoModel.h"

#include <QString>
#include <functional>
#include <utility>

namespace kit { class ViewController; }
namespace rx {
template <class T> class PublishSubject;
template <class T> class Observable;
class DisposeBag;
} // namespace rx
struct BVCountryModel;
class BVLoginPhoneNumberView;

// What the sign-in screens share: how a finished sign-in closes its flow, the second step they
// open, the outside sign-in services they start, and their registration at launch.
namespace BVLoginScreens {

// Makers of every sign-in, registration and recovery screen the app opens by name, and the
// presenters of the login route and of the signed-out-elsewhere notice.
void registerScreens();

// Closes the sign-in: the whole presented login flow when it started on the login screen, else
// the navigation back to its root; then posts "loginSuccess".
void finishSignIn(kit::ViewController* screen);
// Pushes the code step for a login answer without token.
void pushLoginCodeStep(const BVLoginInfoModel& record, kit::ViewController* screen);
// The account field shows each chosen `country`; each `openPicker` (with the current country code)
// opens the country picker as a sheet over the screen, whose pick goes to `picked`.
void bindCountryPicker(kit::ViewController* screen, BVLoginPhoneNumberView* phone, const rx::Observable<BVCountryModel>& country,
                       const rx::Observable<QString>& openPicker, rx::PublishSubject<BVCountryModel>* picked, rx::DisposeBag& bag);
// Defined beside the registration and recovery screens (account/register, which builds on this
// folder): their makers under their names, and the push of recovery for `account` of `type`.
void registerRegistrationScreens();
void pushForgotPassword(kit::ViewController* from, BVLoginType type, const QString& account);

// The outside sign-in services, reporting their tokens into the screen's streams.
struct SignInSubjects {
    rx::PublishSubject<QString>* appleCode;
    rx::PublishSubject<QString>* googleIdToken;
    rx::PublishSubject<QString>* facebookAccessToken;
    rx::PublishSubject<std::pair<QString, QString>>* facebookJWT;
};
void startAppleSignIn(const SignInSubjects& subjects);
void startGoogleSignIn(const SignInSubjects& subjects);
void startFacebookLogin(const SignInSubjects& subjects);
// The console cause of an Apple sign-in error code and the toast "授权失败", whatever the code.
void showAppleSignInError(int code);

} // namespace BVLoginScreens
