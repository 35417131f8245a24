#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

// What the app asks of the outside services (push client, install attribution, analytics with
// crash log and cloud messaging, Facebook and Google sign-in). The local implementations record
// each call in BVServiceLog, where tests read them, and answer as a service without network would.
class BVOutsideServices {
public:
    virtual ~BVOutsideServices() = default;

    static BVOutsideServices& shared();

    // Facebook login and app events.
    virtual void facebookLaunch(bool autoLogEvents, bool advertiserIdCollection);
    virtual bool facebookHandleURL(const QUrl& url);
    virtual void facebookActivateApp();
    virtual void facebookLogPurchase(double amount, const QString& currency, const QVariantMap& parameters);
    virtual void facebookLogEvent(const QString& name, const QVariantMap& parameters);
    // Google sign-in.
    virtual bool googleHandleURL(const QUrl& url);

    // Outside-account sign-in: a token for the broker's server, the user's cancellation or a
    // failure. The local services sign in the test identity named by BRISVALE_SIGNIN ("cancel" and
    // "fail" answer so; any other text is the subject, "user" by default) and answer at once with
    // the token "test-<provider>-<subject>"; a limited Facebook login's token ends in "." and the
    // nonce it was given.
    struct SignInResult {
        enum class Outcome { success, cancelled, failed };
        Outcome outcome = Outcome::failed;
        QString token;
        QString error;
    };
    using SignInCompletion = std::function<void(const SignInResult&)>;
    virtual void appleSignIn(SignInCompletion completion);   // the authorization code
    virtual void googleSignIn(SignInCompletion completion);  // the ID token
    // With tracking the login gives an access token, without it (limited) an authentication token.
    virtual void facebookLogin(bool tracking, const QString& nonce, SignInCompletion completion);
    // The tracking permission: 0 not determined, 1 restricted, 2 denied, 3 authorised. This machine
    // has no prompt: nothing is ever authorised.
    virtual int trackingAuthorizationStatus();

    // Install attribution.
    virtual void attributionStart(const QString& appToken, bool production, int logLevel, const QString& defaultTracker,
                                  bool linkMe);
    virtual void attributionTrackEvent(const QString& eventToken);
    // An event with callback parameters (name -> value) that the service hands on to its callbacks.
    virtual void attributionTrackEvent(const QString& eventToken, const QVariantMap& callbackParameters);
    // Resolves a link; `completion` gets the resolved link text, or none. False when the service
    // refuses to wrap the URL (then `completion` is never called).
    virtual bool attributionResolve(const QUrl& url, std::function<void(std::optional<QString>)> completion);

    // The three device identifiers the attribution service knows: the advertising identifier
    // (all zeros without tracking permission), the vendor identifier and the service's own device
    // identifier. Each lookup answers once, later, on a background thread; none when unknown.
    using IdentifierCompletion = std::function<void(std::optional<QString>)>;
    virtual void attributionAdvertisingIdentifier(IdentifierCompletion completion);
    virtual void attributionVendorIdentifier(IdentifierCompletion completion);
    virtual void attributionDeviceIdentifier(IdentifierCompletion completion);

    // Analytics, crash log and cloud messaging.
    virtual void analyticsConfigure();
    virtual void crashCollectionEnabled(bool enabled);
    // One custom line in the crash log, sent with the next crash report.
    virtual void crashLog(const QString& line);

    // Push client.
    virtual void pushRegister(int notificationTypes);
    virtual void pushSetup(const QString& appKey, const QString& channel, bool production);
    virtual void pushResetBadge();
    virtual QString pushRegistrationID();
    virtual void pushRegisterDeviceToken(const QByteArray& token);
    virtual void pushHandleRemoteNotification(const QVariantMap& payload);

    // The system notification centre.
    virtual void requestNotificationAuthorization(int options, std::function<void(bool granted)> completion);
    virtual void registerForRemoteNotifications();
};
