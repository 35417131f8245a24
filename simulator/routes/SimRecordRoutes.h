#pragma once

#include <QtGlobal>

class SimDepositBook;
class SimOrderBook;
class SimRouter;
class SimWithdrawBook;

// "app.user/get_chongzhi_order" (deposit orders by day), "app.user/recharge_order_detail" and
// "app.recharge/delete_order" (a cancelled order only), over the deposit book; the same three for
// withdrawals ("get_tixian_order", "tixian_order_detail", "del_tixian_order") over the withdrawal
// book; "app.user/amount_log" (the transaction records), over the book's ledger.
void addRecordRoutes(SimRouter& router, SimDepositBook& deposits, SimWithdrawBook& withdrawals, SimOrderBook& book);
// The demo user's deposit orders: one settled order behind each deposit of the ledger's real
// account, and waiting, failed and cancelled ones, 40 in all, seven of them on one day.
void seedRecordBooks(SimOrderBook& book, SimDepositBook& deposits, qint64 now);
// The demo user's withdrawals: one paid out behind each withdrawal of the ledger's real account,
// one refused and cancelled ones, 12 in all.
void seedWithdrawalRecords(SimOrderBook& book, SimWithdrawBook& withdrawals, qint64 now);
