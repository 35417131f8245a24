// Every indicator over a few hundred seeded bars (with flat stretches and gaps) against a plain
// computation written straight from the definition: windows rescanned and re-summed, no running sums
// or queues, so that the fast paths of the algorithms are checked against something independent.
#include "chart/SeededBars.h"
#include "chart/indicators/BollingerBandsAlgorithm.h"
#include "chart/indicators/KDJAlgorithm.h"
#include "chart/indicators/MACDAlgorithm.h"
#include "chart/indicators/RSIAlgorithm.h"
#include "chart/indicators/SARAlgorithm.h"
#include "chart/indicators/SUPERAlgorithm.h"
#include "chart/indicators/SeriesMath.h"
#include "chart/indicators/SupportLineAlgorithm.h"
#include "chart/indicators/WRAlgorithm.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

using namespace chartseed;

namespace {

const PriceColumns& sample() {
    // The static is built on the first call and lives until the program ends. The table of window
    // samples below keeps its address, and calling the function there makes sure that the bars
    // exist before the address is taken.
    static const PriceColumns bars = seededColumns(300);
    return bars;
}

// The sample with NaN prices, which the bar parser lets through ("nan"): a window scan passes over
// a NaN, except when the NaN opens the window.
const PriceColumns& sampleWithNaN() {
    static const PriceColumns bars = [] {
        PriceColumns b = seededColumns(300);
        // Neighbouring NaN bars make windows that open with a NaN and hold another right after it.
        // The closes stay finite, so a NaN in a result comes from the window extremes alone.
        for (int i : {120, 121, 200, 240}) b.high[i] = NAN;
        for (int i : {160, 161, 250}) b.low[i] = NAN;
        return b;
    }();
    return bars;
}

// Both samples, for the indicators that take windows of highs and lows.
const std::pair<const char*, const PriceColumns*> windowSamples[] = {
    {"seeded bars", &sample()}, {"with NaN prices", &sampleWithNaN()}};

// NaN needs its own branch because it is never near anything. The tolerance is relative above 1
// and absolute below: an expected 250 allows 2.5e-7, an expected 0.01 allows 1e-9.
void expectClose(double actual, double expected, const std::string& where) {
    if (std::isnan(expected)) EXPECT_TRUE(std::isnan(actual)) << where << ": " << actual;
    else EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << where;
}

// Both ends are inclusive. The argument order of std::max matters: it returns m unless m is less
// than v[i], so a NaN in v[i] is passed over, a NaN in v[from] stays, and of two equal values such
// as 0 and -0 the earlier one is kept.
double highest(const std::vector<double>& v, size_t from, size_t to) {
    double m = v[from];
    for (size_t i = from; i <= to; ++i) m = std::max(m, v[i]);
    return m;
}

// Here std::min returns m unless v[i] is less, with the same treatment of NaN and ties as in the
// scan for the highest value.
double lowest(const std::vector<double>& v, size_t from, size_t to) {
    double m = v[from];
    for (size_t i = from; i <= to; ++i) m = std::min(m, v[i]);
    return m;
}

// Textbook EMA at every index from period - 1 on, seeded with the simple mean; NaN before.
std::vector<double> ema(const std::vector<double>& x, int period) {
    std::vector<double> out(x.size(), NAN);
    // A series shorter than the period has no seed, so all entries stay NaN; indexing period - 1
    // would otherwise run past the end.
    if (x.size() < static_cast<size_t>(period)) return out;
    double seed = 0;
    for (int i = 0; i < period; ++i) seed += x[i];
    out[period - 1] = seed / period;
    for (size_t i = period; i < x.size(); ++i)
        out[i] = out[i - 1] + 2.0 / (period + 1) * (x[i] - out[i - 1]);
    return out;
}

} // namespace

