// The invite page headless: its records, the load that needs all three answers, and the balance
// the transfer service shares with the screens opened from the page.
#include "account/endpoints/BVAccountEndpoints.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/VirtualTime.h"

#include "account/invite/BVCommissionTransferService.h"
#include "account/invite/BVInviteRewardsViewModel.h"
#include "account/invite/BVMembersListViewModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "rx/Rx.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Parses each record from missing, wrongly typed and mixed input. Nothing is sent or scheduled
// here, so the parsing rules are pinned apart from the view models that rely on them.
TEST(InviteRecords, TextsStayAsSentAndListsKeepTheirOrder) {
    const BVInviteRewardsModel empty(sys::JSON(QJsonObject{}));
    // A missing key must give a string that is empty but not null. QString tells the two apart and
    // isEmpty() is true for both, so the isNull() check is the one that catches a
    // default-constructed string.
    for (const QString& text : {empty.recom, empty.recomUrl, empty.recomMoney, empty.childNums, empty.rewardMoney}) {
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(text.isNull());
    }
    EXPECT_TRUE(empty.rankUser.isEmpty() && empty.user.isEmpty());
    const BVInviteWithdrawalModel noTransfer(sys::JSON(QJsonObject{}));
    EXPECT_TRUE(noTransfer.recomMoney.isEmpty() && noTransfer.logId.isEmpty());
    // A lone object where a list is expected gives no rows rather than one row, and an explicit
    // JSON null reads like a missing key. QJsonValue() is that null.
    const BVInviteRewardsModel rankObject(sys::JSON(QJsonObject{{"rank_user", QJsonObject{{"nickname", "a"}}}, {"recom_money", QJsonValue()}}));
    EXPECT_TRUE(rankObject.rankUser.isEmpty());
    EXPECT_TRUE(rankObject.recomMoney.isEmpty());
    // Amounts pass through as text without being reformatted: the number 12.5 becomes "12.5",
    // while the string "12.50" keeps its trailing zero. The rows are put in as "b" then "a" so
    // that sorting by name would show up.
    const BVInviteRewardsModel model(sys::JSON(QJsonObject{
        {"recom_money", 12.5},
        {"reward_money", "12.50"},
        {"rank_user", QJsonArray{QJsonObject{{"nickname", "b"}, {"rank_no", "2"}}, QJsonObject{{"nickname", "a"}}}},
        {"user", QJsonObject{{"nickname", "not a list"}}}}));
    EXPECT_EQ(model.recomMoney, "12.5");
    EXPECT_EQ(model.rewardMoney, "12.50");
    ASSERT_EQ(model.rankUser.size(), 2);
    EXPECT_EQ(model.rankUser.at(0).nickname, "b");
    EXPECT_EQ(model.rankUser.at(1).rankNo, "");
    EXPECT_TRUE(model.user.isEmpty());
    // A numeric id becomes text, and a balance of 0 becomes "0" rather than an empty string, so a
    // zero balance stays distinct from an absent one.
    const BVInviteWithdrawalModel transfer(sys::JSON(QJsonObject{{"log_id", 123}, {"recom_money", 0}}));
    EXPECT_EQ(transfer.logId, "123");
    EXPECT_EQ(transfer.recomMoney, "0");
}

