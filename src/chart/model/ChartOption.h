#pragma once

#include <QStringView>
#include <cstdint>
#include <initializer_list>

// The set of indicators a chart host shows, one bit per indicator.
struct ChartOption {
    std::uint64_t rawValue = 0;

    static constexpr std::uint64_t ma = 1, sar = 2, ema = 4, boll = 8, vol = 16, kdj = 32, rsi = 64, macd = 128,
                                   wr = 256, superTrend = 512, supportResistance = 1024;

    constexpr ChartOption() = default;
    constexpr explicit ChartOption(std::uint64_t raw) : rawValue(raw) {}
    constexpr ChartOption(std::initializer_list<std::uint64_t> members) {
        for (auto m : members) rawValue |= m;
    }
    // The member for an indicator name, case-insensitive; any other name is the volume pane.
    static ChartOption fromName(QStringView name);

    constexpr bool contains(std::uint64_t member) const { return (rawValue & member) == member; }
    constexpr bool isEmpty() const { return rawValue == 0; }
    constexpr void insert(std::uint64_t member) { rawValue |= member; }
    constexpr void remove(std::uint64_t member) { rawValue &= ~member; }
    constexpr ChartOption operator|(ChartOption o) const { return ChartOption(rawValue | o.rawValue); }
    constexpr ChartOption operator&(ChartOption o) const { return ChartOption(rawValue & o.rawValue); }
    friend constexpr bool operator==(ChartOption, ChartOption) = default;
};
