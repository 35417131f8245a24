#pragma once

#include <QtGlobal>

class SimDepositBook;
class SimOrderBook;
class SimRouter;

// "app.user/get_chongzhi_order" (deposit orders by day), "app.user/recharge_order_detail" and
// "app.recharge/delete_order" (a cancelled order only), over the deposit book; "app.user/amount_log"
// (the transaction records), over the book's ledger.
void addRecordRoutes(SimRouter& router, SimDepositBook& deposits, SimOrderBook& book);
// The demo user's deposit orders: one settled order behind each deposit of the ledger's real
// account, and waiting, failed and cancelled ones, 40 in all, seven of them on one day.
void seedRecordBooks(SimOrderBook& book, SimDepositBook& deposits, qint64 now);
