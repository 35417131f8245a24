/*
 * Matches close events from the user's trade stream with the closes being waited for: a single
 * order, a group, or a close-all. Each wait is started by its own method, and handle() tests an
 * event against them in turn. A single close is announced at once. A group is gathered until its
 * orders have arrived or its time limit fires, then shown as one total. A close-all gathers events
 * from beginCloseAll() on, even before closeAllAnswered() names its orders, and ends in a summary
 * per product.
 */
#include "positions/results/BVCloseSuccessManage.h"
#include "positions/results/BVTradCloseSuccessView.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include "foundation/device/BVSoundPlayer.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "positions/results/BVProfitRatingPromptPolicy.h"
#include "rx/MainScheduler.h"
#include "socket/BVUserSocketManager.h"
#include "sys/NotificationCenter.h"

#include <QDebug>
#include <QHash>
#include <algorithm>

namespace {

// Text that is not a strict decimal counts as 0, so the rating prompt is still asked.
double closeDecimal(const QString& text) { return strictDouble(text).value_or(0); }

// Sum of the texts that read as decimals.
double closeSum(const QList<BVMarketSocketTradeModel>& trades, QString BVMarketSocketTradeModel::*field) {
    double sum = 0;
    for (const auto& trade : trades)
        if (auto value = strictDouble(trade.*field)) sum += *value;
    return sum;
}

void playCloseSound() { BVSoundPlayer::shared().play(QStringLiteral("order_sound"), QStringLiteral("mp3"), 0, 1.0); }

BVCloseSuccessManage::Presenter defaultClosePresenter() {
    BVCloseSuccessManage::Presenter presenter;
    presenter.showCloseNotice = [](const BVTradeCloseNotice& notice) {
        playCloseSound();
        // Looked up at each notice, so a handler set after this presenter was built is still used;
        // the sound plays even without one.
        if (auto& show = BVUserSocketManager::shared().presenter().showCloseNotice) show(notice);
    };
    presenter.showCloseAllSuccess = [](const QList<BVCloseSummaryItem>& items) {
        playCloseSound();
        qInfo().noquote() << QStringLiteral("[close all] %1 products").arg(items.size());
        BVShowTradeMessage::showCloseAllSuccess(items);
    };
    presenter.ratingPrompt = [](double profit) { triggerRatingPrompt(profit); };
    presenter.closeCompleted = [] {
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::singleCloseComplete);
    };
    return presenter;
}

} // namespace

// The separate product list keeps the order of first appearance, which the hash would lose. Lots
// of 0.10 for X, 0.20 for Y and 0.30 for X give X 0.40, then Y 0.20; the first trade of a product
// supplies its unit.
QList<BVCloseSummaryItem> closeSummaryItems(const QList<BVMarketSocketTradeModel>& trades) {
    QStringList products;
    QHash<QString, QList<BVMarketSocketTradeModel>> byProduct;
    for (const auto& trade : trades) {
        if (!byProduct.contains(trade.proName)) products.append(trade.proName);
        byProduct[trade.proName].append(trade);
    }
    QList<BVCloseSummaryItem> items;
    for (const QString& product : products) {
        const auto& group = byProduct[product];
        items.append({formattedText(closeSum(group, &BVMarketSocketTradeModel::nums), 2),
                      group.first().tradeUnit,
                      formattedText(closeSum(group, &BVMarketSocketTradeModel::ykprice), 2), product});
    }
    return items;
}

BVCloseSuccessManage::Services BVCloseSuccessManage::Services::live() {
    return {BVUserSocketManager::shared().tradeSubject.asObservable(), rx::MainScheduler::instance(), defaultClosePresenter()};
}

BVCloseSuccessManage& BVCloseSuccessManage::shared() {
    // Never deleted, so the raw pointer held by the awaitsCloseResult hook stays valid. The first
    // call is what subscribes to the trades and sets that hook.
    static BVCloseSuccessManage* instance = [] {
        auto* manage = new BVCloseSuccessManage(Services::live());
        BVUserSocketManager::shared().awaitsCloseResult = [manage](const QString& ordersn) {
            return manage->awaits(ordersn);
        };
        return manage;
    }();
    return *instance;
}

BVCloseSuccessManage::BVCloseSuccessManage(Services services) : m_services(std::move(services)) {
    m_services.trades.subscribe([this](const BVMarketSocketTradeModel& trade) { handle(trade); }).disposed(m_bag);
}

// Both timers capture `this` and must not fire after it is gone.
BVCloseSuccessManage::~BVCloseSuccessManage() {
    m_groupLimit.dispose();
    m_closeAllLimit.dispose();
}

// Replaces the order waited for before; this wait has no time limit.
void BVCloseSuccessManage::waitForOrder(const QString& ordersn) { m_ordersn = ordersn; }

void BVCloseSuccessManage::waitForGroup(const QStringList& ordersns) {
    // The previous group's timer must go first, or it would end the new group early. An empty list
    // just cancels the wait.
    m_groupLimit.dispose();
    m_ordersnGroup = ordersns;
    m_groupTrades.clear();
    if (ordersns.isEmpty()) return;
    m_groupLimit = m_services.mainScheduler->scheduleAfter(m_services.waitLimit, [this] { finishGroup(); });
}

