#pragma once

#include "chart/indicators/ReadonlyOffsetArray.h"

#include <QColor>
#include <QHashFunctions>

// A one-line indicator's configuration and cache key: every field counts, colour included.
template <class Tag>
struct LineConfiguration {
    using Value = ReadonlyOffsetArray<double>;
    int period = 0;
    QColor color;

    std::size_t hash() const { return qHashMulti(0, period, color.rgba64().operator quint64()); }
    friend bool operator==(const LineConfiguration&, const LineConfiguration&) = default;
};

using MAConfiguration = LineConfiguration<struct MATag>;
using EMAConfiguration = LineConfiguration<struct EMATag>;
using VolumeConfiguration = LineConfiguration<struct VolumeTag>;
