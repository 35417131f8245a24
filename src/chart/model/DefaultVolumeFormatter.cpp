/*
 * Divides by 1000 until the value drops below 1000 or T is reached, so 1500000 becomes 1.5 with M;
 * negative values and NaN get no unit.
 */
#include "chart/model/DefaultVolumeFormatter.h"

#include "chart/model/BVPriceFormatter.h"

QString DefaultVolumeFormatter::format(double value) const {
    static const char* const units[] = {"K", "M", "B", "T"};
    const char* suffix = "";
    for (const char* unit : units) {
        if (!(value >= 1000)) break;
        value /= 1000;
        suffix = unit;
    }
    return BVPriceFormatter(2).format(value) + QLatin1String(suffix);
}
