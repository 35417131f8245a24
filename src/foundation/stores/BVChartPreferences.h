#pragma once

// The chart settings several screens share while the app runs. Main thread.
class BVChartPreferences {
public:
    static BVChartPreferences& shared();
    // Preferences of their own, for tests; the app uses shared(). They start as stored.
    BVChartPreferences();

    int kLineInterval = 5;  // minutes of the chart period
};
