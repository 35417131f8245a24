/*
 * Builds position records in the endpoint's JSON shape and gives view models a set of services
 * made of the fixture's fakes. SetUp() creates the close-result collector, and services() then
 * hands out a plain pointer to it, so SetUp() has to run first. Both take the same trade subject
 * and virtual scheduler, so one published trade reaches collector and view model on the same
 * clock.
 */
#include "PositionsFixture.h"

#include "sys/NotificationCenter.h"

namespace bvtest {

// Ids are derived from the arguments: order "7" of instrument "12" gets id "id-7" and quote code
// "Q12". Price is a JSON number, while the amounts and rates are strings.
QJsonObject positionOrder(const QString& ordersn, const QString& futureId, const QString& orderType,
                          const QString& nums, double price, const QString& demoMode) {
    return {{"id", QStringLiteral("id-") + ordersn}, {"ordersn", ordersn}, {"qhid", futureId},
            {"hq_prono", QStringLiteral("Q") + futureId}, {"ordertype", orderType}, {"nums", nums}, {"price", price},
            {"snums", "100000"}, {"rate", "1"}, {"geye_amount", "0"}, {"jingdu", "4"}, {"multi", "100"},
            {"moni", demoMode}, {"is_new", "0"}, {"trade_unit", "lot"}, {"createtime", "1779291000"}};
}

QJsonObject positionGroup(const QString& orderType, const QJsonArray& orders, double buy, double sale) {
    return {{"name", "Instrument"}, {"ordertype", orderType}, {"list", orders}, {"status", "1"}, {"trade_status", "1"},
            {"buy_price", buy}, {"sale_price", sale}};
}

PositionsFixture::PositionsFixture() = default;
PositionsFixture::~PositionsFixture() = default;

void PositionsFixture::SetUp() {
    requests->unanswered = QJsonArray();
    BVCloseSuccessManage::Services env;
    env.trades = trades.asObservable();
    env.mainScheduler = time.scheduler;
    env.presenter.showCloseNotice = [](const BVTradeCloseNotice&) {};
    env.presenter.showCloseAllSuccess = [](const QList<BVCloseSummaryItem>&) {};
    env.presenter.ratingPrompt = [](double) {};
    env.presenter.closeCompleted = [] {};
    closer = std::make_unique<BVCloseSuccessManage>(env);
}

// The result points into this fixture and its callbacks capture it, so it must not be used after
// the fixture is gone.
BVPositionsServices PositionsFixture::services() {
    BVPositionsServices s;
    s.requests = requests;
    s.session = &session;
    s.account = &account;
    s.positions = &positions;
    s.funds = &funds;
    s.uiConfig = &uiConfig;
    s.closer = closer.get();
    s.quoteFeed = quotes;
    s.trades = trades.asObservable();
    s.mainScheduler = time.scheduler;
    s.backgroundScheduler = time.scheduler;
    s.clock = clock;
    // Read at call time, so a test can flip the flag after the view model is built.
    s.quickClose = [this] { return quickClose; };
    s.toast = toast;
    s.closeCompleted = [this] { ++closeCompletions; };
    s.loginSuccess = logins.asObservable();
    s.fills = fills.asObservable();
    s.marginReminder = [this] { return marginReminder; };
    s.notifications = &sys::NotificationCenter::defaultCenter();
    return s;
}

} // namespace bvtest