TEST(IndicatorReference, WindowExtremesEqualAScanOfEachWindow) {
    // Few distinct values, so that windows tie (0 and -0 among them), and infinities; the second
    // series adds NaN at the start, inside and at the end of windows.
    std::mt19937 random(3);
    std::vector<double> plain;
    // The output of mt19937 for a given seed is fixed by the standard, so the same series is drawn
    // on each run.
    const double pool[] = {1, 2, 3, 0.0, -0.0, -1, INFINITY, -INFINITY};
    for (int i = 0; i < 400; ++i) plain.push_back(pool[random() % 8]);
    std::vector<double> withNaN = plain;
    // The first NaN lands on index 0, so the very first window opens with one; the following ones
    // are 1 to 17 bars apart.
    for (int i = 0; i < 400; i += 1 + int(random() % 17)) withNaN[size_t(i)] = NAN;
    // Comparing bits is stricter than ==, which takes 0 and -0 as equal and NaN as different from
    // itself. The fast version must therefore choose the same one of two tied values as the scan.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (const auto* values : {&plain, &withNaN}) {
        // Period 1 makes each value its own window, while 50 is long enough for most windows of
        // the second series to hold several NaN values.
        for (int n : {1, 2, 3, 4, 5, 9, 14, 17, 20, 32, 33, 50}) {
            SCOPED_TRACE((values == &plain ? "without NaN, period " : "with NaN, period ") + std::to_string(n));
            const auto maxima = series::windowMaximum(*values, n), minima = series::windowMinimum(*values, n);
            ASSERT_EQ(maxima.size(), values->size() - n + 1);
            for (size_t s = 0; s < maxima.size(); ++s) {
                ASSERT_EQ(bits(maxima[s]), bits(highest(*values, s, s + n - 1))) << "highest of the window from " << s;
                ASSERT_EQ(bits(minima[s]), bits(lowest(*values, s, s + n - 1))) << "lowest of the window from " << s;
            }
        }
    }
}

TEST(IndicatorReference, BollingerBands) {
    const auto& c = sample().close;
    // With period 1 the mean is the close itself and the deviation 0, so all three lines coincide.
    for (const auto& [period, k] : {std::pair{20, 2.0}, {5, 2.5}, {1, 2.0}}) {
        const auto out = BollingerBandsAlgorithm{period, k}.compute(c);
        ASSERT_EQ(out.size(), c.size() - period + 1);
        // Element i + 1 - period belongs to the window that ends at bar i; the first window ends
        // at bar period - 1 and gives element 0.
        for (size_t i = period - 1; i < c.size(); ++i) {
            double sum = 0;
            for (size_t t = i + 1 - period; t <= i; ++t) sum += c[t];
            const double mean = sum / period;
            double squares = 0;
            // The squares need the finished mean, hence a second pass over the window. They are
            // divided by the period, which makes this the population deviation.
            for (size_t t = i + 1 - period; t <= i; ++t) squares += (c[t] - mean) * (c[t] - mean);
            const double sd = std::sqrt(squares / period);
            const auto& band = out[i + 1 - period];
            expectClose(band.middle, mean, "middle at " + std::to_string(i));
            expectClose(band.upper, mean + k * sd, "upper at " + std::to_string(i));
            expectClose(band.lower, mean - k * sd, "lower at " + std::to_string(i));
        }
    }
}

TEST(IndicatorReference, MACD) {
    const auto& c = sample().close;
    const int s = 12, l = 26, d = 9;
    const auto fast = ema(c, s), slow = ema(c, l);
    std::vector<double> dif;
    // The slow average has its first value at bar 25, and the fast one has been defined since bar
    // 11. Starting here keeps the NaN entries out of the DIF series; the next average would carry
    // one through all of its values.
    for (size_t i = l - 1; i < c.size(); ++i) dif.push_back(fast[i] - slow[i]);
    const auto dea = ema(dif, d);
    const auto out = MACDAlgorithm{s, l, d}.compute(c);
    ASSERT_EQ(out.size(), dif.size());
    for (size_t k = 0; k < out.size(); ++k) {
        expectClose(out[k].diff, dif[k], "dif " + std::to_string(k));
        // NaN in the reference stands for "no value yet", which the algorithm expresses as an
        // empty optional. That holds for the first eight elements.
        ASSERT_EQ(out[k].dea.has_value(), !std::isnan(dea[k]));
        if (out[k].dea) {
            expectClose(*out[k].dea, dea[k], "dea " + std::to_string(k));
            expectClose(*out[k].histogram, 2 * (dif[k] - dea[k]), "bar " + std::to_string(k));
        }
    }
}

