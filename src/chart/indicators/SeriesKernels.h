#pragma once

#include "chart/indicators/BarFields.h"
#include "chart/indicators/ReadonlyOffsetArray.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The shared frame of the algorithms' computations. Each algorithm is one kernel
// `run(from, to, state, storage)` that appends the elements of bars from ... to - 1 to `storage`,
// starting from `state` (the computation's state after bar from - 1) and leaving the state after
// bar to - 1. A whole computation starts at bar 0 from the initial state; a live update starts at
// its first changed bar from the state the series kept, so both do the same arithmetic.
namespace series {

// Extra room reserved beyond the bars of a whole computation, so that live bars append in place.
inline constexpr std::size_t liveHeadroom = 256;

// Runs the kernel over bars from ... count - 1 of `s`, after dropping the elements of bars from on,
// and keeps the state after bars count - 2 and count - 1. `from` < count, or both are 0.
template <class Element, class State, class Run>
void carryOn(ResumableSeries<Element, State>& s, std::size_t from, std::size_t count, State state, Run run) {
    const std::size_t offset = std::size_t(s.offset);
    s.storage.resize(from > offset ? from - offset : 0);
    if (count > 0) {
        run(from, count - 1, state, s.storage);
        s.beforeLast = state;
        run(count - 1, count, state, s.storage);
    } else {
        s.beforeLast = state;
    }
    s.last = state;
    s.offset = int(count - s.storage.size());
}

// A whole computation over `count` bars.
template <class Element, class State, class Run>
void computeAll(ResumableSeries<Element, State>& s, std::size_t count, Run run) {
    s.storage.clear();
    s.storage.reserve(count + liveHeadroom);
    s.offset = 0;
    carryOn(s, 0, count, State{}, run);
}

// A live update from bar `from`, which the caller has checked to be the series' last bar or the
// one after it.
template <class Element, class State, class Run>
void resumeAt(ResumableSeries<Element, State>& s, std::size_t from, std::size_t count, Run run) {
    const std::size_t bars = std::size_t(s.offset) + s.storage.size();
    carryOn(s, from, count, from == bars ? s.last : s.beforeLast, run);
}

// Runs a kernel over `bars`: over columns the whole series, over records a live update from bar
// `from`, which the caller has checked to be the series' last bar or the one after it.
// `kernelOf(bars)` makes the kernel over the numbers it is given.
template <class Series, class KernelOf>
void run(const BarInput& bars, std::size_t from, Series& s, KernelOf kernelOf) {
    if (bars.columns) computeAll(s, bars.columns->size(), kernelOf(ColumnFields(*bars.columns)));
    else resumeAt(s, from, bars.records.size(), kernelOf(RecordFields(bars.records)));
}

// The same for kernels of one number of every bar, `column` of the columns or `field` of the records.
template <class Series, class KernelOf>
void runOver(const BarInput& bars, const std::vector<double> PriceColumns::*column, double KLineModelV2::*field,
             std::size_t from, Series& s, KernelOf kernelOf) {
    if (bars.columns) {
        const std::vector<double>& values = bars.columns->*column;
        computeAll(s, values.size(), kernelOf(ColumnValues{values.data()}));
    } else {
        resumeAt(s, from, bars.records.size(), kernelOf(RecordValues{bars.records.data(), field}));
    }
}

// And for kernels of the prices and their windows of `period` bars: `kernelOf(fields, windows)`.
template <class Series, class KernelOf>
void runWindowed(const BarInput& bars, int period, std::size_t from, Series& s, KernelOf kernelOf) {
    if (bars.columns) {
        const ColumnWindows windows(*bars.columns, period);
        computeAll(s, bars.columns->size(), kernelOf(ColumnFields(*bars.columns), windows));
    } else {
        const RecordFields fields(bars.records);
        const ScannedWindows windows{fields, std::size_t(period)};
        resumeAt(s, from, bars.records.size(), kernelOf(fields, windows));
    }
}

// Room at the end of `out` for the elements of bars from ... to - 1, where bars before `first` have
// none, so that a kernel appends them without the storage moving. It grows geometrically, so that
// live bars appended one by one move it only now and then. For kernels whose loop waits on one
// chain of arithmetic anyway, where appending costs nothing.
template <class Element>
void makeRoom(SeriesStorage<Element>& out, std::size_t from, std::size_t to, std::size_t first) {
    const std::size_t begin = std::max(from, first), needed = out.size() + (to > begin ? to - begin : 0);
    if (needed > out.capacity()) out.reserve(std::max(needed, 2 * out.capacity()));
}

// The same room made into elements, which the kernel then writes, every one; returns where the first
// goes. Kernels that keep several numbers in registers write there: appending's growth path would
// have the compiler keep them in memory.
template <class Element>
Element* appendSlots(SeriesStorage<Element>& out, std::size_t from, std::size_t to, std::size_t first) {
    makeRoom(out, from, to, first);
    const std::size_t begin = std::max(from, first), at = out.size();
    out.resize(at + (to > begin ? to - begin : 0));
    return out.data() + at;
}

// The running sum of a window of `period` values at value i: the first `period` values are added up
// from 0, after that each step subtracts the value leaving the window, then adds the new one. The
// mean of bar i's window is the sum / period from i = period - 1 on.
template <class Value>
double slideWindowSum(double sum, const Value& value, std::size_t period, std::size_t i) {
    return i < period ? sum + value(i) : (sum - value(i - period)) + value(i);
}

// One step of an exponential average: the multiplier's share of the distance to the new value.
inline double exponentialStep(double average, double multiplier, double value) {
    return average + multiplier * (value - average);
}

// An exponential average of `period` values at value number i, seeded with the mean of its first
// `period` values: until then `average` holds the sum of the values so far.
inline double seededAverage(double average, std::size_t i, std::size_t period, double multiplier, double value) {
    if (i >= period) return exponentialStep(average, multiplier, value);
    average += value;
    return i + 1 == period ? average / double(period) : average;
}

// c ? a : b without a jump, for choices that the prices make unpredictable: the bits of the chosen
// value, masked, so that a wrongly guessed branch never throws the pipeline's work away.
inline double choose(bool c, double a, double b) {
    const std::uint64_t mask = std::uint64_t(0) - std::uint64_t(c);
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(a) & mask) | (std::bit_cast<std::uint64_t>(b) & ~mask));
}

} // namespace series
