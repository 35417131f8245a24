#include "shell/services/BVAppDelegate.h"

#include "account/BVAccountScreens.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "home/BVHomeScreens.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "kit/app/Application.h"
#include "network/BVConsole.h"
#include "network/BVRequestService.h"
#include "positions/BVPositionsScreens.h"
#include "shell/BVShellScreens.h"
#include "rx/BehaviorRelay.h"
#include "rx/Rx.h"
#include "shell/routing/BVAccountModuleEntry.h"
#include "shell/routing/BVHomeModuleEntry.h"
#include "shell/routing/BVPositionModuleEntry.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/routing/BVShortcutItems.h"
#include "shell/routing/BVTradeModuleEntry.h"
#include "sys/BVOutsideServices.h"
#include "shell/services/BVInstrumentPositionsPiece.h"
#include "shell/services/BVPushNotificationManager.h"
#include "shell/services/BVThirdPartyManager.h"
#include "shell/ui/BVSystemSettingsViewController.h"
#include "trade/BVTradeScreens.h"

#include <QUrlQuery>

QList<BVShortcutItem> BVAppDelegate::didFinishLaunching(kit::Application& application) {
    BVLanguageManager& language = BVLanguageManager::shared();
    language.setLanguage(language.currentLanguage());
    BVPushNotificationManager::requestAuthorization();
    BVThirdPartyManager::setup();
    installTokenRegistration(BVOutsideServicesStore::shared(), BVRequestService::app());
    registerRoutes();
    installRouteHandler(application);
    application.setSettingsOpener([](const QUrl&) { return BVSystemSettingsViewController::open(); });
    const QList<BVShortcutItem> items = BVShortcutItems::items();
    QList<kit::ShortcutItem> shortcuts;
    for (const BVShortcutItem& item : items) shortcuts.append({item.type, item.title, item.icon, {}});
    application.setShortcutItems(shortcuts);
    application.finishLaunching();
    return items;
}

void BVAppDelegate::installTokenRegistration(BVOutsideServicesStore& outside, std::shared_ptr<BVRequestService> requests) {
    outside.setFCMTokenRegistrar([requests = std::move(requests)](const QString& token, const QString& language) {
        return requests->requestJSON(BVEndpoint::addFCMToken(token, BVOutsideServices::shared().pushRegistrationID(), language))
            .asObservable()
            .map([](const sys::JSON&) { return rx::Unit{}; });
    });
}

void BVAppDelegate::registerRoutes() {
    BVTradeScreens::registerScreens();
    BVPositionsScreens::registerScreens();
    BVInstrumentPositionsPiece::install();
    BVAccountScreens::registerScreens();
    BVHomeScreens::registerScreens();
    BVShellScreens::registerScreens();
    BVAccountModuleEntry::registerRoutes();
    BVTradeModuleEntry::registerRoutes();
    BVPositionModuleEntry::registerRoutes();
    BVHomeModuleEntry::registerRoutes();
}

void BVAppDelegate::installRouteHandler(kit::Application& application) {
    application.setRouteHandler([](const QUrl& url) {
        const BVRouteOpener::Selection selection = BVRouteOpener::currentSelection();
        if (!selection.tabBarRoot || !selection.navigationController) return false;
        return appNavigator().open(url, selection.navigationController);
    });
}

bool BVAppDelegate::openURL(const QUrl& url) {
    BVOutsideServices& services = BVOutsideServices::shared();
    if (services.facebookHandleURL(url)) return true;
    if (services.googleHandleURL(url)) return true;
    services.attributionResolve(url, [](std::optional<QString> link) {
        BVConsole::print(link ? QStringLiteral("[attribution] resolved link: ") + *link
                              : QStringLiteral("[attribution] the link could not be resolved"));
    });
    return false;
}

void BVAppDelegate::continueUniversalLink(const QUrl& url) {
    BVOutsideServices::shared().attributionResolve(url, [](std::optional<QString> link) {
        if (link) applyResolvedLink(*link);
    });
}

void BVAppDelegate::applyResolvedLink(const QString& link) {
    const QUrl url(link);
    if (!url.isValid()) return;
    const QUrlQuery query(url);
    const QString page = query.queryItemValue(QStringLiteral("page"), QUrl::FullyDecoded);
    if (!page.isEmpty()) {
        BVRouteOpener::openOrKeepPending(page);
        return;
    }
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (code.isEmpty()) return;
    BVUserDefaults::set(code, BVUserDefaultsKey::deepLinkCode);
    BVPendingLinksStore::shared().deepLinkCode().accept(code);
}
