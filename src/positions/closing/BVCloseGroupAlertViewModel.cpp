#include "positions/closing/BVCloseGroupAlertViewModel.h"

#include "foundation/formatting/TextHelpers.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/services/BVCloseChain.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "base/model/ActivityIndicator.h"

double groupCloseProfit(const BVPSPositionModel& group, double buyPrice, double salePrice) {
    double sum = 0;
    for (const BVPSPositionItemModel& order : group.list) {
        // An empty overnight fee is no number either: such an order stays out of the sum.
        const auto lots = strictDouble(order.nums), perLot = strictDouble(order.snums), rate = strictDouble(order.rate),
                   fee = strictDouble(order.overnightFees);
        if (!lots || !perLot || !rate || !fee) continue;
        const double diff = order.isBuy() ? salePrice - order.price : order.price - buyPrice;
        sum += *perLot * *rate * *lots * diff - *fee;
    }
    return sum;
}

BVCloseGroupAlertViewModel::BVCloseGroupAlertViewModel(BVPositionsServices services)
    : m_services(std::move(services)), m_engine(m_services) {}

BVCloseGroupAlertViewModel::~BVCloseGroupAlertViewModel() = default;

BVCloseGroupAlertViewModel::Output BVCloseGroupAlertViewModel::transform(const Input& input) {
    // The account as the store shows it ("" until it does); a close takes the one of its moment.
    const auto accounts = demoFlags(m_services).startWith(QString()).shareReplay(1);
    rx::keepRunning(disposeBag(), accounts);
    auto records = input.model.map([this, accounts](const BVPSPositionModel& group) {
        BVCloseSheetRecord record;
        record.quoteCode = group.quoteCode;
        record.productCode = group.productCode;
        record.name = group.name;
        record.side = group.orderType;
        record.tradeNum = localizedDecimalText(group.nums) + group.tradeUnit;
        record.notTrading = group.status == QLatin1String("0") || group.tradeStatus == QLatin1String("0");
        record.storedProfit = group.totalProfitLoss;
        record.profitAt = [group](const BVMarketSocketModel& quote) { return groupCloseProfit(group, quote.buyPrice, quote.salePrice); };
        record.close = [this, group, accounts] {
            QStringList numbers;
            for (const BVPSPositionItemModel& order : group.list) numbers.append(order.ordersn);
            m_services.closer->waitForGroup(numbers);
            return accounts.take(1).flatMap([this, group, numbers](const QString& account) {
                BVCloseChain chain{&m_services, &hudLoading, nullptr, account, numbers, true};
                return chain.run(BVEndpoint::tradeCloseOrders(group.futureId, group.orderType, account));
            });
        };
        return record;
    });
    return m_engine.bind(records, input.confirmClosePosition, disposeBag());
}
