#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <memory>

#include "shell/routing/BVShortcutItems.h"

namespace kit { class Application; }
class BVOutsideServicesStore;
class BVRequestService;

// The launch set-up and the application-level link handling.
struct BVAppDelegate {
    // In this order: the stored or derived interface language, notification permission, the
    // outside services (with the registration of each new cloud-messaging token), the routes of the areas (account, trade, positions, home) with the
    // application's route hook, the quick actions; then the application has finished launching.
    // Returns the installed quick actions.
    static QList<BVShortcutItem> didFinishLaunching(kit::Application& application);
    // Each token the store is handed goes to the server (addFCMToken) with the push client's
    // registration identifier and the language the store gives, as a JSON request of `requests`.
    static void installTokenRegistration(BVOutsideServicesStore& outside, std::shared_ptr<BVRequestService> requests);
    // The routes of the areas, in that order, on the app's navigator.
    static void registerRoutes();
    // Internal "bv://" addresses opened through the application go to the router, on the selected
    // tab's navigation controller.
    static void installRouteHandler(kit::Application& application);
    // A URL handed to the app: the Facebook and Google sign-in handlers first; any other URL goes
    // to the attribution service, whose answer is only logged. True when a sign-in handler took it.
    static bool openURL(const QUrl& url);
    // A universal link (web link that opened the app): its "page" opens (or waits for the tab
    // shell) when it is an allowed route; otherwise a non-empty "code" is kept as the invite code.
    static void continueUniversalLink(const QUrl& url);
    // Applies a resolved universal link; exposed for the attribution completion and tests.
    static void applyResolvedLink(const QString& link);
};
