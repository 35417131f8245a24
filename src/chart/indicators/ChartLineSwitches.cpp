#include "chart/indicators/ChartLineSwitches.h"

namespace {
ChartLineSwitches::Provider& provider() {
    static ChartLineSwitches::Provider instance;
    return instance;
}
} // namespace

ChartLineSwitches ChartLineSwitches::current() {
    const auto& source = provider();
    return source ? source() : ChartLineSwitches{};
}

void ChartLineSwitches::setProvider(Provider source) { provider() = std::move(source); }
