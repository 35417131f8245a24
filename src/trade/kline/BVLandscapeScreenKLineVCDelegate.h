#pragma once

#include "chart/model/ChartOption.h"

// What the landscape chart asks of the chart host that opened it.
class BVLandscapeScreenKLineVCDelegate {
public:
    virtual ~BVLandscapeScreenKLineVCDelegate() = default;
    // The screen is closing: the host's chart goes back to the newest bar.
    virtual void scrollToLatest() = 0;
    // The indicators drawn here changed: the host draws the same.
    virtual void chartOptionsDidChange(ChartOption options) = 0;
};
