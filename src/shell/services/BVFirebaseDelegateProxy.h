#pragma once

#include "base/model/ActivityIndicator.h"
#include "rx/Observable.h"
#include "rx/DisposeBag.h"
#include "rx/PublishRelay.h"
#include "rx/Single.h"
#include "rx/Unit.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>

class BVRequestService;
class BVStartupResults;

// The one delegate of the outside services: the cloud-messaging token, the attribution service's
// deferred deep links and the push client's notification callbacks.
//
// A deferred deep link with a "token" signs a signed-out user in without the login screen, but
// only once the server has confirmed the token: the token is kept in the session store only when
// the session check answers "1"; otherwise the user stays signed out with no token stored.
class BVFirebaseDelegateProxy {
public:
    static BVFirebaseDelegateProxy& shared();
    BVFirebaseDelegateProxy(std::shared_ptr<BVRequestService> requests, BVStartupResults& results);

    // Cloud messaging: a new registration token.
    void didReceiveRegistrationToken(const std::optional<QString>& token);
    // Attribution: a deferred deep link. Always answers false (the service never opens it itself).
    bool didReceiveDeferredDeeplink(const QUrl& link);
    // Push client: a notification shown while the app is in front; answers the presentation
    // options (badge, sound and alert).
    int willPresentNotification(const QVariantMap& payload, bool remote);
    // Push client: the user tapped a notification.
    void didTapNotification(const QVariantMap& payload, bool remote);

    // One event per finished deferred sign-in (after the trade lists were stored).
    rx::PublishRelay<rx::Unit> signedIn;
    // True from a deferred sign-in token until its sign-in has ended, stored or refused; the outside
    // services store's deferredLinkLoading follows it.
    ActivityIndicator loading;

private:
    void buildChain();

    std::shared_ptr<BVRequestService> m_requests;
    BVStartupResults& m_results;
    rx::PublishRelay<QString> m_deferredToken;
    rx::DisposeBag m_disposeBag;
};
