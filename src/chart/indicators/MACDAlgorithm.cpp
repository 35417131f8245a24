#include "chart/indicators/MACDAlgorithm.h"

#include "chart/indicators/SeriesKernels.h"

#include <QLocale>
#include <QString>

std::pair<double, double> MACDIndicator::extremes(const ChartLineSwitches::MACD& on) const {
    std::optional<std::pair<double, double>> range;
    const auto take = [&](bool counts, std::optional<double> v) {
        if (!counts || !v) return;
        if (!range) range = std::pair{*v, *v};
        else range = std::pair{std::min(range->first, *v), std::max(range->second, *v)};
    };
    take(on.difIsOpen, diff);
    take(on.deaIsOpen, dea);
    take(true, histogram);
    return range.value_or(std::pair{0.0, 0.0});
}

double MACDIndicator::minValue(const ChartLineSwitches::MACD& on) const { return extremes(on).first; }
double MACDIndicator::maxValue(const ChartLineSwitches::MACD& on) const { return extremes(on).second; }

QString MACDIndicator::description() const {
    const auto text = [](std::optional<double> v) {
        return v ? QString::number(*v, 'g', QLocale::FloatingPointShortest) : QStringLiteral("NAN");
    };
    return QStringLiteral("Diff: ") + text(diff) + QStringLiteral(" DEA: ") + text(dea) +
           QStringLiteral(" BAR: ") + text(histogram);
}

void MACDAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    const auto kernelOf = [shorter = shorterPeriod, longer = longerPeriod, signal = deaPeriod](auto close) {
        return [close, shorter, longer, signal](std::size_t from, std::size_t to, State& state,
                                                SeriesStorage<MACDIndicator>& out) {
            if (shorter < 1 || longer < 1 || signal < 1 || shorter > longer) return;
            const double fastMultiplier = 2.0 / (shorter + 1), slowMultiplier = 2.0 / (longer + 1);
            const double deaMultiplier = 2.0 / (signal + 1);
            const std::size_t fastPeriod = std::size_t(shorter), slowPeriod = std::size_t(longer);
            const std::size_t deaPeriod = std::size_t(signal);
            MACDIndicator* slot = series::appendSlots(out, from, to, slowPeriod - 1);
            double fast = state.fast, slow = state.slow, dea = state.dea;
            for (std::size_t i = from; i < to; ++i) {
                const double x = close(i);
                fast = series::seededAverage(fast, i, fastPeriod, fastMultiplier, x);
                slow = series::seededAverage(slow, i, slowPeriod, slowMultiplier, x);
                if (i + 1 < slowPeriod) continue;
                const double dif = fast - slow;
                const std::size_t k = i + 1 - slowPeriod; // the DIF value's number
                dea = series::seededAverage(dea, k, deaPeriod, deaMultiplier, dif);
                if (k + 1 < deaPeriod) *slot++ = {dif, std::nullopt, std::nullopt};
                else *slot++ = {dif, dea, (dif - dea) * 2};
            }
            state = {fast, slow, dea};
        };
    };
    series::runOver(bars, &PriceColumns::close, &KLineModelV2::close, resumeFrom, s, kernelOf);
}
