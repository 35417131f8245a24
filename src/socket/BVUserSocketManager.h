#pragma once

#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"
#include "socket/BVSocketManager.h"
#include "socket/UserEventRecords.h"

#include <QString>
#include <functional>
#include <memory>

class BVAccountStore;
class BVFundsStore;
class BVPositionsStore;
class BVInstrumentStore;
class BVRequestService;
class BVSessionStore;
class QJsonObject;
namespace sys { class NotificationCenter; }

// Texts of the notice shown when the server closed a position.
struct BVTradeCloseNotice {
    QString number;  // quantity and unit
    QString value;   // profit or loss, two decimals, grouped
    QString appName; // instrument name
};

// Texts of the notice shown when a pending order was filled.
struct BVTradeOpenNotice {
    QString title, type, number, priceTitle, price, appName;
    QString ordersn;
};

template <class T>
class BVLifeline;

// The app-wide stream of the signed-in user's events. After each handshake it logs the user in
// with the stored token, checks the session half a second later and reloads the trade lists; its
// events update the store, reach the record streams and show trade notices. "kickout" for this
// device and a failed session check open the signed-out-elsewhere notice.
//
// Texts are decoded one at a time off the main thread and their effects applied on the main thread
// in the order the texts arrived.
class BVUserSocketManager {
public:
    // What the stream shows. The screens belong to other parts of the app, which install them;
    // until then the defaults post the notice as an app notification and log it.
    struct Presenter {
        std::function<void(const BVTradeCloseNotice&)> showCloseNotice;
        std::function<void(const BVTradeOpenNotice&)> showOpenNotice;
        // Whether the opened notice of this order number is still to be shown (its sound too);
        // an order announced already, by its answer or an earlier event, gets none. Unset: always.
        std::function<bool(const QString& ordersn)> claimOpenNotice;
        // Whether a screen exists to show the signed-out-elsewhere sheet on.
        std::function<bool()> canPresentRemoteLogin;
        // Shows the sheet; it calls exactly one of the two actions after closing itself.
        std::function<void(std::function<void()> logInAgain, std::function<void()> leave)> presentRemoteLogin;
        std::function<void()> openLogin;        // the login route
        std::function<void()> returnToFirstTab; // pops the current tab's stack and selects tab 0
    };

    // What the stream reaches outside. Its requests (the session check, positions, pending orders
    // and bill) each complete without a value when they fail.
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::function<QString()> token;                               // the stored session token
        std::function<QString()> deviceIdentifier;
        std::function<void(const QString& token)> recordAttribution; // install-attribution event
        BVSocketManager::Services socket;
        BVSocketManager::URLMaker makeURL;
        rx::SchedulerPtr backgroundScheduler; // where texts are parsed
        rx::SchedulerPtr mainScheduler;
        Presenter presenter;
        BVSessionStore* session = nullptr;
        BVAccountStore* account = nullptr;
        BVPositionsStore* positions = nullptr;
        BVFundsStore* funds = nullptr;
        BVInstrumentStore* instruments = nullptr;  // signing out empties the watchlist
        sys::NotificationCenter* notifications = nullptr; // "cancelLogin", heard and posted
        BVSocketManager::Config config;
        bool followSystem = false; // the app's lifecycle and network (the shared instance)
        // The app's requests, stored token, device identifier, attribution, stores and default
        // centre; the user stream's address while signed in; a serial background scheduler, the
        // main scheduler, config(), and the presenter that posts each notice as an app notification.
        static Services live();
    };

    // The user stream's address, or none while `token` gives no session: nobody to log in.
    static BVSocketManager::URLMaker signedInURL(std::function<QString()> token);

    static BVUserSocketManager& shared();
    BVUserSocketManager();
    explicit BVUserSocketManager(Services services);
    ~BVUserSocketManager();

    rx::PublishSubject<BVMarketSocketTradeModel> tradeSubject;
    rx::PublishSubject<BVMarketSocketEntrustModel> entrustSubject;
    rx::PublishSubject<BVMarketSocketAmountModel> depositSubject;
    rx::PublishSubject<BVMarketSocketWithdrawModel> withdrawSubject;
    rx::PublishSubject<rx::Unit> refreshPosition;

    bool isLoginPageOpened() const { return m_isLoginPageOpened; }
    QString demoAccount() const { return m_demoAccount; }

    // The connection, created on first use; callers use its connect() and disconnect().
    std::shared_ptr<BVSocketManager> socketManager();

    static BVSocketManager::Config config();
    // The login message: six lines, the token exactly as stored.
    static QString loginMessage(const QString& token);

    // Whether the session answer is valid; when it is not, the signed-out-elsewhere notice opens.
    bool handleTokenState(const BVTokenStateModel& state);
    void presentRemoteLogin();
    void forceLogout();

    // Empties the session, account, positions, funds and watchlist stores this stream was made with; part of
    // BVSignOut::signOut.
    void clearStoredSession();

    Services& services() { return m_services; }
    Presenter& presenter() { return m_services.presenter; }
    // Orders whose close result another part of the app shows; their "trade" events show no card.
    std::function<bool(const QString& ordersn)> awaitsCloseResult;

private:
    void handleConnected(const std::shared_ptr<BVWebSocketClient>& client);
    void handleText(const QString& text);
    void dispatch(const QString& type, const QJsonObject& object, const QString& text);
    void onMain(std::function<void(BVUserSocketManager&)> effect);
    rx::Observable<rx::Unit> reloadTradeLists(const QString& demoMode);
    void reloadAfterClose();
    void logoutLocally();
    void showCloseNotice(const BVMarketSocketTradeModel& trade);
    void showOpenNotice(const BVMarketSocketEntrustModel& order);
    void kickout(const BVMarketSocketKickoutModel& notice);

    Services m_services;
    BVSessionStore& m_session;
    BVAccountStore& m_account;
    BVPositionsStore& m_positions;
    BVFundsStore& m_funds;
    BVInstrumentStore& m_instruments;
    std::once_flag m_socketOnce;
    std::shared_ptr<BVSocketManager> m_socketManager;
    rx::PublishSubject<QString> m_texts;
    bool m_isLoginPageOpened = false;
    QString m_demoAccount;
    std::shared_ptr<BVUserSocketManager*> m_alive;
    // What the events queue reaches the manager through: the manager's end waits for an event
    // being read.
    std::shared_ptr<BVLifeline<BVUserSocketManager>> m_life;
    rx::DisposeBag m_disposeBag;
};
