// Withdrawals: the method types with the user's accounts, the account changes behind an e-mail
// credential, the default account and the withdrawal request.
#include "simulator/SimRouter.h"
#include "simulator/books/SimWithdrawBook.h"

namespace {

// Withdrawals share the order book's Answer type, so a refusal carries its own status and message
// here too, and both pass through unchanged.
SimReply simWithdrawAnswer(const SimOrderBook::Answer& answer) {
    return answer ? SimReply::ok(*answer) : SimReply::fail(answer.error().status, answer.error().message);
}

} // namespace

// As the lambdas keep a reference to `withdrawals`, that book must outlive the router's use of
// them. Each handler also needs call.userId to be set, since it is dereferenced untested.
void addWithdrawRoutes(SimRouter& router, SimWithdrawBook& withdrawals) {
    // methodTypes yields a plain value, not an Answer, so this route has no refusal of its own.
    router.add(QStringLiteral("app.withdraw/get_withdraw_type2"), {"POST", true, {}, [&withdrawals](SimCall& call) {
                   return SimReply::ok(withdrawals.methodTypes(*call.userId));
               }});
    router.add(QStringLiteral("app.withdraw/add_wallet2"),
               {"POST", true, {QStringLiteral("credentials"), QStringLiteral("wallet_type"), QStringLiteral("withdraw_channel_id")},
                [&withdrawals](SimCall& call) { return simWithdrawAnswer(withdrawals.addWallet(*call.userId, call.body)); }});
    // The channel field is called channel_id here but withdraw_channel_id when adding. The whole
    // body is handed on, so the book has to read the name that belongs to each call.
    router.add(QStringLiteral("app.withdraw/edit_wallet2"),
               {"POST", true, {QStringLiteral("credentials"), QStringLiteral("id"), QStringLiteral("wallet_type"), QStringLiteral("channel_id")},
                [&withdrawals](SimCall& call) { return simWithdrawAnswer(withdrawals.editWallet(*call.userId, call.body)); }});
    // Deleting asks for credentials just as adding and editing do; the book finds them in the
    // body.
    router.add(QStringLiteral("app.withdraw/delete_wallet2"), {"POST", true, {QStringLiteral("credentials"), QStringLiteral("id")},
                                                               [&withdrawals](SimCall& call) {
                                                                   return simWithdrawAnswer(withdrawals.deleteWallet(*call.userId, call.body));
                                                               }});
    // Changing the default asks for no credentials, and only the id is handed on, so other fields
    // in the body never reach the book.
    router.add(QStringLiteral("app.withdraw/set_default_wallet2"), {"POST", true, {QStringLiteral("id")}, [&withdrawals](SimCall& call) {
                   return simWithdrawAnswer(withdrawals.setDefaultWallet(*call.userId, call.text(QStringLiteral("id"))));
               }});
    // The amount and the rate go to the book unparsed within the body.
    router.add(QStringLiteral("app.withdraw/putforward2"),
               {"POST", true, {QStringLiteral("id"), QStringLiteral("money"), QStringLiteral("rmb_price")},
                [&withdrawals](SimCall& call) { return simWithdrawAnswer(withdrawals.putForward(*call.userId, call.body)); }});
}
