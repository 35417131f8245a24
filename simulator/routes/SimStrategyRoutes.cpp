// AI chart-pattern strategies and analyst strategies. Each instrument carries none to two running
// and three ended strategies, the same on every run: bars of a seeded walk that ends at the
// instrument's price, the pattern's points on bar starts, and the levels on the trend's side.
// Lists are paged 15 by category; the first category stands for all of them.
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"
#include "simulator/SimTexts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace {

// Raw is sent as analysis_type and caption as the readable name. Rising sets the side of every
// level and the search for lows instead of highs; points is how many turning points are marked.
struct SimPatternKind {
    const char* raw;
    const char* caption;
    bool rising;
    int points;
};
// The kind is drawn with bounded(10), so the row count and that bound must change together. Points
// has to be at least 1, because 30 is divided by it.
const SimPatternKind kSimPatternKinds[] = {
    {"DOUBLE_BOTTOM", "Double bottom", true, 2},          {"DOUBLE_TOP", "Double top", false, 2},
    {"HEAD_SHOULDERS_BOTTOM", "Inverse head and shoulders", true, 3}, {"HEAD_SHOULDERS_TOP", "Head and shoulders", false, 3},
    {"TRIPLE_BOTTOM", "Triple bottom", true, 3},          {"TRIPLE_TOP", "Triple top", false, 3},
    {"BULLISH_PENNANT", "Bullish pennant", true, 2},      {"BEARISH_PENNANT", "Bearish pennant", false, 2},
    {"BULLISH_FLAG", "Bullish flag", true, 2},            {"BEARISH_FLAG", "Bearish flag", false, 2},
};
// Minutes with a one-letter suffix that simStrategy cuts off before converting. The index comes
// from bounded(3), so a new period also needs a new bound.
const char* const kSimStrategyPeriods[] = {"15m", "30m", "60m"};
// Slots 0 and 1 are running and slots 2 to 4 ended. Slot numbers are part of the strategy ids and
// of the random seed, so changing this constant renumbers the ended strategies and changes their
// data. The "% 3" in simRunningCount belongs to the same limit.
constexpr int kSimRunningPerInstrument = 2;
constexpr int kSimEndedPerInstrument = 3;
// The pattern search reads bars 27 to 56 by fixed index, so this must not drop below 57.
constexpr int kSimStrategyBars = 60;

QString simStrategyFixed(double value, int digits) { return QString::number(value, 'f', digits); }

// How many of an instrument's running slots hold a strategy (none to two).
int simRunningCount(const QJsonObject& inst) {
    // The id's hash makes the count stable for an instrument, and the remainder by 3 keeps it at
    // 0, 1 or 2. List and detail routes both rely on it to agree on which running slots exist.
    return int((quint32(qHash(inst.value(QStringLiteral("id")).toString())) ^ 29u) % 3);
}

