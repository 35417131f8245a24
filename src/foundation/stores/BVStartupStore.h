#pragma once

#include "rx/Fwd.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

struct BVAfficheModel;
struct BVCountryModel;
struct BVHomeActiveModel;
struct BVHomeCouponModel;
struct BVIpInfoModel;
struct BVStatementModel;
struct BVVersionInfoModel;
struct BVWebViewUrlConfig;

// What start-up loads for the whole app (countries, the caller's country, the version, the home
// adverts and popups, the statement, the web pages' addresses, the withdrawal switches) and the
// links waiting to be used: a push's route and an invitation code. Relays hand their current
// value to each new observer and tell every observer of each change, synchronously on the
// writer's thread, in the order they subscribed. Plain members are read and written on the main
// thread.
class BVStartupStore {
public:
    static BVStartupStore& shared();
    // A store of its own, for tests; the app uses shared(). The invitation code starts as the
    // stored one.
    BVStartupStore();
    ~BVStartupStore();
    BVStartupStore(const BVStartupStore&) = delete;
    BVStartupStore& operator=(const BVStartupStore&) = delete;

    QString openPushRoute;
    // Set once the interface has been built again for another language: the tabs' start-up popups
    // (their chains and the open-screen advert) have had their turn in this run and do not show
    // again on the rebuilt tabs.
    bool startupPopupsDone = false;
    const rx::BehaviorRelay<std::optional<QString>>& deepLinkCode() const;
    const rx::BehaviorRelay<QList<BVCountryModel>>& countryList() const;
    const rx::BehaviorRelay<std::optional<BVIpInfoModel>>& ipInfo() const;
    const rx::BehaviorRelay<std::optional<BVVersionInfoModel>>& versionInfo() const;
    const rx::BehaviorRelay<std::optional<BVAfficheModel>>& afficheData() const;
    const rx::BehaviorRelay<std::optional<BVHomeActiveModel>>& homeActive() const;
    const rx::BehaviorRelay<std::optional<BVHomeCouponModel>>& homeCoupon() const;
    const rx::BehaviorRelay<bool>& uiConfigClose() const;
    const rx::BehaviorRelay<std::optional<BVStatementModel>>& statement() const;
    const rx::BehaviorRelay<std::optional<BVWebViewUrlConfig>>& webUrlConfigs() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
