// The commission transfer: what is sent against which balance, one transfer per confirmation, and
// what a transfer's answer (or its loss) does to the balance, the records and the detail to open.
#include "account/endpoints/BVAccountEndpoints.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"

#include "account/invite/BVCommissionTransferService.h"
#include "network/BVNetworkError.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

// The service runs on fakes: requests hands out the answers set per case and records what was
// sent, toast records messages, and time moves only when a test moves it. Tests call send() and
// then read the balance, opened, recordReloads and the fakes.
struct CommissionTransfer : ::testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    // Takes the three members declared above it, so it has to stay below them: members are built
    // in order of declaration and destroyed in reverse.
    BVCommissionTransferService service{{requests, toast, time.scheduler}};
    QStringList opened;
    int recordReloads = 0;
    rx::DisposeBag bag;

    // Default answers for each test, which a test replaces by assigning the same case again. The
    // two balances differ on purpose of telling them apart: 40.00 can only come from the
    // transfer's answer, 77.70 only from the reload.
    void SetUp() override {
        bag.insert(service.recordsChanged().subscribe([this](const rx::Unit&) { ++recordReloads; }));
        requests->answers.insert_or_assign(BVCase::withdrawCommission, QJsonObject{{"recom_money", "40.00"}, {"log_id", "880123"}});
        requests->answers.insert_or_assign(BVCase::inviteReward, QJsonObject{{"recom_money", "77.70"}});
    }
    // The outcome is what transfer() returns at once; flush() then delivers the answers that are
    // due, so callers see their effects on return. Work set for a later time, such as the success
    // toast, still waits.
    BVCommissionTransferService::Outcome send(const QString& amount) {
        const auto outcome = service.transfer(amount, [this](const QString& logId) { opened << logId; });
        time.flush();
        return outcome;
    }
    int transfers() const { return requests->count(BVCase::withdrawCommission); }
    QString sentAmount() const { return requests->lastBody(BVCase::withdrawCommission).value("transfer_amount").toString(); }
    // Looked up the same way as the text on screen, so the comparison holds in whichever language
    // the tests run.
    static QString refusal() { return sys::localized(QStringLiteral("提现金额不能大于佣金余额")); }
    static QString success() { return sys::localized(QStringLiteral("划转成功")); }
};

TEST_F(CommissionTransfer, AmountsAgainstTheBalance) {
    struct Case {
        const char* balance;
        const char* amount;
        bool sent;
        const char* wire;
    };
    // The whole balance may go (100 of 100.00), a cent more may not. An empty balance refuses 1.
    // The grouping comma in "1,234.50" is read as such, so 1234.5 fits. "abc" counts as no more
    // than zero, and 0 does not exceed it: the service sends a zero, which the dialog keeps from
    // being confirmed.
    for (const Case c : {Case{"100.00", "100", true, "100"}, Case{"100.00", "100.01", false, ""}, Case{"", "1", false, ""},
                         Case{"1,234.50", "1234.5", true, "1234.5"}, Case{"abc", "0", true, "0"}}) {
        SCOPED_TRACE(std::string(c.balance) + " / " + c.amount);
        // The fakes keep their records from case to case, so both are emptied to make the counts
        // below hold for one case. The balance is set anew too, since a sent transfer leaves it at
        // 40.00.
        requests->sent.clear();
        toast->shown.clear();
        service.setBalance(QString::fromUtf8(c.balance));
        const auto outcome = send(QString::fromUtf8(c.amount));
        EXPECT_EQ(outcome, c.sent ? BVCommissionTransferService::Outcome::Sent : BVCommissionTransferService::Outcome::Refused);
        EXPECT_EQ(transfers(), c.sent ? 1 : 0);
        if (c.sent) EXPECT_EQ(sentAmount(), QString::fromUtf8(c.wire));
        else EXPECT_EQ(toast->shown, (QList<std::pair<unsigned, QString>>{{BVToastService::Failure, refusal()}}));
    }
}

TEST_F(CommissionTransfer, ACommaTypedAmountGoesOutWithAPoint) {
    // In this locale the comma is the decimal sign, so "12,5" means twelve and a half; what is
    // sent must not depend on the locale.
    bvtest::LocaleScope german("de_DE");
    service.setBalance(QStringLiteral("100.00"));
    ASSERT_EQ(send(QStringLiteral("12,5")), BVCommissionTransferService::Outcome::Sent);
    EXPECT_EQ(sentAmount(), QStringLiteral("12.5"));
}

TEST_F(CommissionTransfer, SuccessSetsTheBalanceOpensTheRecordAndToastsATenthLater) {
    service.setBalance(QStringLiteral("100.00"));
    send(QStringLiteral("60"));
    // Taken from the answer's recom_money, which here agrees with 100.00 less 60.
    EXPECT_EQ(service.currentBalance(), QStringLiteral("40.00"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("880123")});
    EXPECT_EQ(recordReloads, 1);
    // Balance, record and reload are done by now, while the message waits for 100 ms of virtual
    // time to pass.
    EXPECT_FALSE(toast->texts().contains(success()));
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    // value(0) gives a default pair for an empty list, so a missing toast fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(toast->shown.value(0), (std::pair<unsigned, QString>{BVToastService::Success, success()}));
    EXPECT_FALSE(service.isBusy());
}