TEST(IndicatorReference, KDJ) {
    for (const auto& [name, sampleBars] : windowSamples) {
        SCOPED_TRACE(name);
        const auto& b = *sampleBars;
        // The weights below are written out for smoothing periods of 3, so other values of a or bb
        // require other formulas in the loop.
        const int n = 9, a = 3, bb = 3;
        const auto out = KDJAlgorithm{n, a, bb}.compute(b);
        ASSERT_EQ(out.size(), b.size() - n + 1);
        // K and D start from 50 before the first full window, and the first element already
        // includes one smoothing step.
        double k = 50, d = 50;
        for (size_t i = n - 1; i < b.size(); ++i) {
            const double hh = highest(b.high, i + 1 - n, i), ll = lowest(b.low, i + 1 - n, i);
            // The test for equality lets NaN through. In the second sample the window ending at
            // bar 128 opens with the NaN high of bar 120, so RSV is NaN there, and the recursion
            // keeps K, D and J at NaN from then on. The algorithm has to match that.
            const double rsv = hh == ll ? 0 : (b.close[i] - ll) / (hh - ll) * 100;
            // K must be updated before D, since D smooths the new K.
            k = (2 * k + rsv) / 3;
            d = (2 * d + k) / 3;
            const auto& e = out[i + 1 - n];
            expectClose(e.k, k, "k at " + std::to_string(i));
            expectClose(e.d, d, "d at " + std::to_string(i));
            expectClose(e.j, 3 * k - 2 * d, "j at " + std::to_string(i));
        }
    }
}

TEST(IndicatorReference, RSIWithWilderSmoothing) {
    const auto& c = sample().close;
    // With period 1 the old average gets weight n - 1 = 0, so each value depends on the latest
    // change alone.
    for (int n : {14, 6, 1}) {
        const auto out = RSIAlgorithm{n}.compute(c);
        // The first close only supplies a difference, so there are size - n values, one fewer than
        // for a plain window.
        ASSERT_EQ(out.size(), c.size() - n);
        double up = 0, down = 0;
        for (int i = 1; i <= n; ++i) {
            // Gains and losses are both summed as positive amounts, and an unchanged close adds 0
            // to each while still counting in the divisor.
            up += std::max(c[i] - c[i - 1], 0.0);
            down += std::max(c[i - 1] - c[i], 0.0);
        }
        up /= n;
        down /= n;
        for (size_t i = n; i < c.size(); ++i) {
            // Bar n uses the plain averages of the first n changes; smoothing them there would
            // count the change at bar n twice.
            if (i > static_cast<size_t>(n)) {
                up = (up * (n - 1) + std::max(c[i] - c[i - 1], 0.0)) / n;
                down = (down * (n - 1) + std::max(c[i - 1] - c[i], 0.0)) / n;
            }
            // Unchanged closes over the whole smoothing history: 0/0, undefined.
            const double rsi = down == 0 ? (up == 0 ? NAN : 100) : 100 - 100 / (1 + up / down);
            expectClose(out[i - n], rsi, "rsi(" + std::to_string(n) + ") at " + std::to_string(i));
        }
    }
}

TEST(IndicatorReference, WilliamsR) {
    for (const auto& [name, sampleBars] : windowSamples) {
        SCOPED_TRACE(name);
        const auto& b = *sampleBars;
        for (int n : {14, 6, 1}) {
            const auto out = WRAlgorithm{n}.compute(b);
            ASSERT_EQ(out.size(), b.size() - n + 1);
            for (size_t i = n - 1; i < b.size(); ++i) {
                const double hh = highest(b.high, i + 1 - n, i), ll = lowest(b.low, i + 1 - n, i);
                // Any comparison with NaN is false, so an undefined extreme gives 0 here, where
                // KDJ gives NaN. Nothing is carried from bar to bar, so later windows are
                // unaffected.
                const double wr = hh > ll ? (hh - b.close[i]) / (hh - ll) * 100 : 0;
                expectClose(out[i + 1 - n], wr, "wr at " + std::to_string(i));
            }
        }
    }
}

