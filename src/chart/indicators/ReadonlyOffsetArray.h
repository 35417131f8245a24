#pragma once

#include "chart/indicators/SeriesStorage.h"
#include "chart/model/BarRange.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

// What an element of an indicator series contributes to a pane's vertical range. Plain numbers
// count as themselves; multi-line records provide minValue()/maxValue() members.
inline double minValue(double v) { return v; }
inline double maxValue(double v) { return v; }
inline double minValue(int v) { return v; }
inline double maxValue(int v) { return v; }
template <class E>
    requires requires(const E& e) { e.minValue(); }
double minValue(const E& e) { return e.minValue(); }
template <class E>
    requires requires(const E& e) { e.maxValue(); }
double maxValue(const E& e) { return e.maxValue(); }

// An indicator series aligned to the bars from the right: storage[k] belongs to bar offset + k.
template <class Element>
struct ReadonlyOffsetArray {
    int offset = 0;
    SeriesStorage<Element> storage;

    struct Slice {
        std::span<const Element> values;
        int lower = 0; // bar index of values[0]
        int upper = 0;
    };

    std::optional<Element> element(int barIndex) const {
        const long long k = (long long)barIndex - offset;
        if (k < 0 || k >= (long long)storage.size()) return std::nullopt;
        return storage[size_t(k)];
    }

    // The stored part of a range of bar indices, clamped; empty when the range misses it.
    Slice operator[](BarRange range) const {
        const long long n = (long long)storage.size();
        const long long a = std::clamp<long long>((long long)range.lower - offset, 0, n);
        const long long b = std::clamp<long long>((long long)range.upper - offset, a, n);
        return {std::span<const Element>(storage.data() + a, size_t(b - a)), int(offset + a), int(offset + b)};
    }

    std::optional<ExtremePoint> extremePoint(BarRange range) const {
        const Slice s = (*this)[range];
        if (s.values.empty()) return std::nullopt;
        ExtremePoint p{minValue(s.values.front()), maxValue(s.values.front())};
        for (const Element& e : s.values.subspan(1)) {
            p.min = std::min(p.min, minValue(e));
            p.max = std::max(p.max, maxValue(e));
        }
        return p;
    }
};

// A series that a live update carries on instead of recomputing: the state of the running
// computation after its second-last and after its last bar, so that a replaced last bar and appended
// bars continue from there with the same arithmetic as a computation over every bar.
template <class Element, class StateT>
struct ResumableSeries : ReadonlyOffsetArray<Element> {
    using State = StateT;
    State beforeLast{};
    State last{};
};

// The elements of `algorithm`'s whole computation over `bars` (price columns), for callers that
// want the plain series.
template <class Algorithm, class Columns>
auto elementsOf(const Algorithm& algorithm, const Columns& bars) {
    typename Algorithm::Series series;
    algorithm.run({&bars, {}}, 0, series);
    using Element = typename decltype(series.storage)::value_type;
    return std::vector<Element>(series.storage.begin(), series.storage.end());
}