// Members are built in the order written: the service needs the requests, the toast and the
// scheduler, and the view model needs the requests and the service. The bag comes last, so it is
// destroyed first, before the lists that its subscriptions write to.
struct InviteViewModel : ::testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::shared_ptr<BVCommissionTransferService> transfer =
        std::make_shared<BVCommissionTransferService>(BVCommissionTransferService::Services{requests, toast, time.scheduler});
    BVInviteRewardsViewModel vm{requests, transfer};
    rx::PublishSubject<rx::Unit> rules, withdraw, people, detail;
    rx::PublishSubject<QString> confirm, callback;
    // A relay rather than a subject: it holds a current value, "1", from the start, so the
    // verification state is known before a test changes it.
    rx::BehaviorRelay<QString> realName{QStringLiteral("1")};
    QStringList balances, openedDetails, members;
    QList<int> rankSizes;
    QList<BVInviteRewardsViewModel::RulesTexts> rulesShown;
    QList<BVInviteRewardsViewModel::WithdrawRequest> withdraws;
    rx::DisposeBag bag;

    // Answers are keyed by request kind, so both article requests of one load get the same title
    // and content. They are only stored here; a test may still fail or hold a kind before it calls
    // bind().
    void SetUp() override {
        requests->answers.insert_or_assign(BVCase::inviteReward,
                                           sys::JSON(QJsonObject{{"recom_money", "100.00"}, {"rank_user", QJsonArray{QJsonObject{{"rank_no", "1"}}}}}));
        requests->answers.insert_or_assign(BVCase::termsPreview, sys::JSON(QJsonObject{{"title", "Rules"}, {"content", "<p>r</p>"}}));
        requests->answers.insert_or_assign(BVCase::withdrawCommission, sys::JSON(QJsonObject{{"recom_money", "70.00"}, {"log_id", "9"}}));
    }
    // Kept out of SetUp() so that a test can arrange failures first. Outputs are subscribed before
    // the flush, so the lists record the starting values as well as what the load delivers.
    void bind() {
        vm.setRealNameSource(realName.asObservable());
        const auto out = vm.transform({rules.asObservable(), withdraw.asObservable(), confirm.asObservable(), people.asObservable(),
                                       detail.asObservable(), callback.asObservable()});
        bag.insert(out.recomMoney.subscribe([this](const QString& b) { balances << b; }));
        bag.insert(out.rankUser.subscribe([this](const QList<BVInviteRewardsUser>& rows) { rankSizes << int(rows.size()); }));
        bag.insert(out.rightAction.subscribe([this](const BVInviteRewardsViewModel::RulesTexts& r) { rulesShown << r; }));
        bag.insert(out.withdrawAction.subscribe([this](const BVInviteRewardsViewModel::WithdrawRequest& w) { withdraws << w; }));
        bag.insert(out.pushFundsDetail.subscribe([this](const QString& id) { openedDetails << id; }));
        bag.insert(out.pushPeopleDetailVC.subscribe([this](const QString& b) { members << b; }));
        time.flush();
    }
};

TEST_F(InviteViewModel, LoadsThePageWithBothArticlesAndShowsTheBalance) {
    bind();
    EXPECT_EQ(requests->count(BVCase::inviteReward), 1);
    EXPECT_EQ(requests->count(BVCase::termsPreview), 2);
    EXPECT_EQ(balances.last(), "100.00");
    EXPECT_EQ(rankSizes, QList<int>{1});
    // The rules texts come out on a tap, not when the load ends. No flush follows, so the tap has
    // to be answered synchronously.
    rules.onNext(rx::Unit());
    ASSERT_EQ(rulesShown.size(), 1);
    EXPECT_EQ(rulesShown.at(0).title, "Rules");
    EXPECT_EQ(rulesShown.at(0).moreContent, "<p>r</p>");
}

TEST_F(InviteViewModel, AFailedArticleKeepsThePageEmptyUntilAReloadSucceeds) {
    // Must come before bind(), whose flush runs the load. The reward request still has its good
    // answer of "100.00", which must not reach the page while the articles fail.
    requests->fail(BVCase::termsPreview);
    bind();
    // Exactly one value, the empty starting balance. The ranking has no starting value, so its
    // list holds nothing at all.
    EXPECT_EQ(balances, QStringList{""});
    EXPECT_TRUE(rankSizes.isEmpty());
    // A tap still emits after a failed load, with empty texts in place of the article.
    rules.onNext(rx::Unit());
    EXPECT_TRUE(rulesShown.at(0).title.isEmpty());
    // Clearing the failures is enough for the reload to succeed, since the answers stored in
    // SetUp() are still there.
    requests->failures.clear();
    vm.reloadTrigger.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(balances.last(), "100.00");
}

TEST_F(InviteViewModel, WithdrawTapsCarryBalanceAndVerificationAndATransferOpensItsRecord) {
    bind();
    withdraw.onNext(rx::Unit());
    // Each tap reads the verification state current at that moment: the first carries "1", the
    // second "2". A value captured once at binding would give "1" twice.
    realName.accept(QStringLiteral("2"));
    withdraw.onNext(rx::Unit());
    ASSERT_EQ(withdraws.size(), 2);
    EXPECT_EQ(withdraws.at(0).isRealName, "1");
    EXPECT_EQ(withdraws.at(1).isRealName, "2");
    EXPECT_EQ(withdraws.at(1).balance, "100.00");
    // The confirmed text goes out unchanged as transfer_amount. The new balance is the "70.00" in
    // the answer and the record to open is its log_id, "9".
    confirm.onNext(QStringLiteral("30"));
    time.flush();
    EXPECT_EQ(requests->lastBody(BVCase::withdrawCommission).value("transfer_amount").toString(), "30");
    EXPECT_EQ(balances.last(), "70.00");
    EXPECT_EQ(openedDetails, QStringList{"9"});
    // The members page is handed the balance as it stands after the transfer, "70.00", not the one
    // the page loaded with.
    people.onNext(rx::Unit());
    EXPECT_EQ(members, QStringList{"70.00"});
}

