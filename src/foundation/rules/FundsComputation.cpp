#include "foundation/rules/FundsComputation.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/Rounding.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVQuotePrice.h"
#include "foundation/models/trade/PositionProfit.h"

std::optional<double> positionFloatingProfit(const BVPSPositionItemModel& position, double sellPrice, double buyPrice) {
    return orderProfitLoss(position, position.isBuy(), position.priceDigits, sellPrice, buyPrice, PLFee::Deducted);
}

QList<double> groupProfitSums(const QList<BVPSPositionModel>& groups) {
    QList<double> sums;
    sums.reserve(groups.size());
    for (const auto& group : groups) {
        double sum = 0;
        for (const auto& position : group.list)
            if (auto value = positionFloatingProfit(position, position.sellPrice, position.buyPrice))
                sum += roundToCents(*value);
        sums.append(sum);
    }
    return sums;
}

bool applyQuote(QList<double>& sums, const QList<BVPSPositionModel>& groups, const BVQuotePrice& quote) {
    bool inRange = true;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (groups[i].quoteCode != quote.quoteCode) continue;
        double sum = 0;
        for (const auto& position : groups[i].list)
            if (auto value = positionFloatingProfit(position, quote.salePrice, quote.buyPrice)) sum += *value;
        if (i >= sums.size()) {
            inRange = false;
            continue;
        }
        sums[i] = roundToCents(sum);
    }
    return inRange;
}

FundsPanelModel computeFundsPanel(const BVBillInfo& bill, const QString& demoAccount, const QList<double>& sums) {
    const bool real = demoAccount == QLatin1String("0");
    FundsPanelModel panel;
    for (double sum : sums) panel.floatingPnL += sum;
    panel.balance = strictDouble(real ? bill.amount : bill.mAmount).value_or(0);
    panel.margin = strictDouble(real ? bill.lockAmount : bill.lockMAmount).value_or(0);
    panel.equity = panel.balance + panel.floatingPnL;
    panel.usableBalance = panel.equity - panel.margin;
    panel.marginLevel = panel.margin > 0 ? panel.equity / panel.margin : 0;
    return panel;
}
