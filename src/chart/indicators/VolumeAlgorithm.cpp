/*
 * Averages volume through the shared mean, naming the field both as a price column and as a bar
 * member.
 */
#include "chart/indicators/VolumeAlgorithm.h"

#include "chart/indicators/MovingAverageAlgorithm.h"
#include "chart/model/KLineModelV2.h"

void VolumeAlgorithm::run(const BarInput& bars, std::size_t resumeFrom, Series& s) const {
    MovingAverageAlgorithm::runMean(bars, resumeFrom, s, period, &PriceColumns::volume, &KLineModelV2::volume);
}
