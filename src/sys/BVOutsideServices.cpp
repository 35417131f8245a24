#include "sys/BVOutsideServices.h"

#include "sys/AtomicFile.h"
#include "sys/BVServiceLog.h"
#include "sys/DataFolder.h"
#include "sys/Dispatch.h"

#include <QFile>
#include <QMutex>
#include <QUuid>

namespace {

BVOutsideServices::SignInResult testSignIn(const QString& provider, const QString& suffix = {}) {
    using Result = BVOutsideServices::SignInResult;
    QString subject = qEnvironmentVariable("BRISVALE_SIGNIN");
    if (subject.isEmpty()) subject = QStringLiteral("user");
    if (subject == QLatin1String("cancel")) return {Result::Outcome::cancelled, {}, {}};
    if (subject == QLatin1String("fail")) return {Result::Outcome::failed, {}, QStringLiteral("The sign-in service is unavailable")};
    return {Result::Outcome::success, QStringLiteral("test-%1-%2").arg(provider, subject) + suffix, {}};
}

} // namespace

BVOutsideServices& BVOutsideServices::shared() {
    static BVOutsideServices services;
    return services;
}

void BVOutsideServices::facebookLaunch(bool autoLogEvents, bool advertiserIdCollection) {
    BVServiceLog::record("facebook", "launch", {autoLogEvents, advertiserIdCollection});
}

// Only the sign-in callback addresses belong to the sign-in services.
bool BVOutsideServices::facebookHandleURL(const QUrl& url) {
    const bool taken = url.scheme().startsWith(QLatin1String("fb"));
    BVServiceLog::record("facebook", "handleURL", {url.toString(), taken});
    return taken;
}

void BVOutsideServices::facebookActivateApp() { BVServiceLog::record("facebook", "activateApp"); }

void BVOutsideServices::facebookLogPurchase(double amount, const QString& currency, const QVariantMap& parameters) {
    BVServiceLog::record("facebook", "logPurchase", {amount, currency, parameters});
}

void BVOutsideServices::facebookLogEvent(const QString& name, const QVariantMap& parameters) {
    BVServiceLog::record("facebook", "logEvent", {name, parameters});
}

bool BVOutsideServices::googleHandleURL(const QUrl& url) {
    const bool taken = url.scheme().startsWith(QLatin1String("com.googleusercontent"));
    BVServiceLog::record("google", "handleURL", {url.toString(), taken});
    return taken;
}

void BVOutsideServices::attributionStart(const QString& appToken, bool production, int logLevel,
                                         const QString& defaultTracker, bool linkMe) {
    BVServiceLog::record("attribution", "start", {appToken, production, logLevel, defaultTracker, linkMe});
}

void BVOutsideServices::attributionTrackEvent(const QString& eventToken) {
    BVServiceLog::record("attribution", "trackEvent", {eventToken});
}

void BVOutsideServices::attributionTrackEvent(const QString& eventToken, const QVariantMap& callbackParameters) {
    BVServiceLog::record("attribution", "trackEvent", {eventToken, callbackParameters});
}

// Without the service's servers a web link resolves to itself.
bool BVOutsideServices::attributionResolve(const QUrl& url, std::function<void(std::optional<QString>)> completion) {
    const bool wrapped = url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    BVServiceLog::record("attribution", "resolve", {url.toString(), wrapped});
    if (!wrapped) return false;
    if (completion) completion(url.toString());
    return true;
}

namespace {

// One identifier per run of the app, made on first use.
QString runIdentifier(int which) {
    static QMutex mutex;
    static QString identifiers[2];
    QMutexLocker lock(&mutex);
    if (identifiers[which].isEmpty()) identifiers[which] = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    return identifiers[which];
}

void answerLater(BVOutsideServices::IdentifierCompletion completion, std::optional<QString> value) {
    if (!completion) return;
    sys::Dispatch::background([completion = std::move(completion), value = std::move(value)] { completion(value); });
}

} // namespace

void BVOutsideServices::attributionAdvertisingIdentifier(IdentifierCompletion completion) {
    BVServiceLog::record("attribution", "advertisingIdentifier");
    // Tracking is never authorised here, and then the identifier reads as zeros.
    answerLater(std::move(completion), QStringLiteral("00000000-0000-0000-0000-000000000000"));
}

void BVOutsideServices::attributionVendorIdentifier(IdentifierCompletion completion) {
    BVServiceLog::record("attribution", "vendorIdentifier");
    answerLater(std::move(completion), runIdentifier(0));
}

void BVOutsideServices::attributionDeviceIdentifier(IdentifierCompletion completion) {
    BVServiceLog::record("attribution", "deviceIdentifier");
    answerLater(std::move(completion), runIdentifier(1).remove(QLatin1Char('-')).toLower());
}

void BVOutsideServices::analyticsConfigure() { BVServiceLog::record("analytics", "configure"); }

void BVOutsideServices::crashCollectionEnabled(bool enabled) { BVServiceLog::record("crash", "collectionEnabled", {enabled}); }
void BVOutsideServices::crashLog(const QString& line) { BVServiceLog::record("crash", "log", {line}); }

void BVOutsideServices::pushRegister(int notificationTypes) { BVServiceLog::record("push", "register", {notificationTypes}); }

void BVOutsideServices::pushSetup(const QString& appKey, const QString& channel, bool production) {
    BVServiceLog::record("push", "setup", {appKey, channel, production});
}

void BVOutsideServices::pushResetBadge() { BVServiceLog::record("push", "resetBadge"); }

// The local push client registers once per data folder and keeps its id there, as the push
// service keeps a device's registration.
QString BVOutsideServices::pushRegistrationID() {
    static QMutex lock;
    QMutexLocker locked(&lock);
    const QString path = sys::DataFolder::filePath(QStringLiteral("PushRegistrationID"));
    sys::AtomicFile::removeLeftovers(path);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QString stored = QString::fromUtf8(file.readAll()).trimmed();
        if (!stored.isEmpty()) return stored;
        file.close();
    }
    const QString made = QStringLiteral("local-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    sys::AtomicFile::write(path, made.toUtf8());
    return made;
}

void BVOutsideServices::pushRegisterDeviceToken(const QByteArray& token) {
    BVServiceLog::record("push", "registerDeviceToken", {token.size()});
}

void BVOutsideServices::pushHandleRemoteNotification(const QVariantMap& payload) {
    BVServiceLog::record("push", "handleRemoteNotification", {payload});
}

// This machine has no notification permission prompt: nothing is granted.
void BVOutsideServices::requestNotificationAuthorization(int options, std::function<void(bool)> completion) {
    BVServiceLog::record("notifications", "requestAuthorization", {options});
    if (completion) completion(false);
}

void BVOutsideServices::registerForRemoteNotifications() { BVServiceLog::record("notifications", "registerRemote"); }

void BVOutsideServices::appleSignIn(SignInCompletion completion) {
    BVServiceLog::record("apple", "signIn");
    if (completion) completion(testSignIn(QStringLiteral("apple")));
}

void BVOutsideServices::googleSignIn(SignInCompletion completion) {
    BVServiceLog::record("google", "signIn");
    if (completion) completion(testSignIn(QStringLiteral("google")));
}

void BVOutsideServices::facebookLogin(bool tracking, const QString& nonce, SignInCompletion completion) {
    BVServiceLog::record("facebook", "login", {tracking});
    if (completion) completion(testSignIn(QStringLiteral("facebook"), tracking ? QString() : QLatin1Char('.') + nonce));
}

int BVOutsideServices::trackingAuthorizationStatus() { return 0; }
