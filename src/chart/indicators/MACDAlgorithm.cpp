#include "chart/indicators/MACDAlgorithm.h"

#include "chart/indicators/SeriesMath.h"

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

double MACDIndicator::minValue() const { return extremes(ChartLineSwitches::current().macd).first; }
double MACDIndicator::maxValue() const { return extremes(ChartLineSwitches::current().macd).second; }

QString MACDIndicator::description() const {
    const auto text = [](std::optional<double> v) {
        return v ? QString::number(*v, 'g', QLocale::FloatingPointShortest) : QStringLiteral("NAN");
    };
    return QStringLiteral("Diff: ") + text(diff) + QStringLiteral(" DEA: ") + text(dea) +
           QStringLiteral(" BAR: ") + text(histogram);
}

std::vector<MACDIndicator> MACDAlgorithm::compute(std::span<const double> closes) const {
    const int s = shorterPeroid, l = longerPeroid, d = deaPeroid;
    if (s < 1 || l < 1 || d < 1 || s > l) return {};
    if (closes.size() < static_cast<size_t>(l)) return {};
    const auto fast = series::exponentialMovingAverage(closes, s);
    const auto slow = series::exponentialMovingAverage(closes, l);
    std::vector<double> dif(slow.size());
    for (size_t k = 0; k < slow.size(); ++k) dif[k] = fast[l - s + k] - slow[k];
    const auto dea = series::exponentialMovingAverage(dif, d);

    std::vector<MACDIndicator> out;
    out.reserve(dif.size());
    for (size_t k = 0; k < dif.size(); ++k) {
        MACDIndicator element{dif[k], std::nullopt, std::nullopt};
        if (k + 1 >= static_cast<size_t>(d) && !dea.empty()) {
            const double signal = dea[k + 1 - d];
            element.dea = signal;
            element.histogram = (dif[k] - signal) * 2;
        }
        out.push_back(element);
    }
    return out;
}
