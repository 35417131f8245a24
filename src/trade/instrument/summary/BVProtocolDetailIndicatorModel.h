#pragma once

#include "trade/instrument/summary/TradeSignal.h"

#include <QString>

// One row of the technical summary: the indicator's name, its formatted value and its verdict.
struct BVProtocolDetailIndicatorModel {
    QString indicator;
    QString value;
    TradeSignal direction = TradeSignal::noData;

    bool operator==(const BVProtocolDetailIndicatorModel&) const = default;
};
