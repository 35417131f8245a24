#pragma once

#include "base/model/BVFooterState.h"
#include "rx/Fwd.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ActivityIndicator;
class BVToastService;
namespace sys { class JSON; }

// What the deposit and withdrawal record lists share: their pages come as days of orders, the
// first days of a fresh list open by themselves, a day split across two pages joins into one, and
// a live event settles an order and adds its amount to the total.
namespace BVRecordDays {

// The page's "last_page": a decimal integer with an optional sign; 1 when empty, not such an
// integer, below 1 or too large.
int lastPage(const QString& text);

// How many leading days of a fresh list open, from the order counts of its days in list order:
// the first; the second unless the first holds more than 4; the third unless the first two hold
// 5 or more together.
int leadingDaysToOpen(const std::vector<qsizetype>& counts);

template <class Day>
void expandLeadingDays(QList<Day>& days) {
    std::vector<qsizetype> counts;
    for (const Day& day : days) counts.push_back(day.list.size());
    const int open = leadingDaysToOpen(counts);
    for (int i = 0; i < open && i < days.size(); ++i) days[i].isSelect = true;
}

// The days of a further page joined to the shown ones: a first new day of the last shown day's
// date adds its orders to it (which keeps its open state); the other days follow, closed.
template <class Day>
void appendDays(QList<Day>& shown, QList<Day> more) {
    if (!shown.isEmpty() && !more.isEmpty() && shown.last().date == more.first().date) {
        shown.last().list.append(more.first().list);
        more.removeFirst();
    }
    for (Day& day : more) day.isSelect = false;
    shown.append(more);
}

// The footer after a first page (or a pull) of `days` days, and after a further page.
BVFooterState footerAfterLoad(qsizetype days, int page, int lastPage);
BVFooterState footerAfterMore(int page, int lastPage);

// The total after an order of `price` was settled: both read as plain decimals (0 when they do
// not read), the sum as plain decimal text with 2 fraction digits ("150.00"); the bar groups it.
QString addedTotal(const QString& total, const QString& price);

// Where an order id sits: its day and its row in the day; {-1, -1} when it is not shown.
template <class Day>
std::pair<int, int> find(const QList<Day>& days, const QString& id) {
    for (int d = 0; d < days.size(); ++d)
        for (int r = 0; r < days[d].list.size(); ++r)
            if (days[d].list[r].id == id) return {d, r};
    return {-1, -1};
}

// The id of the order shown at (day, row); "" when nothing is shown there.
template <class Day>
QString idAt(const QList<Day>& days, std::pair<int, int> at) {
    if (at.first < 0 || at.first >= days.size() || at.second < 0 || at.second >= days[at.first].list.size()) return {};
    return days[at.first].list[at.second].id;
}

// Removes the order of `id`, and its day when it was the day's last; false when not shown.
template <class Day>
bool remove(QList<Day>& days, const QString& id) {
    const auto [d, r] = find(days, id);
    if (d < 0) return false;
    days[d].list.removeAt(r);
    if (days[d].list.isEmpty()) days.removeAt(d);
    return true;
}

// A live result for an order: an order shown and not yet "1" takes "1" (state "1") or "2"
// (any other state); its price joins `total` only on the move to "1". Repeats, unknown ids and
// failures add nothing. True when the list changed.
template <class Day>
bool applyResult(QList<Day>& days, QString& total, const QString& id, const QString& state) {
    const auto [d, r] = find(days, id);
    if (d < 0) return false;
    auto& order = days[d].list[r];
    if (order.status == QLatin1String("1")) return false;
    const bool paid = state == QLatin1String("1");
    if (!paid && order.status == QLatin1String("2")) return false;
    order.status = paid ? QStringLiteral("1") : QStringLiteral("2");
    if (paid) total = addedTotal(total, order.price);
    return true;
}

// Sends the delete of one order, once, under `tracker`: `done(true)` after its success (and the toast
// "删除成功" 0.1 s later), `done(false)` after a failure; a lost answer then calls `lost` (the list
// reloads its first page) rather than sending again.
void sendDeletion(const rx::Observable<sys::JSON>& request, const ActivityIndicator& tracker, const std::shared_ptr<BVToastService>& toast,
                  const rx::SchedulerPtr& scheduler, rx::DisposeBag& bag, std::function<void(bool removed)> done, std::function<void()> lost);

} // namespace BVRecordDays
