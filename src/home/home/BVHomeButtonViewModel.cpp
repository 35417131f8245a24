/*
 * Builds the shortcut list and turns the two button triggers into results for the view. The list
 * follows the account flag and the configuration flag, the account trigger runs through the shared
 * account switcher, and the deposit trigger becomes the user's verification status. The stores are
 * plain pointers captured by the streams, so they must outlive the subscriptions.
 */
#include "home/home/BVHomeButtonViewModel.h"

#include "shared/panels/BVPositionUserChangeViewModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "base/model/ActivityIndicator.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <optional>

// The first title names the account a tap would switch to, not the one in use. The order of the
// entries is what the view's tapRow relies on.
QList<BVHomeButtonModel> homeButtons(const QString& demoAccount, bool uiConfigClose) {
    QList<BVHomeButtonModel> buttons{
        {QStringLiteral("mtt_mine_newshq"), sys::localized(demoAccount == QLatin1String("0") ? QStringLiteral("模拟交易") : QStringLiteral("实盘交易"))},
        {QStringLiteral("mtt_mine_newshd"), sys::localized(QStringLiteral("邀请有奖"))},
        {QStringLiteral("smart_monitor"), sys::localized(QStringLiteral("智能盯盘"))},
    };
    // Appended last, so the other shortcuts keep rows 0 to 2 whether it is there or not.
    if (!uiConfigClose) buttons.append({QStringLiteral("mtt_mine_newtt"), sys::localized(QStringLiteral("快速入金"))});
    return buttons;
}

BVHomeButtonServices BVHomeButtonServices::live() {
    BVHomeButtonServices services;
    services.requests = BVRequestService::app();
    services.session = &BVAppStores::session();
    services.account = &BVAppStores::account();
    services.positions = &BVAppStores::positions();
    services.funds = &BVAppStores::funds();
    services.uiConfig = &BVUIConfigStore::shared();
    services.switchCompleted = [] { sys::NotificationCenter::defaultCenter().post(BVNotificationName::singleCloseComplete); };
    return services;
}

// The switcher is built from m_services rather than from the parameter, which has been moved from
// by then. This needs m_services to stay declared before m_switcher.
BVHomeButtonViewModel::BVHomeButtonViewModel(BVHomeButtonServices services)
    : m_services(std::move(services)),
      m_switcher(std::make_unique<BVPositionUserChangeViewModel>(BVPositionUserChangeViewModel::Services{
          m_services.requests, m_services.session, m_services.account, m_services.positions, m_services.funds,
          m_services.switchCompleted})) {
    m_switcher->setSwitchesToRealFromAnyFlag(true);
}

// Defined here because the header only forward-declares the switcher's class, and the unique_ptr
// needs the full type to delete it.
BVHomeButtonViewModel::~BVHomeButtonViewModel() = default;

rx::Observable<bool> BVHomeButtonViewModel::switching() const { return m_switcher->hudLoading.asObservable(); }

BVHomeButtonViewModel::ButtonOutput BVHomeButtonViewModel::transform(const ButtonInput& input) {
    BVAccountStore* account = m_services.account;
    BVSessionStore* session = m_services.session;
    ButtonOutput output;
    // Emits once both flags have a value, then again with a complete new list whenever either one
    // emits.
    output.list = rx::combineLatest(account->demoAccount().asObservable(), m_services.uiConfig->uiConfigClose().asObservable(),
                                    [](const QString& flag, bool closed) { return homeButtons(flag, closed); });
    // A tap switches to the other account: "0" to the demo account, anything else to the real one.
    const auto changed = m_switcher->transform({input.accountTrigger.map([account](const rx::Unit&) {
        // The flag is read at each tap, not when the stream is built, so a second tap after a
        // switch goes back the other way.
        return account->demoAccount().value() == QLatin1String("0") ? 1 : 0;
    })});
    // Turns the switcher's index back into the account flag: 0 gives "0" and anything else gives
    // "1".
    output.switchSuccess = changed.switchSuccess.map([](int index) { return index == 0 ? QStringLiteral("0") : QStringLiteral("1"); });
    output.toDoDeposit = input.depositTrigger
                             .map([session](const rx::Unit&) {
                                 const std::optional<BVUserModel> user = session->userModel().value();
                                 // An unknown user counts as "1", which the view treats as
                                 // verified. A known user's status goes on as it is, so "3"
                                 // reaches the view while an empty one is stopped by the filter
                                 // and the tap has no effect.
                                 return user ? user->isRealName : QStringLiteral("1");
                             })
                             .filter([](const QString& status) { return !status.isEmpty(); });
    return output;
}
