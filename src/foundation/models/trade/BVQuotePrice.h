#pragma once

#include <QString>

// The part of a live quote that the funds computation needs. The market-quote stream turns each
// decoded quote into one of these and hands it to BVPositionsStore::quoteInput().
struct BVQuotePrice {
    QString quoteCode;  // quote code
    double buyPrice = 0;
    double salePrice = 0;
};
