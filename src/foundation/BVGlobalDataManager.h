#pragma once

#include "foundation/BVAfficheModel.h"
#include "foundation/BVBillInfo.h"
#include "foundation/BVCountryModel.h"
#include "foundation/BVHomeActiveModel.h"
#include "foundation/BVHomeCouponModel.h"
#include "foundation/BVIpInfoModel.h"
#include "foundation/BVPSPositionModel.h"
#include "foundation/BVProductModel.h"
#include "foundation/BVQuotePrice.h"
#include "foundation/BVStatementModel.h"
#include "foundation/BVUserModel.h"
#include "foundation/BVVersionInfoModel.h"
#include "foundation/BVWebViewUrlConfig.h"
#include "foundation/FundsPanelModel.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"
#include "rx/Driver.h"
#include "rx/PublishRelay.h"
#include "rx/PublishSubject.h"
#include "rx/Scheduler.h"
#include "rx/Unit.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class MotionManager;

// The state many screens share while the app runs. Relays hand their current value to each new
// observer and tell every observer of each change, synchronously on the writer's thread, in the
// order they subscribed. Plain members are read and written on the main thread.
//
// The store also keeps the market-quote stream subscribed to the instruments of open positions and
// pending orders (through the two symbol relays the stream binds to), keeps per-group floating
// profit and computes the funds panel from positions, money summary and quotes (quotes arrive
// through `quoteInput`, fed by the stream), registers the cloud-messaging token through the
// registrar the REST layer installs, and watches whether the device lies screen down.
class BVGlobalDataManager {
public:
    struct Dependencies {
        rx::SchedulerPtr bgScheduler;                 // the quote-driven funds work, in quote order
        std::shared_ptr<MotionManager> motionManager;
    };

    static BVGlobalDataManager& shared();
    // A store of its own, for tests; the app uses shared().
    explicit BVGlobalDataManager(Dependencies dependencies);
    ~BVGlobalDataManager();
    BVGlobalDataManager(const BVGlobalDataManager&) = delete;
    BVGlobalDataManager& operator=(const BVGlobalDataManager&) = delete;

    rx::DisposeBag disposeBag;
    rx::SchedulerPtr bgScheduler;

    QString openPushRoute;
    rx::BehaviorRelay<std::optional<QString>> deepLinkCode{std::nullopt};
    rx::PublishSubject<QString> fcmTokenSubject;
    QString FCMToken;
    rx::BehaviorRelay<QList<BVCountryModel>> countryList{{}};
    rx::BehaviorRelay<std::optional<BVIpInfoModel>> ipInfo{std::nullopt};
    rx::BehaviorRelay<std::optional<BVVersionInfoModel>> versionInfo{std::nullopt};
    rx::BehaviorRelay<std::optional<BVAfficheModel>> afficheData{std::nullopt};
    rx::BehaviorRelay<std::optional<BVHomeActiveModel>> homeActive{std::nullopt};
    rx::BehaviorRelay<std::optional<BVHomeCouponModel>> homeCoupon{std::nullopt};
    rx::BehaviorRelay<bool> uiConfigClose{false};
    rx::BehaviorRelay<std::optional<BVStatementModel>> statement{std::nullopt};
    rx::BehaviorRelay<std::optional<BVWebViewUrlConfig>> webUrlConfigs{std::nullopt};
    int kLineInterval = 5;  // minutes of the chart period
    int positionIndex = 0;
    std::optional<QList<BVProductCategoryModel>> productCategorys;
    rx::BehaviorRelay<QList<BVProductModel>> userProductList{{}};
    rx::BehaviorRelay<std::optional<BVUserModel>> userModel{std::nullopt};
    rx::BehaviorRelay<QString> moniAccount{QString()};  // "0" real account, anything else demo
    rx::BehaviorRelay<std::optional<BVBillInfo>> userBillInfo{std::nullopt};
    rx::BehaviorRelay<QList<BVPSPositionModel>> positionList{{}};
    rx::BehaviorRelay<QList<BVPSPositionItemModel>> entrustOrderList{{}};
    rx::BehaviorRelay<QList<BVProductModel>> hotProductList{{}};
    rx::BehaviorRelay<std::optional<FundsPanelModel>> fundsPanel{std::nullopt};
    rx::Driver<FundsPanelModel> fundsPanelDriver;  // ends at once without a value
    rx::BehaviorRelay<int> fundsPanelSelectIndex{0};
    rx::BehaviorRelay<bool> screenDownObserver{false};
    std::shared_ptr<MotionManager> motionManager;

    // Quote codes of the open positions and of the pending orders.
    QSet<QString> positionSymbols() const;
    // Floating profit per position group, in the order of `positionList`.
    QList<double> tempProfitLoss() const;

    // Bindings for the live-data layer: it feeds quotes in and subscribes to the two code sets.
    rx::PublishRelay<BVQuotePrice> quoteInput;
    rx::BehaviorRelay<QSet<QString>> positionQuoteSymbols{{}};
    rx::BehaviorRelay<QSet<QString>> entrustOrderQuoteSymbols{{}};

    // Sends a cloud-messaging token to the server (with the push client's registration identifier)
    // and completes; installed by the REST layer. Without one, tokens are kept but not sent.
    using FCMTokenRegistrar = std::function<rx::Observable<rx::Unit>(const QString& token, const QString& language)>;
    void setFCMTokenRegistrar(FCMTokenRegistrar registrar);

    // Ends the logged-in state on this device; see clearLoginSession().
    void clearLoginSession();

private:
    void startOrientationUpdates();
    void recomputeFromChanges();
    void publishQuotePanel(const BVQuotePrice& quote, const std::optional<BVBillInfo>& bill,
                           const QList<BVPSPositionModel>& groups, const QString& account);

    mutable std::mutex m_lock;  // guards the fields below
    QSet<QString> m_positionSymbols;
    QList<double> m_tempProfitLoss;
    std::optional<BVBillInfo> m_lastBill;
    FCMTokenRegistrar m_registrar;
};

// Ends the logged-in state: forgets the session token, the user, money summary, instrument lists,
// positions and pending orders, the funds panel and the account selection, and the stored coupon
// popup. Posts nothing and sends nothing. Main thread.
void clearLoginSession();
