#pragma once

// Deposits reported to Facebook app events: a purchase in US dollars and a first or repeat deposit.
struct FBEventTracker {
    static void trackDeposit(bool isFirst, double amount);
};