// Clears what an earlier run left, then raises the flag before the answer is known, so that
// handle() keeps the events that overtake it.
void BVCloseSuccessManage::beginCloseAll() {
    resetCloseAll();
    isExecutingOneKeyClose.accept(true);
}

void BVCloseSuccessManage::closeAllAnswered(const QSet<QString>& ordersns) {
    if (ordersns.isEmpty()) {
        closeAllFailed();
        return;
    }
    allOrdersn.accept(ordersns);
    // Scheduled before the check below, which may finish the run and must then find this timer to
    // dispose of it.
    m_closeAllLimit = m_services.mainScheduler->scheduleAfter(m_services.waitLimit, [this] { finishCloseAll(); });
    // Events that came before the answer may complete it already.
    handle({});
}

// Ends the run silently: no summary, no completion call and no allOver.
void BVCloseSuccessManage::closeAllFailed() { resetCloseAll(); }

bool BVCloseSuccessManage::awaits(const QString& ordersn) const {
    if (ordersn.isEmpty()) return false;
    // Until a close-all's answer names its orders, any non-empty number counts as awaited, since
    // it may turn out to be one of them.
    return ordersn == m_ordersn || m_ordersnGroup.contains(ordersn) ||
           (isExecutingOneKeyClose.value() && (allOrdersn.value().isEmpty() || allOrdersn.value().contains(ordersn)));
}

void BVCloseSuccessManage::handle(const BVMarketSocketTradeModel& trade) {
    // The empty trade passed by closeAllAnswered() is not real: it matches no order and only runs
    // the completion check at the end.
    const bool real = !trade.ordersn.isEmpty();
    if (real && trade.ordersn == m_ordersn) {
        // Cleared before presenting, so a repeated event for this order is not announced twice.
        m_ordersn.clear();
        m_services.presenter.showCloseNotice({localizedDecimalText(trade.nums) + trade.tradeUnit,
                                         formattedDecimal(trade.ykprice, 2, true), trade.proName});
        m_services.presenter.ratingPrompt(closeDecimal(trade.ykprice));
    }
    if (real && m_ordersnGroup.contains(trade.ordersn)) {
        // Completion compares counts, so a repeated event must not be added: with A and B awaited,
        // A twice would otherwise end the group without B.
        const bool seen = std::any_of(m_groupTrades.begin(), m_groupTrades.end(),
                                      [&](const auto& t) { return t.ordersn == trade.ordersn; });
        if (!seen) m_groupTrades.append(trade);
        if (m_groupTrades.size() == m_ordersnGroup.size()) finishGroup();
    }
    if (!isExecutingOneKeyClose.value()) return;
    if (real) allTradeModel.accept(allTradeModel.value() + QList{trade});
    const QSet<QString> wanted = allOrdersn.value();
    // No answer yet: the event stays stored for the check that closeAllAnswered() makes.
    if (wanted.isEmpty()) return;
    QSet<QString> arrived;
    for (const auto& t : allTradeModel.value())
        if (wanted.contains(t.ordersn)) arrived.insert(t.ordersn);
    // Sets ignore repeats and foreign orders: with 1 and 2 wanted, events 1, 1, 3 leave only 1
    // arrived, and 2 then completes the run.
    if (arrived == wanted) finishCloseAll();
}

// Runs when the group is complete or its limit fires; in the latter case the total covers only the
// orders that arrived, and nothing is shown if none did.
void BVCloseSuccessManage::finishGroup() {
    m_groupLimit.dispose();
    // Copied and cleared before the presenter runs, so a new wait started from there is not wiped.
    const QList<BVMarketSocketTradeModel> trades = m_groupTrades;
    m_ordersnGroup.clear();
    m_groupTrades.clear();
    if (trades.isEmpty()) return;
    const double profit = closeSum(trades, &BVMarketSocketTradeModel::ykprice);
    const double lots = closeSum(trades, &BVMarketSocketTradeModel::nums);
    // Profits of 12.5 and -3 show as one total of 9.5, under the unit and product name of the
    // first trade to arrive.
    m_services.presenter.showCloseNotice({localizedDecimalText(QString::number(lots, 'f', 2)) + trades.first().tradeUnit,
                                     formattedText(profit, 2), trades.first().proName});
    m_services.presenter.ratingPrompt(profit);
}

void BVCloseSuccessManage::finishCloseAll() {
    // Only the orders the answer named, each once.
    const QSet<QString> wanted = allOrdersn.value();
    QSet<QString> taken;
    QList<BVMarketSocketTradeModel> trades;
    for (const auto& t : allTradeModel.value())
        if (wanted.contains(t.ordersn) && !taken.contains(t.ordersn)) {
            taken.insert(t.ordersn);
            trades.append(t);
        }
    // Reset once the trades are copied but before anyone is told, so a listener can begin another
    // close-all.
    resetCloseAll();
    if (!trades.isEmpty()) m_services.presenter.showCloseAllSuccess(closeSummaryItems(trades));
    // Sent even when the limit passed with no trade and no summary was shown, so listeners still
    // learn that the run is over.
    m_services.presenter.closeCompleted();
    allOver.onNext(rx::Unit{});
}

void BVCloseSuccessManage::resetCloseAll() {
    m_closeAllLimit.dispose();
    isExecutingOneKeyClose.accept(false);
    allTradeModel.accept({});
    allOrdersn.accept({});
}