TEST(IndicatorReference, ParabolicSarWithWindowExtremes) {
    for (const auto& [name, sampleBars] : windowSamples) {
        SCOPED_TRACE(name);
        const auto& b = *sampleBars;
        const int p = 4;
        const double s = 0.02, m = 0.2;
        const auto out = SARAlgorithm{p, s, m}.compute(b);
        ASSERT_EQ(out.size(), b.size() - p + 1);
        // Both lambdas need i >= p - 1; below that the unsigned start index would wrap around.
        const auto hh = [&](size_t i) { return highest(b.high, i + 1 - p, i); };
        const auto ll = [&](size_t i) { return lowest(b.low, i + 1 - p, i); };
        // The trend of the first element looks one bar ahead, and equal closes count as a rise.
        bool up = b.close[p - 1] <= b.close[p];
        double sar = up ? ll(p - 1) : hh(p - 1), ep = up ? hh(p - 1) : ll(p - 1), af = s;
        // These values are copied from the prices without arithmetic, so they can be compared
        // exactly. The first element is marked as a reversal.
        EXPECT_EQ(out[0], (SARIndicator{sar, true, up}));
        int reversals = 0;
        for (size_t i = p; i < b.size(); ++i) {
            // The step uses the extreme point and factor left by the bar before, and the close is
            // then tested against the moved SAR. Once the SAR is NaN, both comparisons are false,
            // so no reversal occurs and it stays NaN to the end.
            sar += af * (ep - sar);
            const bool flip = up ? b.close[i] < sar : b.close[i] > sar;
            if (flip) {
                ++reversals;
                // The direction has to change first, because the next line uses the new trend to
                // choose the extreme: the lowest low for a rise, the highest high for a fall.
                up = !up;
                sar = up ? ll(i) : hh(i);
                af = s;
            } else {
                af = std::min(af + s, m);
            }
            // The extreme point is the extreme of the last four bars, not of the whole trend, so
            // it can move back when an old high or low leaves the window.
            ep = up ? hh(i) : ll(i);
            const auto& e = out[i - p + 1];
            expectClose(e.sar, sar, "sar at " + std::to_string(i));
            EXPECT_EQ(e.isReversal, flip) << i;
            EXPECT_EQ(e.isUp, up) << i;
        }
        EXPECT_GT(reversals, 5); // the sample really exercises both directions
    }
}

TEST(IndicatorReference, SuperTrend) {
    const auto& b = sample();
    const int p = 10;
    const double mult = 3;
    const auto out = SUPERAlgorithm{p, mult}.compute(b);
    ASSERT_EQ(out.size(), b.size() - p);
    // Bar 0 has no previous close and keeps 0; the sums start at bar 1 and never read it.
    std::vector<double> tr(b.size(), 0);
    for (size_t i = 1; i < b.size(); ++i)
        tr[i] = std::max({b.high[i] - b.low[i], std::fabs(b.high[i] - b.close[i - 1]),
                          std::fabs(b.low[i] - b.close[i - 1])});
    double atr = 0;
    // The first average covers bars 1 to p, so the first element belongs to bar p and there are
    // size - p of them.
    for (int i = 1; i <= p; ++i) atr += tr[i];
    atr /= p;
    double upper = 0, lower = 0;
    bool rising = false;
    int flips = 0;
    for (size_t i = p; i < b.size(); ++i) {
        if (i > static_cast<size_t>(p)) atr = (atr * (p - 1) + tr[i]) / p;
        const double mid = (b.high[i] + b.low[i]) / 2;
        const double bu = mid + mult * atr, bl = mid - mult * atr;
        bool nowRising;
        if (i == static_cast<size_t>(p)) {
            upper = bu;
            lower = bl;
            nowRising = b.close[i] > bu;
        } else {
            // On the right side "upper" is still the band of the previous bar. The band can only
            // fall, unless the previous close lay above it, in which case it is set afresh. The
            // lower band mirrors this and can only rise.
            upper = (bu < upper || b.close[i - 1] > upper) ? bu : upper;
            lower = (bl > lower || b.close[i - 1] < lower) ? bl : lower;
            // A trend ends only when the close is strictly beyond its band; a close exactly on the
            // band keeps it.
            nowRising = rising ? b.close[i] >= lower : b.close[i] > upper;
        }
        // The trend before the first element counts as falling, so a rise at that element would be
        // counted as a flip.
        flips += nowRising != rising;
        rising = nowRising;
        const auto& e = out[i - p];
        EXPECT_EQ(e.isUp, rising) << i;
        expectClose(e.value, rising ? lower : upper, "value at " + std::to_string(i));
    }
    EXPECT_GT(flips, 3);
}

