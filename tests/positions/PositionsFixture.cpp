#include "PositionsFixture.h"

namespace bvtest {

QJsonObject positionOrder(const QString& ordersn, const QString& futureId, const QString& orderType,
                          const QString& nums, double price, const QString& moni) {
    return {{"id", QStringLiteral("id-") + ordersn}, {"ordersn", ordersn}, {"qhid", futureId},
            {"hq_prono", QStringLiteral("Q") + futureId}, {"ordertype", orderType}, {"nums", nums}, {"price", price},
            {"snums", "100000"}, {"rate", "1"}, {"geye_amount", "0"}, {"jingdu", "4"}, {"multi", "100"},
            {"moni", moni}, {"is_new", "0"}, {"trade_unit", "lot"}, {"createtime", "1779291000"}};
}

QJsonObject positionGroup(const QString& orderType, const QJsonArray& orders, double buy, double sale) {
    return {{"name", "Instrument"}, {"ordertype", orderType}, {"list", orders}, {"status", "1"}, {"trade_status", "1"},
            {"buy_price", buy}, {"sale_price", sale}};
}

PositionsFixture::PositionsFixture() = default;
PositionsFixture::~PositionsFixture() = default;

void PositionsFixture::SetUp() {
    BVCloseSuccessManage::Environment env;
    env.trades = trades.asObservable();
    env.clock = time.scheduler;
    env.presenter.showCloseNotice = [](const BVTradeCloseNotice&) {};
    env.presenter.showCloseAllSuccess = [](const QList<BVCloseSummaryItem>&) {};
    env.presenter.ratingPrompt = [](double) {};
    env.presenter.closeCompleted = [] {};
    closer = std::make_unique<BVCloseSuccessManage>(env);
}

void PositionsFixture::hold(BVAPI::Case kind) { held[kind] = std::make_shared<rx::PublishSubject<sys::JSON>>(); }

void PositionsFixture::release(BVAPI::Case kind, const sys::JSON& json) {
    auto subject = held.at(kind);
    held.erase(kind);
    subject->onNext(json);
    subject->onCompleted();
}

BVPositionsServices PositionsFixture::services() {
    BVPositionsServices s;
    s.request = [this](const BVAPI& api) {
        sent.append(api);
        if (auto found = held.find(api.kind()); found != held.end())
            return found->second->asObservable().take(1).asSingle();
        if (auto failed = failures.find(api.kind()); failed != failures.end())
            return rx::Single<sys::JSON>::error(failed->second);
        if (auto found = answers.find(api.kind()); found != answers.end()) return rx::Single<sys::JSON>::just(found->second);
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray()));
    };
    s.session = &session;
    s.account = &account;
    s.funds = &funds;
    s.startup = &startup;
    s.closer = closer.get();
    s.quotes = quotes.asObservable();
    s.states = states.asObservable();
    s.trades = trades.asObservable();
    s.mainScheduler = time.scheduler;
    s.listScheduler = time.scheduler;
    s.now = [this] { return now; };
    s.quickClose = [this] { return quickClose; };
    s.showToast = [this](const QString& text) { toasts.append(text); };
    s.closeCompleted = [this] { ++closeCompletions; };
    s.loginSuccess = logins.asObservable();
    s.fills = fills.asObservable();
    s.marginReminder = [this] { return marginReminder; };
    return s;
}

QList<BVAPI::Case> PositionsFixture::sentKinds() const {
    QList<BVAPI::Case> kinds;
    for (const BVAPI& api : sent) kinds.append(api.kind());
    return kinds;
}

QJsonObject PositionsFixture::lastBody(BVAPI::Case kind) const {
    for (qsizetype i = sent.size() - 1; i >= 0; --i)
        if (sent.at(i).kind() == kind) return sent.at(i).body().value_or(QJsonObject());
    return {};
}

} // namespace bvtest
