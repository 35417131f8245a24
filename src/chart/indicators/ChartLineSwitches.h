#pragma once

#include <functional>

// Which lines of the multi-line indicators the user has switched on. The indicator parameter store
// of the K-line screens owns these flags (lineSwitches()); the BOLL, MACD and KDJ renderers take
// theirs as configuration, and draw, caption and scale only the lines switched on.
struct ChartLineSwitches {
    struct Boll {
        bool midIsOpen = true;
        bool upperIsOpen = true;
        bool lowerIsOpen = true;
        bool anyOpen() const { return midIsOpen || upperIsOpen || lowerIsOpen; }
    };
    struct MACD {
        bool difIsOpen = true;
        bool deaIsOpen = true;
    };
    struct KDJ {
        bool kIsOpen = true;
        bool dIsOpen = true;
        bool jIsOpen = true;
    };

    Boll boll;
    MACD macd;
    KDJ kdj;

    using Provider = std::function<ChartLineSwitches()>;

    // The switches of the installed provider, every line on without one. Only the indicator
    // elements' shared range rule (minValue/maxValue) reads it; no renderer does.
    static ChartLineSwitches current();
    // Installs the source of the switches; an empty provider restores "every line on".
    static void setProvider(Provider provider);
};
