#pragma once

#include <QString>

struct BVTradeConfigModel;

// What follows an order the server accepted, wherever it was placed (order form, bottom bar,
// strategies); no screen is needed.
namespace BVOrderPlacedHandler {

// The attribution event of the account ("p9ty5g" demo, "e1vm8h" real) with the lots as its
// "number"; then, with one-click orders on, the opened-order message with its sound.
void handle(const BVTradeConfigModel& order);

// The opened-order message: title by order type, side, lots with their unit, price, instrument;
// with the order sound.
void announce(const BVTradeConfigModel& order);

// Whether the opened message of this order number is still to be shown, marking it shown: one
// card and sound per order, whichever of the order's answer and the user stream's "position"
// event comes first. An empty number is always shown.
bool claim(const QString& ordersn);
// Forgets the order numbers claimed so far, as in a process just started.
void forgetClaims();

// The user stream's opened-order notices show as the same card, once per order number.
void installUserStreamNotices();

} // namespace BVOrderPlacedHandler