// A transfer made on a screen opened from the page, answered after that screen has gone, still
// moves the page's balance: the page and the screen share one service.
TEST_F(InviteViewModel, ALateAnswerFromAnotherScreenReachesThePage) {
    bind();
    requests->hold(BVCase::withdrawCommission);
    // Shared and captured by value, so the callback owns its list and depends on nothing belonging
    // to the page.
    const auto openedThere = std::make_shared<QStringList>();
    transfer->transfer(QStringLiteral("40"), [openedThere](const QString& id) { *openedThere << id; });
    time.flush();
    requests->release(BVCase::withdrawCommission, sys::JSON(QJsonObject{{"recom_money", "60.00"}, {"log_id", "10"}}));
    time.flush();
    EXPECT_EQ(balances.last(), "60.00");
    // The new balance reaches the page, but the record id goes only to the callback of whoever
    // started the transfer. Otherwise the page would open the record too.
    EXPECT_TRUE(openedDetails.isEmpty());
    EXPECT_EQ(*openedThere, QStringList{"10"});
    // The callback input carries a balance as text, which replaces the current one: "60.00"
    // becomes "55.00".
    callback.onNext(QStringLiteral("55.00"));
    time.flush();
    EXPECT_EQ(balances.last(), "55.00");
}

// The members of the three levels come together or not at all: the lists first, then the titles
// with each level's count; a level that fails leaves the first values.
TEST(MembersListViewModel, TheThreeLevelsArriveTogetherWithTheirCountsOrNotAtAll) {
    // Empty counts mark a case where the load must fail as a whole. In the first case levels 1 and
    // 2 succeed with no members, which must not be taken for a failure.
    const struct {
        int failing;  // the level whose request fails, 0 for none
        QList<int> counts;
    } cases[] = {{0, {0, 0, 3}}, {2, {}}, {3, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        bvtest::VirtualTime time;
        auto requests = std::make_shared<bvtest::FakeRequests>();
        requests->scheduler = time.scheduler;
        requests->delay = std::chrono::milliseconds(10);
        requests->respond = [&c](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
            if (api.kind() != BVCase::inviteMembers) return std::nullopt;
            // toInt() gives 0 for a missing level and also for one sent as text. In the first case
            // 0 equals failing, so such a request is refused and the test fails.
            const int level = api.body().value_or(QJsonObject()).value("level").toInt();
            if (level == c.failing) return rx::Single<sys::JSON>::error(bvtest::FakeRequests::refusal());
            QJsonArray rows;
            if (level == 3) rows = {QJsonObject{{"id", 1}, {"nickname", "a@mail.example"}}, QJsonObject{{"id", "2"}}, QJsonObject{{"nickname", 447700900123.0}}};
            return rx::Single<sys::JSON>::just(sys::JSON(rows));
        };
        auto transfer = std::make_shared<BVCommissionTransferService>(BVCommissionTransferService::Services{requests, nullptr, time.scheduler});
        BVMembersListViewModel vm{requests, transfer};
        rx::BehaviorRelay<std::optional<BVUserModel>> user{std::nullopt};
        vm.setUser(user.asObservable());
        rx::PublishSubject<rx::Unit> tap;
        rx::PublishSubject<QString> confirm;
        const auto out = vm.transform({rx::just(QStringLiteral("12.00")), tap.asObservable(), confirm.asObservable()});
        QList<QStringList> titles;
        QList<QList<QList<BVMembersListModel>>> lists;
        QStringList order;
        int withdraws = 0;
        rx::DisposeBag bag;
        bag.insert(out.titleData.subscribe([&](const QStringList& t) { titles << t; order << "titles"; }));
        bag.insert(out.list.subscribe([&](const QList<QList<BVMembersListModel>>& l) { lists << l; order << "lists"; }));
        bag.insert(out.withdrawAction.subscribe([&](const BVCommissionWithdrawRequest&) { ++withdraws; }));
        // Each answer takes 10 ms of virtual time, so all three fit into 20 ms only when the
        // requests overlap. One after another they would need 30 ms.
        time.scheduler->advanceBy(std::chrono::milliseconds(20));
        EXPECT_EQ(requests->count(BVCase::inviteMembers), 3);
        if (c.counts.isEmpty()) {
            EXPECT_EQ(titles, QList<QStringList>{QStringList()});
            ASSERT_EQ(lists.size(), 1);
            // The starting value is not an empty outer list: it holds one level with no members.
            EXPECT_EQ(lists.last().size(), 1);
            EXPECT_TRUE(lists.last().first().isEmpty());
        } else {
            // Subscribed after the first values: the lists change before the titles do.
            EXPECT_EQ(order.mid(2), (QStringList{"lists", "titles"}));
            ASSERT_EQ(lists.last().size(), 3);
            ASSERT_EQ(titles.last().size(), 3);
            for (int level = 0; level < 3; ++level) {
                EXPECT_EQ(lists.last().at(level).size(), c.counts.at(level));
                // Levels count from 1 and list positions from 0, so position 2 is level 3 with 3
                // members. The next check spells out the ending itself, so the title is not only
                // compared with its own helper.
                EXPECT_EQ(titles.last().at(level), BVMembersListViewModel::levelTitle(level + 1, c.counts.at(level)));
                EXPECT_TRUE(titles.last().at(level).endsWith("\n\n" + QString::number(c.counts.at(level)) + sys::localized("人")));
            }
            const QList<BVMembersListModel>& third = lists.last().at(2);
            EXPECT_EQ(third.at(0).id, "1");
            EXPECT_EQ(third.at(1).nickname, "") << "no nickname: an empty name";
            // A large number sent as a nickname must keep all its digits; Qt's default formatting
            // of a double would give 4.47701e+11.
            EXPECT_EQ(third.at(2).nickname, "447700900123");
        }
        // Until the store has a user, the transfer button does nothing.
        tap.onNext(rx::Unit());
        EXPECT_EQ(withdraws, 0);
        BVUserModel someone(sys::JSON(QJsonObject{{"isrealname", "1"}}));
        user.accept(someone);
        // The count becomes 1, not 2: the tap made before the user arrived is dropped, not kept
        // for later.
        tap.onNext(rx::Unit());
        EXPECT_EQ(withdraws, 1);
    }
}

// A reload while a load is under way replaces it: one record arrives, and its empty lists still
// reach the ranking and the ticker.
TEST_F(InviteViewModel, AReloadReplacesALoadUnderWayAndEmptyListsStillArrive) {
    // Held before anything is bound, so the first load is still waiting when the reload comes.
    requests->hold(BVCase::inviteReward);
    QList<int> tickerSizes;
    int records = 0;
    vm.setRealNameSource(realName.asObservable());
    const auto out = vm.transform({rules.asObservable(), withdraw.asObservable(), confirm.asObservable(), people.asObservable(),
                                   detail.asObservable(), callback.asObservable()});
    bag.insert(out.rankUser.subscribe([this](const QList<BVInviteRewardsUser>& rows) { rankSizes << int(rows.size()); }));
    bag.insert(out.advertUser.subscribe([&tickerSizes](const QList<BVInviteRewardsUser>& rows) { tickerSizes << int(rows.size()); }));
    bag.insert(out.rewardModel.subscribe([&records](const BVInviteRewardsModel&) { ++records; }));
    time.flush();
    vm.reloadTrigger.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->count(BVCase::inviteReward), 2);
    requests->release(BVCase::inviteReward, sys::JSON(QJsonObject{{"recom_money", "5.00"}, {"rank_user", QJsonArray{}}, {"user", QJsonArray{}}}));
    time.flush();
    // Two reward requests went out, yet one record arrives: the load that was replaced delivers
    // nothing.
    EXPECT_EQ(records, 1);
    // One value of size 0, unlike a failed load, which leaves this list without any value.
    // Skipping empty lists would leave old rows on show after a reload.
    EXPECT_EQ(rankSizes, QList<int>{0});
    EXPECT_EQ(tickerSizes, QList<int>{0});
}

} // namespace
