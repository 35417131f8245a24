#pragma once

#include <QDateTime>

// The time the simulator judges trading hours by. It is the real time, unless the environment pins it:
// BRISVALE_SIM_MARKET_WEEKDAY names a weekday (1 Monday ... 7 Sunday) and BRISVALE_SIM_MARKET_TIME a time of
// day in UTC ("HH:mm"). Then the market's clock read that weekday of the current week and that time of day
// when the process first asked it, and runs on in real time from there, so that every run sees the same
// sessions open whatever day and hour it is (the test programs pin Wednesday at 14:00, when every market of
// the seed data trades).
namespace SimMarketClock {

// Now on the market's calendar, in UTC.
QDateTime now();
// A moment on the market's calendar moved back onto the real one.
QDateTime toReal(const QDateTime& marketTime);

} // namespace SimMarketClock