// The strategy of slot `slot` of an instrument (running slots first, then the ended ones).
QJsonObject simStrategy(SimState& state, const QJsonObject& inst, int slot, const QString& language) {
    // Everything is computed afresh on each call from the instrument, the slot and the current
    // price and time; nothing is stored. The list and detail routes therefore describe the same
    // strategy as long as they pass the same slot.
    const QString instrumentId = inst.value(QStringLiteral("id")).toString();
    const bool ended = slot >= kSimRunningPerInstrument;
    // The seed depends on instrument and slot only, so language never changes the numbers. The
    // draws below form one sequence: adding, removing or moving one alters every value drawn after
    // it. The unsigned arithmetic wraps on overflow, which is harmless for a seed.
    QRandomGenerator random(quint32(qHash(instrumentId)) * 31u + quint32(slot) * 7919u);
    const SimPatternKind& kind = kSimPatternKinds[random.bounded(10)];
    const QString period = QString::fromLatin1(kSimStrategyPeriods[random.bounded(3)]);
    // Bar length in seconds: "15m" loses its last letter, and 15 * 60 gives 900.
    const qint64 step = period.chopped(1).toLongLong() * 60;
    // QJsonValue::toInt takes a JSON number only; a missing value or one of another type gives 2
    // decimals.
    const int digits = inst.value(QStringLiteral("jingdu")).toInt(2);
    const QJsonObject quote = state.productRecord(inst, {});
    // Text that is no number converts to 0. All moves and levels below are fractions of this
    // price, so they would then all be 0 too.
    const double price = quote.value(QStringLiteral("buy_price")).toString().toDouble();
    const double unit = inst.value(QStringLiteral("contract_size")).toDouble(1);

    // Bars: running ones end at the current bar, ended ones a day or more earlier.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Integer division rounds down to a bar start: with a step of 900, 1000000 becomes 999900.
    // Ended slots 2, 3 and 4 go back one, two and three days. A day is a whole number of bars for
    // all three periods, so the result stays on a bar start.
    const qint64 last = (now / step) * step - (ended ? qint64(86400) * (slot - 1) : 0);
    // Walked back from the price with a drift, so that the bars lead into the signal's direction.
    const int side = kind.rising ? 1 : -1;
    // Round brackets create 60 elements that the loop can fill by index; braces would make a list
    // holding the single value 60.
    QList<double> closes(kSimStrategyBars);
    // Filled from the last bar backwards, so closes[59] is exactly the price. Each step is random
    // within 0.15% of the price plus a drift of 0.03%. Subtracting the drift on the way back makes
    // it run towards side when read forwards: at a price of 2000 a rising pattern gains 0.6 a bar
    // on average.
    double walk = price;
    for (int i = kSimStrategyBars - 1; i >= 0; --i) {
        closes[i] = walk;
        walk -= (random.generateDouble() - 0.5) * price * 0.003 + side * price * 0.0003;
    }
    QJsonArray bars;
    QList<double> lows, highs;
    // After the backward loop walk is one step before the first bar, so it serves as that bar's
    // open. Later bars open at the previous close, which leaves no gaps.
    double open = walk;
    for (int i = 0; i < kSimStrategyBars; ++i) {
        const double close = closes[i];
        // Starting from the larger of open and close keeps the high at or above the bar's body;
        // the low mirrors this. The wick adds up to 0.08% of the price, or 1.6 at 2000.
        const double high = std::max(open, close) + random.generateDouble() * price * 0.0008;
        const double low = std::min(open, close) - random.generateDouble() * price * 0.0008;
        lows.append(low);
        highs.append(high);
        const qint64 time = last - qint64(kSimStrategyBars - 1 - i) * step;
        // The field order is time, high, low, open, close, close again, then a random whole number
        // from 100 to 1000. The outcome bars further down must use the same order, as they join
        // the same array.
        bars.append(QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                        .arg(time)
                        .arg(simStrategyFixed(high, digits), simStrategyFixed(low, digits), simStrategyFixed(open, digits),
                             simStrategyFixed(close, digits), simStrategyFixed(close, digits))
                        .arg(std::round(100 + random.generateDouble() * 900)));
        open = close;
    }
    // The pattern's points: the lowest (rising) or highest bar of equal stretches of the last bars.
    QJsonArray times;
    // Two points get 15 bars each (27 to 41 and 42 to 56), three points get 10 each. The last
    // three bars, 57 to 59, stay outside the pattern.
    const int stretch = 30 / kind.points;
    for (int p = 0; p < kind.points; ++p) {
        // The strict comparison keeps the earliest bar when several share the extreme.
        int best = 27 + p * stretch;
        for (int i = best; i < 27 + (p + 1) * stretch; ++i)
            if (kind.rising ? lows[i] < lows[best] : highs[i] > highs[best]) best = i;
        // Uses the same formula as the bar times, so each point equals the time field of one bar.
        // Bar 42, for example, lies 17 steps before the last one.
        times.append(QString::number(last - qint64(kSimStrategyBars - 1 - best) * step));
    }
    const double entry = closes.last();
    // The target lies 0.4% to 0.8% of the price away and the stop at 60% of that distance on the
    // other side. With an entry of 2000 and a reach of 10, a rising pattern gets 2010 and 1994, a
    // falling one 1990 and 2006.
    const double reach = price * (0.004 + random.generateDouble() * 0.004);
    const double takeProfit = entry + side * reach;
    const double stopLoss = entry - side * reach * 0.6;
    const QString caption = QString::fromLatin1(kind.caption);
    const QString name = inst.value(QStringLiteral("name")).toString();
    // The id packs instrument and slot: instrument 12 with slot 3 becomes 1204, which
    // simStrategyDetail takes apart again. The hit fields stay empty strings for a running
    // strategy and are overwritten below for an ended one.
    QJsonObject record{
        {QStringLiteral("id"), QString::number(instrumentId.toInt() * 100 + slot + 1)},
        {QStringLiteral("futures_id"), instrumentId},
        {QStringLiteral("name"), name},
        {QStringLiteral("prono"), inst.value(QStringLiteral("prono"))},
        {QStringLiteral("period"), period},
        {QStringLiteral("trend"), kind.rising ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("pattern"), caption},
        {QStringLiteral("analysis_type"), QString::fromLatin1(kind.raw)},
        {QStringLiteral("entry_price"), simStrategyFixed(entry, digits)},
        {QStringLiteral("take_profit"), simStrategyFixed(takeProfit, digits)},
        {QStringLiteral("stop_loss"), simStrategyFixed(stopLoss, digits)},
        {QStringLiteral("analysis"),
         QStringLiteral("A %1 formed on the %2 chart of %3; the signal points %4 from %5.")
             .arg(caption.toLower(), period, name, kind.rising ? QStringLiteral("up") : QStringLiteral("down"), simStrategyFixed(entry, digits))},
        {QStringLiteral("score"), QString::number(60 + random.bounded(40))},
        {QStringLiteral("thread_data"), bars},
        {QStringLiteral("times"), times},
        {QStringLiteral("jingdu"), QString::number(digits)},
        {QStringLiteral("create_timestamp"), QString::number(last)},
        {QStringLiteral("conclusion"), kind.rising ? QStringLiteral("Bullish continuation expected while the neckline holds.")
                                                   : QStringLiteral("Bearish continuation expected while the neckline caps the price.")},
        {QStringLiteral("hit_price"), QString()},
        {QStringLiteral("hit_analysis"), QString()},
        {QStringLiteral("hit_timestamp"), QString()},
        {QStringLiteral("profit_per_lot"), QString()},
    };
    if (ended) {
        // Seven of the ten possible draws end at the target, the other three at the stop.
        const bool profit = random.bounded(10) < 7;
        const double hit = profit ? takeProfit : stopLoss;
        // Multiplying by side makes a win positive in both directions. A falling trade from 2000
        // to 1990 with a contract size of 100 gives -10 * -1 * 100 = 1000; its stop at 2006 gives
        // -600.
        const double perLot = (hit - entry) * side * unit;
        // The bars run on from the signal to the outcome: the last one touches the price that ended it.
        const int after = 3 + random.bounded(20);
        double from = entry;
        for (int k = 1; k <= after; ++k) {
            // Moves in a straight line from entry to hit with noise of up to 0.03% of the price,
            // and the final bar closes exactly on hit. The difference is multiplied by k before
            // dividing, which keeps the arithmetic in doubles; k / after alone would be an integer
            // 0.
            const double close = k == after ? hit : entry + (hit - entry) * k / after + (random.generateDouble() - 0.5) * price * 0.0006;
            const double high = std::max({from, close, k == after ? hit : close}) + (k == after ? 0 : random.generateDouble() * price * 0.0004);
            const double low = std::min({from, close, k == after ? hit : close}) - (k == after ? 0 : random.generateDouble() * price * 0.0004);
            bars.append(QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                            .arg(last + k * step)
                            .arg(simStrategyFixed(high, digits), simStrategyFixed(low, digits), simStrategyFixed(from, digits),
                                 simStrategyFixed(close, digits), simStrategyFixed(close, digits))
                            .arg(std::round(100 + random.generateDouble() * 900)));
            from = close;
        }
        // The record received its own copy of the array before these bars were appended, so the
        // longer array has to be inserted again.
        record.insert(QStringLiteral("thread_data"), bars);
        record.insert(QStringLiteral("hit_price"), simStrategyFixed(hit, digits));
        record.insert(QStringLiteral("hit_timestamp"), QString::number(last + step * after));
        record.insert(QStringLiteral("profit_per_lot"), simStrategyFixed(perLot, 2));
        // In the request's language: the Chinese forms open with the phrase the app highlights.
        const QString outcome = profit ? QStringLiteral("Take-profit reached at %1: the %2 played out and the target was reached.")
                                       : QStringLiteral("Stop-loss reached at %1: the %2 failed and the stop was reached.");
        // The sentence is completed before simText gets it, so simText sees the price and the
        // pattern name as part of the English text. A change of wording here changes its input.
        record.insert(QStringLiteral("hit_analysis"), simText(outcome.arg(simStrategyFixed(hit, digits), caption.toLower()), language));
    }
    return record;
}

