#include "account/panels/BVPositionUserChangeViewModel.h"

#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVNotificationName.h"
#include "foundation/NumberText.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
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

BVPositionUserChangeViewModel::BVPositionUserChangeViewModel()
    : BVPositionUserChangeViewModel(BVRequestService::app(), &BVGlobalDataManager::shared(),
                                    [] { sys::NotificationCenter::defaultCenter().post(BVNotificationName::singleCloseComplete); }) {}

BVPositionUserChangeViewModel::BVPositionUserChangeViewModel(std::shared_ptr<BVRequestService> requests,
                                                             BVGlobalDataManager* store, std::function<void()> closeCompleted)
    : m_requests(std::move(requests)), m_store(store), m_closeCompleted(std::move(closeCompleted)) {}

BVPositionUserChangeViewModel::~BVPositionUserChangeViewModel() = default;

BVPositionUserChangeViewModel::ChangeOutput BVPositionUserChangeViewModel::transform(const ChangeInput& input) {
    BVGlobalDataManager* store = m_store;
    auto verified = store->userModel.asObservable()
                        .compactMap([](const std::optional<BVUserModel>& user) { return user; })
                        .map([](const BVUserModel& user) { return user.isRealName == QLatin1String("1"); })
                        .startWith(false);
    auto equity = store->fundsPanel.asObservable()
                      .compactMap([](const std::optional<FundsPanelModel>& panel) { return panel; })
                      .map([](const FundsPanelModel& panel) { return QString::asprintf("%.2f", panel.equity); })
                      .startWith(QString());
    ChangeOutput output;
    output.list = rx::combineLatest(store->moniAccount.asObservable(), verified, equity)
                      .map([](const std::tuple<QString, bool, QString>& values) {
                          return makeAccountRows(std::get<0>(values), std::get<1>(values), std::get<2>(values));
                      });
    output.toDoClose = m_toDoClose.asObservable();
    // Two chains, the switch to the real account first: each closes the switcher when its tap is
    // not for it, and otherwise switches (latest wins).
    auto chain = [this, store, input](const QString& fromFlag, const QString& target, int index) {
        return input.selectTigger
            .filter([this, store, fromFlag, index](int tapped) {
                const bool switches = tapped == index && store->moniAccount.value() == fromFlag;
                if (!switches) m_toDoClose.onNext(rx::Unit());
                return switches;
            })
            .flatMapLatest([this, target, index](int) { return switchTo(target, index); });
    };
    output.switchSuccess = rx::merge(chain(QStringLiteral("1"), QStringLiteral("0"), 0), chain(QStringLiteral("0"), QStringLiteral("1"), 1))
                               .share();
    return output;
}

rx::Observable<int> BVPositionUserChangeViewModel::switchTo(const QString& flag, int index) {
    const std::shared_ptr<BVRequestService> requests = m_requests;
    BVGlobalDataManager* store = m_store;
    const auto closeCompleted = m_closeCompleted;
    auto loads = requests->requestJSON(BVAPI::updateDemoStatus(flag)).asObservable().flatMap([requests, flag](const sys::JSON&) {
        return rx::zip(requests->requestJSON(BVAPI::positionList(QString(), flag)).asObservable(),
                       requests->requestJSON(BVAPI::entrustOrderList(QString(), flag)).asObservable(),
                       requests->requestJSON(BVAPI::userBill()).asObservable());
    });
    return hudLoading.track(loads)
        .map([store, flag, index, closeCompleted](const std::tuple<sys::JSON, sys::JSON, sys::JSON>& answers) {
            QList<BVPSPositionModel> groups;
            for (const sys::JSON& element : std::get<0>(answers).arrayValue()) groups.append(BVPSPositionModel(element));
            QList<BVPSPositionItemModel> pending;
            for (const sys::JSON& element : std::get<1>(answers).arrayValue()) pending.append(BVPSPositionItemModel(element));
            store->moniAccount.accept(flag);
            store->userBillInfo.accept(BVBillInfo(std::get<2>(answers)));
            store->positionList.accept(groups);
            store->entrustOrderList.accept(pending);
            if (closeCompleted) closeCompleted();
            return index;
        })
        .catchError([](const rx::Error&) { return rx::empty<int>(); });
}
