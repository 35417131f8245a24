#include "positions/tab/BVPSHeaderViewModel.h"

#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/theme/Theme.h"
#include "network/BVRequestService.h"
#include "rx/BehaviorRelay.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"

BVPSHeaderViewModel::BVPSHeaderViewModel(BVPositionsServices services) : m_services(std::move(services)) {}

BVPSHeaderViewModel::~BVPSHeaderViewModel() = default;

BVPSHeaderViewModel::HeaderOutput BVPSHeaderViewModel::transform(const HeaderInput& input) {
    const BVSessionStore& session = *m_services.session;
    const BVFundsStore& funds = *m_services.funds;
    const rx::SchedulerPtr main = m_services.mainScheduler;
    auto panels = funds.fundsPanel().asObservable()
                      .compactMap([](const std::optional<FundsPanelModel>& panel) { return panel; })
                      .observeOn(main);

    const std::shared_ptr<BVRequestService> requests = m_services.requests;
    auto triggers = rx::merge(input.getData, m_services.loginSuccess);
    auto adverts = triggers.flatMapLatest([requests](const rx::Unit&) {
        return requests->requestJSON(BVEndpoint::userActiveBanner(QStringLiteral("order")))
            .asObservable()
            .map([](const sys::JSON& json) { return BVAdvertModel::list(json); })
            .catchError([](const rx::Error&) { return rx::empty<QList<BVAdvertModel>>(); });
    });

    // The latest user record that was present answers a deposit tap; none before the first.
    auto lastUser = std::make_shared<std::optional<BVUserModel>>();
    disposeBag().insert(session.userModel().asObservable().subscribe([lastUser](const std::optional<BVUserModel>& user) {
        if (user) *lastUser = user;
    }));

    HeaderOutput output;
    output.demoAccount = demoFlags(m_services);
    // The latest list is kept (an empty one too, which is not shown).
    rx::BehaviorRelay<QList<BVAdvertModel>> advertList{QList<BVAdvertModel>()};
    disposeBag().insert(adverts.observeOn(main).subscribe([advertList](const QList<BVAdvertModel>& list) { advertList.accept(list); }));
    output.advertsModel = advertList.asObservable().filter([](const QList<BVAdvertModel>& list) { return !list.isEmpty(); });
    // Each panel's texts, colour and gauge are kept, so that every output hands a subscriber the
    // latest first, however late it comes (the header subscribes to them one after another).
    auto texts = std::make_shared<BVPSHeaderTextCache>();
    rx::BehaviorRelay<std::optional<BVPSHeaderTexts>> textValue(std::nullopt);
    rx::BehaviorRelay<std::optional<QColor>> colour(std::nullopt);
    rx::BehaviorRelay<std::optional<BVPSMarginGauge>> gauge(std::nullopt);
    disposeBag().insert(panels.subscribe([texts, textValue, colour, gauge](const FundsPanelModel& panel) {
        textValue.accept(texts->texts(panel));
        colour.accept(floatingPnLColor(panel.floatingPnL, kit::Theme::index()));
        gauge.accept(marginGauge(panel));
    }));
    output.textValue = textValue.asObservable().compactMap([](const std::optional<BVPSHeaderTexts>& value) { return value; });
    output.PLValueColor = colour.asObservable().compactMap([](const std::optional<QColor>& value) { return value; });
    output.progressInfo = gauge.asObservable().compactMap([](const std::optional<BVPSMarginGauge>& value) { return value; });
    // The latest state is kept, so that a later subscriber is handed it first.
    rx::BehaviorRelay<std::optional<QString>> deposit(std::nullopt);
    disposeBag().insert(input.depositTrigger.subscribe([lastUser, deposit](const rx::Unit&) {
        if (*lastUser) deposit.accept((*lastUser)->isRealName);
    }));
    output.pushDeposit = deposit.asObservable().compactMap([](const std::optional<QString>& state) { return state; });
    return output;
}
