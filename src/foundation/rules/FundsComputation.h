#pragma once

#include "foundation/models/account/FundsPanelModel.h"

#include <QList>
#include <QString>
#include <optional>

struct BVBillInfo;
struct BVPSPositionItemModel;
struct BVPSPositionModel;
struct BVQuotePrice;

// The funds-panel arithmetic, free of threads and streams. Texts convert with the strict C-locale
// conversion; prices round to the instrument's decimals and money to cents, halves away from zero.

// Floating profit of one position with the given sell-side and buy-side prices, overnight fees
// deducted (an empty fee reads 0); nothing when one of its factors is not a number.
std::optional<double> positionFloatingProfit(const BVPSPositionItemModel& position, double sellPrice, double buyPrice);

// One sum per group from the positions' own prices, each position rounded to cents first.
QList<double> groupProfitSums(const QList<BVPSPositionModel>& groups);

// Revalues the groups of the quote's instrument into `sums` (rounded to cents). False when a
// matching group has no slot in `sums` (the list was replaced meanwhile); that group is skipped.
bool applyQuote(QList<double>& sums, const QList<BVPSPositionModel>& groups, const BVQuotePrice& quote);

// The panel from the selected account's money ("0" real, anything else demo) and the group sums.
FundsPanelModel computeFundsPanel(const BVBillInfo& bill, const QString& demoAccount, const QList<double>& sums);
