// The deposit and withdrawal record decoding and the day-list rules both record lists share.
#include "account/records/BVDepositRecordModel.h"
#include "account/records/lists/BVRecordDays.h"
#include "account/records/BVWithdrawalRecordModel.h"
#include "sys/JSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Feeds JSON literals to the record models, and hand-built days to the BVRecordDays functions,
// then checks fields, return values and the lists changed in place. The day functions work on a
// plain list owned by the caller, so each step in a test starts from what the step before left
// behind. Order ids decide which order a result or removal hits, and the day's date decides
// whether a further page joins an existing day.
sys::JSON parsed(const char* text) { return sys::JSON(QJsonDocument::fromJson(QByteArray(text)).object()); }

// Ids count up from firstId, so depositDay("d2", 2, 4) holds orders "4" and "5". Each order is
// worth 50 and has status "0", which the live result test relies on for its totals.
BVDepositRecordSectionModel depositDay(const QString& date, int orders, int firstId = 1) {
    BVDepositRecordSectionModel day;
    day.date = date;
    for (int i = 0; i < orders; ++i) {
        BVDepositRecordModel order;
        order.id = QString::number(firstId + i);
        order.status = QStringLiteral("0");
        order.price = QStringLiteral("50");
        day.list.append(order);
    }
    return day;
}

} // namespace

TEST(RecordModels, DepositOrdersKeepTheServersTextsAndDaysTheirOrder) {
    const auto day = BVDepositRecordSectionModel(parsed(R"({"date": "1766016000", "isSelect": true, "list": [
        {"id": 7, "price": "100.50", "cert_img": "https://img/v.png", "status": "-1", "rece_amount": "99.5", "count_rate": "7.25"},
        {"id": "8", "after_amount": "0.10"}]})"));
    // The server's isSelect is ignored: a decoded day starts closed, and opening is decided later
    // on the list.
    EXPECT_FALSE(day.isSelect);
    EXPECT_EQ(day.date, "1766016000");
    ASSERT_EQ(day.list.size(), 2);
    // A numeric id becomes text, so 7 and "8" compare alike, and amounts keep their trailing zeros
    // because they are not parsed into numbers.
    EXPECT_EQ(day.list[0].id, "7");
    EXPECT_EQ(day.list[0].price, "100.50");
    EXPECT_EQ(day.list[0].orderImg, "https://img/v.png");
    EXPECT_EQ(day.list[0].receAmount, "99.5");
    EXPECT_EQ(day.list[0].countRate, "7.25");
    EXPECT_EQ(day.list[0].status, "-1");
    EXPECT_EQ(day.list[1].id, "8");
    EXPECT_EQ(day.list[1].afterAmount, "0.10");
    EXPECT_TRUE(BVDepositRecordSectionModel(parsed(R"({"date": "1", "list": []})")).list.isEmpty());
    EXPECT_TRUE(BVDepositRecordSectionModel(parsed(R"({"date": "1", "list": null})")).list.isEmpty());
}

TEST(RecordModels, WithdrawalOrdersReadTheWalletOnlyFromAnObject) {
    const auto record = BVWithdrawalRecordModel(parsed(R"({"id": 31, "audittime": "1766016000", "auditTime": "9",
        "wallettype_flag": "1", "wallet_type_flag": "2", "wallet_type_name": "USDT",
        "wallet_content_arr": {"bank": "", "network": "TRC20", "address": "T9y"}})"));
    EXPECT_EQ(record.id, "31");
    EXPECT_EQ(record.audittime, "1766016000");
    // Both fields are filled from the key "audittime"; the "9" under "auditTime" is not read.
    // Likewise the flag comes from "wallettype_flag", not "wallet_type_flag".
    EXPECT_EQ(record.auditTime, "1766016000");
    EXPECT_EQ(record.walletTypeFlag, "1");
    EXPECT_EQ(record.walletTypeName, "USDT");
    EXPECT_EQ(record.walletContent.network, "TRC20");
    EXPECT_EQ(record.walletContent.address, "T9y");
    // An array in place of the object leaves the wallet blank instead of taking its first element.
    const auto listed = BVWithdrawalRecordModel(parsed(R"({"wallet_content_arr": [{"bank": "ICBC"}]})"));
    EXPECT_EQ(listed.walletContent.bank, "");
    const auto empty = BVWithdrawalRecordModel(parsed("{}"));
    EXPECT_EQ(empty.id, "");
    EXPECT_EQ(empty.price, "");
    const auto day = BVWithdrawalRecordSectionModel(parsed(R"({"date": "5"})"));
    EXPECT_TRUE(day.list.isEmpty());
    EXPECT_FALSE(day.isSelect);
}

