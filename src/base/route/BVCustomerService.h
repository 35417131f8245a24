#pragma once

namespace kit { class ViewController; }

// 0.1 s later, the customer-service route on the screen's navigation controller (nothing when the
// screen is gone by then or has no navigation controller).
void openCustomerService(kit::ViewController* screen);
