#pragma once

#include "rx/Fwd.h"

#include <QString>
#include <functional>
#include <memory>

// What the outside services hand the app: the device's cloud-messaging token and whether a
// deferred deep link's sign-in is running. Relays hand their current value to each new observer
// and tell every observer of each change, synchronously on the writer's thread, in the order they
// subscribed. The token is read and written on the main thread.
//
// The store registers each new cloud-messaging token through the registrar the app shell
// installs at launch; a newer token abandons the registration of an older one.
class BVOutsideServicesStore {
public:
    static BVOutsideServicesStore& shared();
    // A store of its own, for tests; the app uses shared().
    BVOutsideServicesStore();
    ~BVOutsideServicesStore();
    BVOutsideServicesStore(const BVOutsideServicesStore&) = delete;
    BVOutsideServicesStore& operator=(const BVOutsideServicesStore&) = delete;

    // The latest cloud-messaging token (empty until one came).
    QString FCMToken() const;
    void setFCMToken(const QString& token);
    const rx::PublishSubject<QString>& fcmTokenSubject() const;

    // True while a sign-in token that came with a deferred deep link is checked and the user's data
    // loads (written by the outside-services delegate, shown by the home screen).
    const rx::BehaviorRelay<bool>& deferredLinkLoading() const;

    // Sends a cloud-messaging token to the server (with the push client's registration identifier)
    // and completes; installed by the app shell. Without one, tokens are kept but not sent.
    using FCMTokenRegistrar = std::function<rx::Observable<rx::Unit>(const QString& token, const QString& language)>;
    void setFCMTokenRegistrar(FCMTokenRegistrar registrar);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
