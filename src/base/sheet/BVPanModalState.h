#pragma once

#include <optional>

// The resting heights of a sheet, lowest first.
enum class BVPanModalState { shortForm = 0, mediumForm = 1, longForm = 2 };

inline std::optional<BVPanModalState> panModalStateFromRaw(int raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return BVPanModalState(raw);
}