TEST(RecordDays, LeadingDaysOpenByTheirOrderCounts) {
    struct Case { std::vector<qsizetype> counts; int open; };
    // Days open until their orders add up to at least five, the day that reaches it included: 2,
    // 4, 13 opens three, and 4, 5 opens two. When the sum never gets there, as in 4, 0, 0, all
    // days open.
    for (const Case& c : {Case{{2, 2, 9, 1}, 3}, Case{{5, 1, 1}, 1}, Case{{4, 1, 3}, 2}, Case{{1, 1}, 2}, Case{{}, 0}, Case{{4, 0, 0}, 3}})
        EXPECT_EQ(BVRecordDays::leadingDaysToOpen(c.counts), c.open) << c.counts.size();
    QList<BVDepositRecordSectionModel> days{depositDay("a", 2), depositDay("b", 2), depositDay("c", 9), depositDay("d", 1)};
    BVRecordDays::expandLeadingDays(days);
    EXPECT_TRUE(days[0].isSelect && days[1].isSelect && days[2].isSelect);
    EXPECT_FALSE(days[3].isSelect);
}

TEST(RecordDays, LastPageAndFooters) {
    struct Case { const char* text; int last; };
    // Text that is no number, zero, or a number too large for an int all give page 1, so the
    // result is never below one in these cases.
    for (const Case& c : {Case{"3", 3}, Case{"", 1}, Case{"abc", 1}, Case{"+2", 2}, Case{"0", 1}, Case{"99999999999999", 1}})
        EXPECT_EQ(BVRecordDays::lastPage(QString::fromLatin1(c.text)), c.last) << c.text;
    // An empty first load hides the footer even with pages left; otherwise the loaded page is
    // compared with the last one.
    EXPECT_EQ(BVRecordDays::footerAfterLoad(0, 1, 3), BVFooterState::Hidden);
    EXPECT_EQ(BVRecordDays::footerAfterLoad(4, 1, 3), BVFooterState::Default);
    EXPECT_EQ(BVRecordDays::footerAfterLoad(4, 1, 1), BVFooterState::NoMoredData);
    EXPECT_EQ(BVRecordDays::footerAfterMore(2, 3), BVFooterState::Default);
    EXPECT_EQ(BVRecordDays::footerAfterMore(3, 3), BVFooterState::NoMoredData);
}

TEST(RecordDays, AFurtherPageJoinsADaySplitAcrossPages) {
    QList<BVDepositRecordSectionModel> shown{depositDay("d1", 2, 1), depositDay("d2", 1, 3)};
    shown[1].isSelect = true;
    // The page begins with the day the list ends on, so "4" and "5" join "3" under d2, and only d3
    // is added as a new day. The shown day keeps its open state although the incoming part is
    // closed.
    BVRecordDays::appendDays(shown, {depositDay("d2", 2, 4), depositDay("d3", 1, 6)});
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1].list.size(), 3);
    EXPECT_EQ(shown[1].list[0].id, "3");
    EXPECT_EQ(shown[1].list[2].id, "5");
    EXPECT_TRUE(shown[1].isSelect);
    EXPECT_FALSE(shown[2].isSelect);
    BVRecordDays::appendDays(shown, {depositDay("d4", 1, 7)});
    EXPECT_EQ(shown.size(), 4);
}

TEST(RecordDays, LiveResultsSettleOnceAndAddOnlyPaidOrders) {
    QList<BVDepositRecordSectionModel> days{depositDay("d1", 2, 1)};
    QString total = QStringLiteral("100");
    // Order "1" is worth 50, so the total goes from 100 to 150.00. The return value tells whether
    // anything changed; the repeat below must return false, or the total would reach 200.00.
    EXPECT_TRUE(BVRecordDays::applyResult(days, total, "1", "1"));
    EXPECT_EQ(days[0].list[0].status, "1");
    EXPECT_EQ(total, "150.00");
    EXPECT_FALSE(BVRecordDays::applyResult(days, total, "1", "1"));  // a repeat
    EXPECT_EQ(total, "150.00");
    EXPECT_TRUE(BVRecordDays::applyResult(days, total, "2", "2"));  // a failure
    EXPECT_EQ(days[0].list[1].status, "2");
    EXPECT_EQ(total, "150.00");
    EXPECT_FALSE(BVRecordDays::applyResult(days, total, "9", "1"));  // not shown
    struct Sum { const char* total; const char* price; const char* result; };
    // An empty or unreadable total counts as zero. The sum has two decimals and no grouping, and
    // 0.005 comes out as 0.00, not 0.01.
    for (const Sum& s : {Sum{"", "50", "50.00"}, Sum{"abc", "0.005", "0.00"}, Sum{"1234567.8", "0.25", "1234568.05"}, Sum{"-20", "5", "-15.00"}})
        EXPECT_EQ(BVRecordDays::addedTotal(QString::fromLatin1(s.total), QString::fromLatin1(s.price)), QString::fromLatin1(s.result));
}

TEST(RecordDays, RemovingTheLastOrderOfADayRemovesTheDay) {
    QList<BVDepositRecordSectionModel> days{depositDay("d1", 1, 1), depositDay("d2", 2, 2)};
    // Order "1" was alone in d1, so the day goes with it and d2 moves to index 0, where the next
    // checks look.
    EXPECT_TRUE(BVRecordDays::remove(days, "1"));
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0].date, "d2");
    EXPECT_TRUE(BVRecordDays::remove(days, "3"));
    EXPECT_EQ(days[0].list.size(), 1);
    EXPECT_FALSE(BVRecordDays::remove(days, "3"));
}
