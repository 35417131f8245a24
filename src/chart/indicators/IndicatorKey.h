#pragma once

#include <QColor>
#include <QHashFunctions>

// Hash pieces for indicator configurations, which are cache keys: every field counts, colours by
// value, and -0.0 hashes like 0.
namespace IndicatorKey {
inline std::size_t of(const QColor& c) { return qHash(c.rgba64().operator quint64()); }
inline std::size_t of(double v) { return qHash(v == 0 ? 0.0 : v); }
inline std::size_t of(int v) { return qHash(v); }
template <class... T>
std::size_t combine(const T&... fields) {
    std::size_t seed = 0;
    ((seed = seed * 1000003u ^ of(fields)), ...);
    return seed;
}
} // namespace IndicatorKey
