#include "positions/tab/BVPSHeaderViewModel.h"

#include "foundation/records/BVUserModel.h"
#include "foundation/records/FundsPanelModel.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/theme/Theme.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/JSON.h"

BVPSHeaderViewModel::BVPSHeaderViewModel(BVPositionsServices services) : m_services(std::move(services)) {}

BVPSHeaderViewModel::~BVPSHeaderViewModel() = default;

BVPSHeaderViewModel::HeaderOutput BVPSHeaderViewModel::transform(const HeaderInput& input) {
    const BVSessionStore& session = *m_services.session;
    const BVFundsStore& funds = *m_services.funds;
    const rx::SchedulerPtr main = m_services.mainScheduler;
    auto panels = funds.fundsPanel().asObservable()
                      .compactMap([](const std::optional<FundsPanelModel>& panel) { return panel; })
                      .observeOn(main)
                      .share();

    const std::shared_ptr<BVRequestService> requests = m_services.requests;
    auto triggers = rx::merge(input.getData, m_services.loginSuccess);
    auto adverts = triggers.flatMapLatest([requests](const rx::Unit&) {
        return requests->requestJSON(BVEndpoint::userActiveBanner(QStringLiteral("order")))
            .asObservable()
            .map([](const sys::JSON& json) {
                QList<BVAdvertModel> list;
                for (const sys::JSON& element : json.arrayValue()) list.append(BVAdvertModel(element));
                return list;
            })
            .catchError([](const rx::Error&) { return rx::empty<QList<BVAdvertModel>>(); });
    });

    // The latest user record that was present answers a deposit tap; none before the first.
    auto lastUser = std::make_shared<std::optional<BVUserModel>>();
    disposeBag().insert(session.userModel().asObservable().subscribe([lastUser](const std::optional<BVUserModel>& user) {
        if (user) *lastUser = user;
    }));

    HeaderOutput output;
    output.demoAccount = demoFlags(m_services);
    output.advertsModel = adverts.filter([](const QList<BVAdvertModel>& list) { return !list.isEmpty(); }).observeOn(main);
    auto texts = std::make_shared<BVPSHeaderTextCache>();
    output.textValue = panels.map([texts](const FundsPanelModel& panel) { return texts->texts(panel); });
    output.PLValueColor =
        panels.map([](const FundsPanelModel& panel) { return floatingPnLColor(panel.floatingPnL, kit::Theme::index()); });
    output.progressInfo = panels.map([](const FundsPanelModel& panel) { return marginGauge(panel); });
    output.pushDeposit = input.depositTrigger.compactMap([lastUser](const rx::Unit&) -> std::optional<QString> {
        if (!*lastUser) return std::nullopt;
        return (*lastUser)->isRealName;
    });
    return output;
}