// The strategies of a category's instruments, newest instrument order kept.
QList<QJsonObject> simCategoryStrategies(SimState& state, const QString& typeId, bool ended, const QString& language) {
    const QJsonArray categories = state.categories();
    // An empty typeid, "0" and the first category's id all switch the filter off.
    const bool all = typeId.isEmpty() || typeId == QLatin1String("0") ||
                     (!categories.isEmpty() && categories.first().toObject().value(QStringLiteral("id")).toString() == typeId);
    QList<QJsonObject> list;
    for (const QJsonObject& inst : state.instruments()) {
        if (!all && inst.value(QStringLiteral("typeid")).toString() != typeId) continue;
        // Ended strategies always fill slots 2, 3 and 4. Running ones fill slots from 0 up to the
        // instrument's count, which may be none.
        const int first = ended ? kSimRunningPerInstrument : 0;
        const int count = ended ? kSimEndedPerInstrument : simRunningCount(inst);
        for (int slot = first; slot < first + count; ++slot) list.append(simStrategy(state, inst, slot, language));
    }
    return list;
}

// All matching strategies are built before the page is cut out, because the total is needed. Of 32
// entries at 15 a page, page 3 holds the last two and last_page is (32 + 14) / 15 = 3. With no
// entries last_page is 0, and a page past the end returns an empty list.
SimReply simStrategyPage(SimCall& call, bool ended) {
    const QList<QJsonObject> all = simCategoryStrategies(call.state, call.text(QStringLiteral("typeid")), ended, call.language());
    // The lower bound of 1 also protects the division for last_page.
    const int limit = std::clamp(call.number(QStringLiteral("limit"), 15), 1, 100);
    const int page = std::max(1, call.number(QStringLiteral("page"), 1));
    QJsonArray list;
    for (int i = (page - 1) * limit; i < std::min(int(all.size()), page * limit); ++i) list.append(all.at(i));
    return SimReply::ok(QJsonObject{{QStringLiteral("total"), QString::number(all.size())},
                                    {QStringLiteral("per_page"), QString::number(limit)},
                                    {QStringLiteral("current_page"), QString::number(page)},
                                    {QStringLiteral("last_page"), QString::number((all.size() + limit - 1) / limit)},
                                    {QStringLiteral("list"), list}});
}

