#pragma once

#include "chart/model/KLineModelV2.h"

#include <memory>

namespace kit { class ViewController; }
class QObject;
struct BVChartStreams;
class BVLandscapeScreenKLineVCDelegate;

namespace BVLandscapeChart {
// The landscape chart over the chart host's `streams`, starting from its `bars`; it reports to `host`,
// held weakly through `lifetime`. Defined beside the landscape screen, which includes this folder's
// headers, so the chart host needs none of that folder's.
kit::ViewController* make(std::shared_ptr<BVChartStreams> streams, QuoteList bars, BVLandscapeScreenKLineVCDelegate* host,
                          QObject* lifetime);
} // namespace BVLandscapeChart
