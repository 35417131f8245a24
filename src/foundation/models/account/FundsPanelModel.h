#pragma once

// The account figures of the funds panel, computed by the app-wide store.
struct FundsPanelModel {
    double balance = 0;
    double usableBalance = 0;  // equity - margin
    double equity = 0;         // balance + floatingPnL
    double floatingPnL = 0;
    double margin = 0;
    double marginLevel = 0;    // equity / margin as a ratio; 0 when margin is not above 0

    friend bool operator==(const FundsPanelModel&, const FundsPanelModel&) = default;
};
