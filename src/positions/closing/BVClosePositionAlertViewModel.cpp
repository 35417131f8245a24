/*
 * Turns each order it is given into a record of texts, a profit formula and a close action, and
 * leaves it to the shared engine when each is used. The closures keep their own copy of the order,
 * but the close also uses this object's services, loading and error members, so the view model
 * must live as long as a close may run.
 */
#include "positions/closing/BVClosePositionAlertViewModel.h"

#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/trade/PositionProfit.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/services/BVCloseChain.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "base/model/ActivityIndicator.h"

// m_services is declared before m_engine, so it is filled when the engine is built from it; the
// parameter is already moved from by then.
BVClosePositionAlertViewModel::BVClosePositionAlertViewModel(BVPositionsServices services)
    : m_services(std::move(services)), m_engine(m_services) {}

BVClosePositionAlertViewModel::~BVClosePositionAlertViewModel() = default;

BVClosePositionAlertViewModel::Output BVClosePositionAlertViewModel::transform(const Input& input) {
    auto records = input.model.map([this](const BVPSPositionItemModel& order) {
        BVCloseSheetRecord record;
        record.quoteCode = order.quoteCode;
        record.productCode = order.productCode;
        record.name = order.futureName;
        record.side = order.orderType;
        record.tradeNum = localizedDecimalText(order.nums) + order.tradeUnit;
        record.leverage = order.multi;
        // Either status at "0" is enough. This is the starting value, which later trading states
        // replace.
        record.notTrading = order.status == QLatin1String("0") || order.tradeStatus == QLatin1String("0");
        record.storedProfit = order.profitLoss;
        // A profit that cannot be worked out counts as 0 and so shows flat, or grey while not
        // trading.
        record.profitAt = [order](const BVMarketSocketModel& quote) {
            return orderProfitLoss(order, order.isBuy(), order.priceDigits, quote.salePrice, quote.buyPrice, PLFee::Deducted).value_or(0);
        };
        record.close = [this, order] {
            // Called ahead of the chain, so the wait is in place before the request can go out.
            m_services.closer->waitForOrder(order.ordersn);
            BVCloseChain chain{&m_services, &hudLoading, &error, order.demoMode, {order.ordersn}, true};
            return chain.run(BVEndpoint::tradeCloseOrder(order.id, order.demoMode));
        };
        return record;
    });
    return m_engine.bind(records, input.confirmClosePosition, disposeBag());
}