// A strategy by its id: instrument id × 100 + slot + 1.
SimReply simStrategyDetail(SimCall& call, bool ended) {
    // Id 1204 splits into instrument 12 and slot 3. An id ending in 00 gives slot -1, which
    // neither kind accepts.
    bool ok = false;
    const int id = call.text(QStringLiteral("id")).toInt(&ok);
    const int slot = id % 100 - 1;
    const auto inst = ok ? call.state.instrument(QString::number(id / 100)) : std::nullopt;
    // Runs before the check on inst, hence value_or with an empty object. simStrategy would build
    // a record for any slot, so this test is what keeps running and ended ids apart and refuses a
    // running slot beyond the instrument's count.
    const bool rightKind = ended ? slot >= kSimRunningPerInstrument && slot < kSimRunningPerInstrument + kSimEndedPerInstrument
                                 : slot >= 0 && slot < simRunningCount(inst.value_or(QJsonObject()));
    if (!inst || !rightKind) return SimReply::fail(404, QStringLiteral("Strategy not found"));
    return SimReply::ok(simStrategy(call.state, *inst, slot, call.language()));
}

// An analyst's view of one instrument for the three horizons.
QJsonObject simAnalystHorizon(const QJsonObject& inst, const QString& horizon, int index) {
    const int digits = inst.value(QStringLiteral("jingdu")).toInt(2);
    const double price = inst.value(QStringLiteral("price")).toDouble();
    // The index shifts the parity, so neighbouring horizons point in opposite directions and the
    // first and third agree.
    const bool up = (qHash(inst.value(QStringLiteral("id")).toString()) + uint(index)) % 2 == 0;
    // At a price of 2000 an upward view has its pivot at 1992 and targets at 2012 and 2022; the
    // alternative text names 1980 and 1970. A downward view mirrors these around the price.
    const double pivot = price * (up ? 0.996 : 1.004);
    const double target1 = price * (up ? 1.006 : 0.994), target2 = price * (up ? 1.011 : 0.989);
    const QString f = simStrategyFixed(pivot, digits);
    const QString horizonName = index == 0 ? QStringLiteral("Intraday") : index == 1 ? QStringLiteral("Short term") : QStringLiteral("Medium term");
    // The time is the current full hour less one to three hours: at 10:40 the three horizons show
    // 09:00, 08:00 and 07:00. Multiplying the instrument id by 3 leaves room for the index, so
    // horizons of different instruments do not share an id.
    return QJsonObject{
        {QStringLiteral("id"), QString::number(3120840 + inst.value(QStringLiteral("id")).toString().toInt() * 3 + index)},
        {QStringLiteral("title"), QStringLiteral("%1: %2.").arg(horizonName, up ? QStringLiteral("the upside prevails") : QStringLiteral("under pressure"))},
        {QStringLiteral("time"), QString::number(QDateTime::currentSecsSinceEpoch() / 3600 * 3600 - 3600 * (index + 1))},
        {QStringLiteral("image"), QStringLiteral("https://static.brisvale.example/strategy/%1_%2.png").arg(inst.value(QStringLiteral("prono")).toString(), horizon)},
        {QStringLiteral("darkImage"), QStringLiteral("https://static.brisvale.example/strategy/%1_%2.dark.png").arg(inst.value(QStringLiteral("prono")).toString(), horizon)},
        {QStringLiteral("alternative"), QStringLiteral("%1 %2, look for further %3 with %4 and %5 as targets.")
                                            .arg(up ? QStringLiteral("Below") : QStringLiteral("Above"), f, up ? QStringLiteral("downside") : QStringLiteral("upside"),
                                                 simStrategyFixed(price * (up ? 0.99 : 1.01), digits), simStrategyFixed(price * (up ? 0.985 : 1.015), digits))},
        {QStringLiteral("description"), QStringLiteral("%1 %2, %3 with %4 and %5 as targets.")
                                            .arg(up ? QStringLiteral("Above") : QStringLiteral("Below"), f, up ? QStringLiteral("bullish") : QStringLiteral("bearish"),
                                                 simStrategyFixed(target1, digits), simStrategyFixed(target2, digits))},
        {QStringLiteral("direction"), up ? QStringLiteral("up") : QStringLiteral("down")},
        {QStringLiteral("preference"), QStringLiteral("%1 as long as %2 holds.").arg(up ? QStringLiteral("Long positions") : QStringLiteral("Short positions"), f)},
        {QStringLiteral("technology"), up ? QStringLiteral("The RSI is above its neutral 50 zone.") : QStringLiteral("The RSI is below its neutral 50 zone.")},
    };
}

} // namespace

