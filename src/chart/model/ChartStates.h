#pragma once

#include <optional>

// Plain indicator and orientation choices of the older chart screens. Each raw value is the case's
// position; a raw value outside the list has no case.
enum class KLineDirection { vertical = 0, horizontal = 1 };
enum class MainState { ma = 0, ema = 1, boll = 2, sar = 3, none = 4 };
enum class VolState { vol = 0, none = 1 };
enum class SecondaryState { macd = 0, kdj = 1, rsi = 2, wr = 3, none = 4 };

namespace chartstate {

template <class State, int Count>
std::optional<State> fromRaw(int raw) {
    if (raw < 0 || raw >= Count) return std::nullopt;
    return static_cast<State>(raw);
}

} // namespace chartstate

inline std::optional<KLineDirection> kLineDirection(int raw) { return chartstate::fromRaw<KLineDirection, 2>(raw); }
inline std::optional<MainState> mainState(int raw) { return chartstate::fromRaw<MainState, 5>(raw); }
inline std::optional<VolState> volState(int raw) { return chartstate::fromRaw<VolState, 2>(raw); }
inline std::optional<SecondaryState> secondaryState(int raw) { return chartstate::fromRaw<SecondaryState, 5>(raw); }
