#pragma once

#include "account/login/BVLoginServices.h"
#include "foundation/models/account/BVLoginInfoModel.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

class ActivityIndicator;
class BVAPI;
class BVBaseViewModel;
namespace sys { class JSON; }

// The tokens the outside sign-in services give the login and registration screens.
struct BVSignInTokens {
    rx::Observable<QString> appleCode;
    rx::Observable<QString> googleIdToken;
    rx::Observable<QString> facebookAccessToken;
    rx::Observable<std::pair<QString, QString>> facebookJWT;  // authentication token, nonce
};

// How a sign-in ended: signed in (the post-login chain finished) or waiting for a code.
struct BVSignInOutcome {
    std::optional<BVLoginInfoModel> twoStep;
};

// The one way every login and registration finishes, for the view model that owns it (whose
// trackers count its requests): the answer decides between a second step and a stored token, then
// the post-login chain loads the user into the store and connects the user-event stream.
//
// A chain that does not reach its end (a failed request, or the screen closed on the way) is
// rolled back: the token goes and the session is cleared, so the user is never half signed in.
class BVLoginChain {
public:
    enum class Answer { signedIn, twoStep, refused };
    // Attribution token of a user created by this sign-in.
    static constexpr const char* newUserEventToken = "c4nz1w";

    BVLoginChain(BVLoginServices services, BVBaseViewModel& trackers);

    // With a token: stores it and, for a new user of an outside account (`method` not empty),
    // sends the registration events. Without one: a second step when `allowTwoStep` and the answer
    // carries a credential; otherwise refused with the toast "授权失败", nothing stored.
    Answer handleLoginAnswer(const BVLoginInfoModel& answer, const QString& method, bool allowTwoStep) const;
    // The requests and store updates after a stored token; emits once at the end, then completes.
    // Without IP information in the store it is asked for first.
    rx::Observable<rx::Unit> runPostLoginChain() const;
    // One sign-in request through to its end: tracked by hudLoading; a failed request or a refused
    // answer ends without a value.
    rx::Observable<BVSignInOutcome> signIn(const BVAPI& request, const QString& method, bool allowTwoStep) const;

    // Each token exchanged at the broker for a login answer (with the stored invite code and the
    // device identifier), then as signIn(); a token while a sign-in runs is ignored.
    rx::Observable<BVSignInOutcome> outsideSignIns(const BVSignInTokens& tokens) const;

    const BVLoginServices& services() const { return m_services; }

private:
    BVLoginServices m_services;
    BVBaseViewModel& m_trackers;
};

// A request that ends with one event on a 2xx answer and without a value on a failure, tracked by
// `indicator`; the code screens send their codes with it.
rx::Observable<rx::Unit> quietRequest(const BVLoginServices& services, const BVAPI& api, const ActivityIndicator& indicator);
// The same, with the answer.
rx::Observable<sys::JSON> quietRequestJSON(const BVLoginServices& services, const BVAPI& api, const ActivityIndicator& indicator);
