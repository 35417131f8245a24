#include "shared/panels/BVPositionUserChangeViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

QList<BVPositionSelectModel> makeAccountRows(const QString& demoFlag, bool verified, const QString& equityText) {
    const QString value = QStringLiteral("$") + formattedDecimal(equityText, 2);
    BVPositionSelectModel real{sys::localized(QStringLiteral("真实账户")), QString(), QString(), false};
    BVPositionSelectModel demo{sys::localized(QStringLiteral("模拟账户")), QString(), QString(), false};
    if (demoFlag == QLatin1String("0")) {
        real.value = value;
        real.isSelected = true;
    } else {
        if (!verified) real.tip = sys::localized(QStringLiteral("开通后可入金交易"));
        demo.value = value;
        demo.isSelected = true;
    }
    return {real, demo};
}

BVPositionUserChangeViewModel::Services BVPositionUserChangeViewModel::Services::live() {
    return {BVRequestService::app(), &BVSessionStore::shared(), &BVAccountStore::shared(), &BVPositionsStore::shared(),
            &BVFundsStore::shared(), [] { sys::NotificationCenter::defaultCenter().post(BVNotificationName::singleCloseComplete); }};
}

BVPositionUserChangeViewModel::BVPositionUserChangeViewModel(Services services)
    : m_requests(std::move(services.requests)), m_session(services.session), m_account(services.account),
      m_positions(services.positions), m_funds(services.funds), m_closeCompleted(std::move(services.closeCompleted)) {}

BVPositionUserChangeViewModel::~BVPositionUserChangeViewModel() = default;

BVPositionUserChangeViewModel::ChangeOutput BVPositionUserChangeViewModel::transform(const ChangeInput& input) {
    BVAccountStore* account = m_account;
    auto verified = m_session->userModel().asObservable()
                        .compactMap([](const std::optional<BVUserModel>& user) { return user; })
                        .map([](const BVUserModel& user) { return user.isRealName == QLatin1String("1"); })
                        .startWith(false);
    // The panel is repriced off the main thread; the rows are shown on it.
    auto equity = m_funds->fundsPanel().asObservable()
                      .observeOn(rx::SharingScheduler::current())
                      .compactMap([](const std::optional<FundsPanelModel>& panel) { return panel; })
                      .map([](const FundsPanelModel& panel) { return QString::asprintf("%.2f", panel.equity); })
                      .startWith(QString());
    ChangeOutput output;
    output.list = rx::combineLatest(account->demoAccount().asObservable(), verified, equity)
                      .map([](const std::tuple<QString, bool, QString>& values) {
                          return makeAccountRows(std::get<0>(values), std::get<1>(values), std::get<2>(values));
                      });
    output.toDoClose = m_toDoClose.asObservable();
    // One chain for both rows: a tap on the active row closes the switcher; a tap on the other
    // switches, and taps that come while a switch runs are ignored, so one tap sends one request.
    output.switchSuccess = input.selectTrigger
                               .filter([this, account](int tapped) {
                                   const QString active = account->demoAccount().value();
                                   // Only a known flag switches: the real row from "1", the demo row
                                   // from "0"; before the user data has come (an empty flag) a tap
                                   // only closes the switcher.
                                   const bool toReal = m_toRealFromAnyFlag ? active != QLatin1String("0") : active == QLatin1String("1");
                                   const bool switches = tapped == 0 ? toReal : active == QLatin1String("0");
                                   // The switcher closes on every tap: twice for the active row
                                   // (each account's rule closes it), once for a switch.
                                   m_toDoClose.onNext(rx::Unit());
                                   if (!switches) m_toDoClose.onNext(rx::Unit());
                                   return switches;
                               })
                               .flatMapFirst([this](int index) {
                                   return switchTo(index == 0 ? QStringLiteral("0") : QStringLiteral("1"), index);
                               })
                               .share();
    return output;
}

rx::Observable<rx::Unit> switchTradingAccount(std::shared_ptr<BVRequestService> requests, BVAccountStore* account,
                                              BVPositionsStore* store, BVFundsStore* funds, const QString& flag,
                                              std::function<void()> closeCompleted) {
    // Once the server has switched, the store takes the new flag at once and drops the other
    // account's bill, positions and pending orders, so no screen shows one account's figures
    // under the other's name. The three loads then refill it, each on its own: a failed one leaves
    // its part empty until a screen pulls again. The completion follows the three, however they end.
    const auto load = [requests](const BVAPI& request, std::function<void(const sys::JSON&)> store) {
        return requests->requestJSON(request)
            .asObservable()
            .map([store](const sys::JSON& answer) {
                store(answer);
                return rx::Unit();
            })
            .catchError([](const rx::Error&) { return rx::just(rx::Unit()); });
    };
    return requests->requestJSON(BVEndpoint::updateDemoStatus(flag))
        .asObservable()
        .flatMap([=](const sys::JSON&) {
            switchAccount(*account, *store, *funds, flag, BVBillInfo(), {}, {});
            auto positions = load(BVEndpoint::positionList(QString(), flag), [store](const sys::JSON& answer) {
                store->positionList().accept(BVPSPositionModel::groupsOf(answer));
            });
            auto pending = load(BVEndpoint::entrustOrderList(QString(), flag), [store](const sys::JSON& answer) {
                store->entrustOrderList().accept(BVPSPositionItemModel::list(answer));
            });
            auto bill = load(BVEndpoint::userBill(), [funds](const sys::JSON& answer) { funds->userBillInfo().accept(BVBillInfo(answer)); });
            return rx::zip(positions, pending, bill).map([closeCompleted](const std::tuple<rx::Unit, rx::Unit, rx::Unit>&) {
                if (closeCompleted) closeCompleted();
                return rx::Unit();
            });
        })
        .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
}

rx::Observable<int> BVPositionUserChangeViewModel::switchTo(const QString& flag, int index) {
    return hudLoading.track(switchTradingAccount(m_requests, m_account, m_positions, m_funds, flag, m_closeCompleted)).map([index](const rx::Unit&) {
        return index;
    });
}