TEST(IndicatorReference, SupportLinePivots) {
    for (const auto& [name, sampleBars] : windowSamples) {
        SCOPED_TRACE(name);
        const auto& b = *sampleBars;
        for (int w : {1, 3, 5}) {
            const SupportLineAlgorithm algorithm{w, 3, 1e-7};
            std::vector<int> highs, lows;
            // Only bars with w neighbours on both sides are examined, so the first and last w bars
            // are never pivots.
            for (int i = w; i + w < static_cast<int>(b.size()); ++i) {
                bool high = true, low = true;
                for (int j = i - w; j <= i + w; ++j) {
                    // Comparisons with NaN are false, so a NaN high rules out its own bar and
                    // every bar within w of it; the lows behave the same way.
                    high = high && b.high[j] <= b.high[i] + 1e-7;
                    low = low && b.low[j] >= b.low[i] - 1e-7;
                }
                if (high) highs.push_back(i);
                if (low) lows.push_back(i);
            }
            EXPECT_EQ(algorithm.pivots(b.high, SupportLineAlgorithm::Side::high), highs) << w;
            EXPECT_EQ(algorithm.pivots(b.low, SupportLineAlgorithm::Side::low), lows) << w;
            EXPECT_GT(highs.size(), 10u);

            // Both lines pass exactly through their two pivots and reach the newest bar.
            const auto out = algorithm.compute(b);
            // With more than ten pivots the pair consists of two of them with the start first, so
            // the value exists and re is the later bar.
            const auto [rs, re] = *algorithm.pair(highs, static_cast<int>(b.size()));
            expectClose(*out[re].resistance, b.high[re], "resistance end");
            EXPECT_EQ(out[rs].resistanceStartIndex, rs);
            EXPECT_TRUE(out.back().resistance && out.back().support);
        }
    }
}

namespace {

// The support and resistance lines straight from their definition: every pivot of the whole
// series, the pair of pivots, and the line through it at every bar from its start.
std::vector<SupportLineIndicator> plainSupportLines(const PriceColumns& b, int w, int g, double eps) {
    // The count is kept signed because n - w - 1 is negative for a short series; unsigned
    // arithmetic would wrap to a huge limit.
    const int n = static_cast<int>(b.size());
    const auto pivotsOf = [&](const std::vector<double>& v, bool high) {
        std::vector<int> found;
        for (int i = w; 2 * w < n && i <= n - w - 1; ++i) {
            bool pivot = true;
            for (int j = i - w; j <= i + w; ++j)
                if (j != i) pivot = pivot && (high ? v[j] <= v[i] + eps : v[j] >= v[i] - eps);
            if (pivot) found.push_back(i);
        }
        return found;
    };
    const auto pairOf = [&](const std::vector<int>& p) -> std::optional<std::pair<int, int>> {
        if (n < 2) return std::nullopt;
        if (p.size() >= 2) {
            // The walk goes backwards from the second-last pivot, so the first hit is the latest
            // one far enough away. If none is, the second-last pivot is taken despite the
            // distance.
            for (int k = static_cast<int>(p.size()) - 2; k >= 0; --k)
                if (p.back() - p[k] >= g) return std::pair{p[k], p.back()};
            return std::pair{p[p.size() - 2], p.back()};
        }
        int start = 0, end = 0;
        if (p.empty()) {
            end = n - 1;
            start = g < n ? n - 1 - g : 0;
        } else {
            end = p.front();
            const int s0 = std::max(end - g, 0);
            // Start and end coincide when the gap is 0 or the pivot is bar 0. A pivot at bar 5
            // with gap 0 then starts at bar 4, while a pivot at bar 0 still coincides and is sent
            // to bar n - 2 below.
            start = s0 != end ? s0 : (end >= 2 ? end - 1 : 0);
        }
        if (start == end) start = n - 2;
        return std::pair{start, end};
    };
    std::vector<SupportLineIndicator> out(static_cast<size_t>(n));
    const auto drawLine = [&](const std::vector<double>& v, bool high) {
        const auto pair = pairOf(pivotsOf(v, high));
        if (!pair || pair->first < 0 || pair->second < 0 || pair->first >= n || pair->second >= n ||
            pair->first == pair->second)
            return;
        // The pair can be reversed, as (8, 0) for a lone pivot at bar 0 of ten. Ordering it makes
        // the line begin at the earlier bar, and the check above keeps z - a from being 0.
        const int a = std::min(pair->first, pair->second), z = std::max(pair->first, pair->second);
        const double price = v[a], slope = (v[z] - price) / (z - a);
        // The line does not stop at its second point but goes on to the newest bar; bars before a
        // keep empty fields.
        for (int k = a; k < n; ++k) {
            SupportLineIndicator& e = out[static_cast<size_t>(k)];
            (high ? e.resistance : e.support) = price + slope * (k - a);
            (high ? e.resistanceStartPrice : e.supportStartPrice) = price;
            (high ? e.resistanceStartIndex : e.supportStartIndex) = a;
        }
    };
    // The two calls fill separate fields of the same elements, so either line may be missing
    // without affecting the other.
    drawLine(b.high, true);
    drawLine(b.low, false);
    return out;
}

// An element's fields as text, numbers by their bits, so that NaN equals NaN.
std::string fieldsOf(const SupportLineIndicator& e) {
    const auto number = [](const std::optional<double>& v) {
        // The dash marks a missing value, so an absent line cannot pass for one whose price is
        // NaN.
        return v ? std::to_string(std::bit_cast<std::uint64_t>(*v)) : std::string("-");
    };
    const auto index = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("-"); };
    return number(e.resistance) + " " + number(e.resistanceStartPrice) + " " + index(e.resistanceStartIndex) + " | " +
           number(e.support) + " " + number(e.supportStartPrice) + " " + index(e.supportStartIndex);
}

} // namespace

