#include "trade/alerts/BVPriceQuoteChange.h"

#include "foundation/GlobalPicker.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "rx/Rx.h"

#include <cmath>

QColor BVPriceQuoteChange::neutralColor() { return GlobalPicker::unchangedGrey(); }

BVPriceQuoteChange BVPriceQuoteChange::compute(double live, double reference, int digits, std::optional<double> lastShown) {
    const auto& colors = BVTradeColorManager::shared();
    const auto colorOf = [&](double sign) {
        if (sign > 0) return colors.selfUpColor();
        if (sign < 0) return colors.selfDownColor();
        return neutralColor();  // also a rate that is not a number
    };
    BVPriceQuoteChange out;
    const double diff = live - reference;
    const double rate = diff / reference * 100;
    const QString prefix = diff > 0 ? QStringLiteral("+") : QString();
    out.changeAmount = prefix + formattedText(diff, digits, true);
    out.changeRate = prefix + formattedText(rate, digits, true) + QLatin1Char('%');
    out.changeColor = colorOf(std::isnan(rate) ? 0 : rate);
    const QString text = formattedText(live, digits, true);
    if (!lastShown) out.priceInfo = std::pair{text, out.changeColor};
    else if (*lastShown != live) out.priceInfo = std::pair{text, colorOf(live - *lastShown)};
    out.lastShown = parsedDouble(QString::asprintf("%.*f", std::max(digits, 0), live)).value_or(live);
    return out;
}

void BVQuoteFigures::step(double live, double reference, int digits) {
    const BVPriceQuoteChange change = BVPriceQuoteChange::compute(live, reference, digits, lastShown);
    changeAmount.accept(change.changeAmount);
    changeRate.accept(change.changeRate);
    changeColor.accept(change.changeColor);
    if (change.priceInfo) priceInfo.accept(change.priceInfo);
    lastShown = change.lastShown;
}

rx::Driver<std::pair<QString, QColor>> BVQuoteFigures::priceInfoDriver() const {
    return priceInfo.asObservable().compactMap([](const std::optional<std::pair<QString, QColor>>& v) { return v; }).asDriverOnErrorComplete();
}

rx::Driver<QString> BVQuoteFigures::amountDriver() const {
    return changeAmount.asObservable().filter([](const QString& t) { return !t.isEmpty(); }).asDriverOnErrorComplete();
}

rx::Driver<QString> BVQuoteFigures::rateDriver() const {
    return changeRate.asObservable().filter([](const QString& t) { return !t.isEmpty(); }).asDriverOnErrorComplete();
}

BVAlertTabOutput alertTabOutput(const rx::BehaviorRelay<QString>& name, const rx::BehaviorRelay<int>& side, const BVQuoteFigures& figures) {
    return {name.asDriver(),         side.asDriver(),        figures.priceInfoDriver(),
            figures.amountDriver(),  figures.rateDriver(),   figures.changeColor.asDriver()};
}