TEST_F(CommissionTransfer, OneTransferPerConfirmation) {
    service.setBalance(QStringLiteral("100.00"));
    // Keeps the answer back, which leaves the first transfer under way and the service busy.
    requests->hold(BVCase::withdrawCommission);
    EXPECT_EQ(send(QStringLiteral("10")), BVCommissionTransferService::Outcome::Sent);
    EXPECT_TRUE(service.isBusy());
    // Same amount, well within the balance: it is turned away only because the first is
    // unanswered, and no second request goes out.
    EXPECT_EQ(send(QStringLiteral("10")), BVCommissionTransferService::Outcome::Ignored);
    EXPECT_EQ(transfers(), 1);
    requests->release(BVCase::withdrawCommission, QJsonObject{{"recom_money", "90.00"}, {"log_id", "7"}});
    time.flush();
    EXPECT_EQ(opened, QStringList{QStringLiteral("7")});
    // With the answer in, the service takes the next transfer; being busy ends with the answer and
    // not with the service.
    EXPECT_EQ(send(QStringLiteral("10")), BVCommissionTransferService::Outcome::Sent);
    EXPECT_EQ(transfers(), 2);
}

// A transfer answered after its service has gone reaches no one: no record opens, nothing shows.
TEST_F(CommissionTransfer, AnAnswerAfterTheServiceHasGoneReachesNoOne) {
    // A service of its own instead of the fixture's, because it has to be destroyed halfway. The
    // callback captures the fixture, which outlives it.
    auto gone = std::make_unique<BVCommissionTransferService>(BVCommissionTransferService::Services{requests, toast, time.scheduler});
    gone->setBalance(QStringLiteral("100.00"));
    requests->hold(BVCase::withdrawCommission);
    EXPECT_EQ(gone->transfer(QStringLiteral("10"), [this](const QString& logId) { opened << logId; }), BVCommissionTransferService::Outcome::Sent);
    gone.reset();
    requests->release(BVCase::withdrawCommission, QJsonObject{{"recom_money", "90.00"}, {"log_id", "7"}});
    // Goes past the tenth of a second after which a success toast would show, so its absence is
    // not just a matter of looking too early.
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(toast->texts().isEmpty());
}

// Without recom_money the service fetches the invite data once and takes the 77.70 from there;
// without log_id there is no record to open.
TEST_F(CommissionTransfer, AnAnswerWithoutBalanceOrRecordReloadsAndOpensNothing) {
    service.setBalance(QStringLiteral("100.00"));
    requests->answers.insert_or_assign(BVCase::withdrawCommission, QJsonObject{});
    send(QStringLiteral("10"));
    EXPECT_EQ(requests->count(BVCase::inviteReward), 1);
    EXPECT_EQ(service.currentBalance(), QStringLiteral("77.70"));
    EXPECT_TRUE(opened.isEmpty());
    // A reload that itself comes back without a balance keeps the one held.
    requests->answers.insert_or_assign(BVCase::inviteReward, QJsonObject{});
    // The transfer's answer is still the empty one, and now the reload is empty too, so 77.70
    // stays from the first round. Ten is within it, so the transfer does go out.
    send(QStringLiteral("10"));
    EXPECT_EQ(service.currentBalance(), QStringLiteral("77.70"));
}

// After a timeout the sender cannot know whether the transfer was booked. Sending again could move
// the money twice, so the service fetches the balance and tells the records to reload.
TEST_F(CommissionTransfer, ALostAnswerIsNeverResentAndReloadsBalanceAndRecords) {
    service.setBalance(QStringLiteral("100.00"));
    requests->fail(BVCase::withdrawCommission, BVNetworkError::transport(BVNetworkError::timedOut, QStringLiteral("timed out")));
    // Holding the reload stops the test between the lost answer and the new balance, where the
    // message that the transfer is unconfirmed must stand.
    requests->hold(BVCase::inviteReward);
    send(QStringLiteral("10"));
    EXPECT_EQ(transfers(), 1);
    EXPECT_EQ(recordReloads, 1);
    EXPECT_TRUE(opened.isEmpty());
    // held lists the messages that stay up, apart from the passing ones in shown; it must be empty
    // again once the reload has answered.
    EXPECT_EQ(toast->held, QStringList{BVCommissionTransferService::unconfirmedText()});
    requests->release(BVCase::inviteReward, QJsonObject{{"recom_money", "90.00"}});
    time.flush();
    EXPECT_EQ(service.currentBalance(), QStringLiteral("90.00"));
    EXPECT_TRUE(toast->held.isEmpty());
    EXPECT_EQ(transfers(), 1);
    EXPECT_FALSE(service.isBusy());
}

// The counterpart to the lost answer: a plain failure means nothing was booked, so balance and
// records stand, nothing is fetched again and the service shows no toast of its own. It must still
// stop being busy.
TEST_F(CommissionTransfer, ARefusedTransferChangesNothing) {
    service.setBalance(QStringLiteral("100.00"));
    requests->fail(BVCase::withdrawCommission);
    send(QStringLiteral("10"));
    EXPECT_EQ(service.currentBalance(), QStringLiteral("100.00"));
    EXPECT_EQ(recordReloads, 0);
    EXPECT_EQ(requests->count(BVCase::inviteReward), 0);
    EXPECT_TRUE(toast->shown.isEmpty());
    EXPECT_FALSE(service.isBusy());
}

} // namespace
