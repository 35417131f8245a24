#pragma once

#include "chart/indicators/ReadonlyOffsetArray.h"

// What an average over a window of `period` bars keeps: one running sum, carried from the end of
// the series into a live update.
struct WindowSum {
    using Element = double;
    struct State {
        double sum = 0;
    };
    using Series = ResumableSeries<double, State>;
    int period = 1;
};
