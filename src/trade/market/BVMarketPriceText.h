#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "foundation/rules/BVMarketTrend.h"

#include <QString>

// The texts a market cell shows for one instrument on the chosen price side: the price, the day's
// change against the side's reference close, and its percent. The change is taken between the
// prices rounded to the instrument's digits (half away from zero), or unrounded where a cell asks
// for that; a zero reference close shows "--" as the percent.
struct BVMarketPriceText {
    double price = 0;        // the side's price
    double roundedPrice = 0; // rounded to the instrument's digits: what the price flash compares
    double change = 0;
    QString priceText;       // the price with the instrument's digits, grouped
    QString changeText;      // "+0.005", "-0.010", "0.000"
    QString percentText;     // "+0.41%", "--" without a reference close
    BVMarketTrend trend = BVMarketTrend::unchanged;

    // `sellSide`: the sale price with its close, else the buy price with its close.
    static BVMarketPriceText make(const BVProductModel& row, bool sellSide, bool roundedChange = true);
};

// Whether the stored price side is the sell side ("PriceDisplayKey" other than 0).
bool marketShowsSellSide();

// Buy minus sale price in points of the instrument's last digit, without decimals.
QString spreadText(const BVProductModel& row);

// "0" in either state gives the closed look.
bool isMarketClosed(const BVProductModel& row);
