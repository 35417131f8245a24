#pragma once

#include <QString>

class SimServer;

// The simulator's books for the screen-open bench.
namespace screen_open {

// The books of a large account (--scale): the market, the week's releases, the deposit records and
// the messages; the open orders are the option's.
constexpr int kScaleInstruments = 2'000;
constexpr int kScaleWeekEvents = 2'000;
constexpr int kScaleReleasesPerDay = (kScaleWeekEvents + 6) / 7;
constexpr int kScaleRecords = 10'000;
constexpr int kScaleMessages = 20'000;

// The bank-transfer deposit of the trader's still waiting for its payment, for the checkout row.
QString checkoutOrderId();

// The trader's books (on the simulator's thread): the demo account in use and the waiting
// deposit; with `scaleOrders` above 0, the large account's books besides, with that many open orders.
void seedBooks(SimServer& server, const QString& userId, int scaleOrders);

// The seed data with the large market written to `dir`; whether every file was written.
bool writeLargeMarket(const QString& dir);

} // namespace screen_open