TEST(IndicatorReference, SupportLinesEqualTheirDefinitionOverEveryBar) {
    // In a steady rise each bar has a higher neighbour after it and a lower one before it, so
    // there are no pivots and the lines end at the last bar.
    const auto rising = [] {
        PriceColumns b;
        for (int i = 0; i < 40; ++i) {
            b.high.push_back(10 + i);
            b.low.push_back(9 + i);
            b.close.push_back(9.5 + i);
        }
        return b;
    };
    const auto withinEps = [] {
        PriceColumns b = closesOnly(std::vector<double>(30, 50.0));
        // Every third bar deviates by 5e-8, half the tolerance, so all bars with a full window
        // remain pivots, as with flat prices.
        for (size_t i = 0; i < b.size(); i += 3) b.high[i] += 5e-8, b.low[i] -= 5e-8;
        return b;
    };
    const std::pair<const char*, PriceColumns> cases[] = {
        {"no bars", PriceColumns{}},
        {"one bar", bars({{2, 1, 1.5}})},
        {"two bars", bars({{2, 1, 1.5}, {3, 2, 2.5}})},
        {"shorter than the window", seededColumns(10, 5)},
        {"flat prices", closesOnly(std::vector<double>(30, 50.0))},
        {"ties within eps", withinEps()},
        {"a steady rise", rising()},
        {"gaps and flat stretches", seededColumns(300)},
        {"with NaN prices", sampleWithNaN()},
    };
    for (const auto& [name, b] : cases) {
        for (int w : {1, 3, 5}) {
            // Gap 0 reaches the branches where start and end would coincide, and gap 8 is longer
            // than the shortest series.
            for (int g : {0, 1, 3, 8}) {
                SCOPED_TRACE(std::string(name) + ", window " + std::to_string(w) + ", gap " + std::to_string(g));
                const auto out = SupportLineAlgorithm{w, g, 1e-7}.compute(b);
                const auto expected = plainSupportLines(b, w, g, 1e-7);
                ASSERT_EQ(out.size(), expected.size());
                // Bits are compared, so the algorithm must compute the line in the same form as
                // the reference, price + slope * distance; adding the slope bar by bar would round
                // differently.
                for (size_t k = 0; k < out.size(); ++k) ASSERT_EQ(fieldsOf(out[k]), fieldsOf(expected[k])) << "bar " << k;
            }
        }
    }
}