void addStrategyRoutes(SimRouter& router) {
    // simStrategyPage also reads limit, which is not listed here and falls back to 15.
    const QStringList pageKeys{QStringLiteral("typeid"), QStringLiteral("page")};
    // The list and detail routes come in pairs that differ only in the flag: false for running,
    // true for ended. An id from one list must go to the detail route with the same flag, or the
    // answer is 404.
    router.add(QStringLiteral("app.call_ai/getAnalyzingList"), {"POST", false, pageKeys, [](SimCall& call) { return simStrategyPage(call, false); }});
    router.add(QStringLiteral("app.call_ai/getHitPatternList"), {"POST", false, pageKeys, [](SimCall& call) { return simStrategyPage(call, true); }});
    router.add(QStringLiteral("app.call_ai/getAnalyzingDetail"), {"POST", false, {QStringLiteral("id")}, [](SimCall& call) { return simStrategyDetail(call, false); }});
    router.add(QStringLiteral("app.call_ai/getHitPatternDetail"), {"POST", false, {QStringLiteral("id")}, [](SimCall& call) { return simStrategyDetail(call, true); }});
    // The running strategies of one instrument, for its page.
    router.add(QStringLiteral("app.call_ai/getAnalyzingProductList"), {"POST", false, {QStringLiteral("id")}, [](SimCall& call) {
                   const auto inst = call.state.instrument(call.text(QStringLiteral("id")));
                   if (!inst) return SimReply::fail(400, QStringLiteral("Instrument not found"));
                   QJsonArray list;
                   // Uses the same slots as the paged list, so these ids also work with the
                   // running detail route. The reply is a plain array without paging, empty when
                   // nothing is running.
                   for (int slot = 0; slot < simRunningCount(*inst); ++slot) list.append(simStrategy(call.state, *inst, slot, call.language()));
                   return SimReply::ok(list);
               }});
    router.add(QStringLiteral("app.future/get_futures_strategy"), {"POST", false, {QStringLiteral("futures_id")}, [](SimCall& call) {
                   const auto inst = call.state.instrument(call.text(QStringLiteral("futures_id")));
                   if (!inst) return SimReply::fail(400, QStringLiteral("Instrument not found"));
                   // The index must match the key, as it selects the horizon's name, direction,
                   // time and id.
                   return SimReply::ok(QJsonObject{{QStringLiteral("INTRADAY"), simAnalystHorizon(*inst, QStringLiteral("INTRADAY"), 0)},
                                                   {QStringLiteral("ST"), simAnalystHorizon(*inst, QStringLiteral("ST"), 1)},
                                                   {QStringLiteral("MT"), simAnalystHorizon(*inst, QStringLiteral("MT"), 2)}});
               }});
}
