/*
 * Keeps users' price alerts, market watches and notification options, and turns quotes into queued
 * push messages. priceMoved takes a quote, checks the instrument's alerts, then tests the watch
 * conditions against a price history per instrument and side; whatever fires goes through queue,
 * which translates the text and appends it to m_pushes. Devices read that one list through
 * takePending, each registration from its own position, set first by linkRegistration. Positions
 * and push ids come from the list's length, so its entries must not be removed or reordered.
 */
#include "simulator/books/SimAlertBook.h"

#include "simulator/SimTexts.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// In seconds, while kRangeMinutes counts minutes, because the range history has one bucket per
// minute.
constexpr qint64 kRapidWindow = 5 * 60;
constexpr qint64 kRangeMinutes = 48 * 60;
// A fraction of the older price that the move must exceed: from 100, a quote of 101 is not enough,
// 101.2 is.
constexpr double kRapidMove = 0.01;

QString alertKey(const QString& userId, const QString& rest) { return userId + QLatin1Char('/') + rest; }

// Rounds down before 1970 too: -1 gives day -1, where plain division would give 0 and merge two
// days. Days change at midnight UTC.
qint64 dayOf(qint64 utcSeconds) { return utcSeconds >= 0 ? utcSeconds / 86400 : (utcSeconds - 86399) / 86400; }

QString pageRoute(const QString& futureId, int tab) {
    return QStringLiteral("bv://trade/watch/setting/detail?a=%1&b=%2").arg(futureId).arg(tab);
}

// These words end up in sentences that simText must recognise, so they have to agree with its
// table.
QString sideName(int priceType) { return priceType == 1 ? QStringLiteral("buy price") : QStringLiteral("sell price"); }

} // namespace

QString SimAlertBook::addAlert(const QString& userId, const Instrument& instrument, int priceType, const QString& priceText,
                               double price, int frequency, std::optional<double> sidePrice) {
    PriceAlert alert;
    alert.id = QString::number(m_nextAlertId++);
    alert.userId = userId;
    alert.futureId = instrument.id;
    alert.priceType = priceType;
    alert.priceText = priceText;
    alert.price = price;
    // The direction is fixed here: with the side at 1.1000, a target of 1.1050 waits for a rise
    // and 1.0950 for a fall. A target equal to the price, or no known price, counts as rising.
    alert.rising = !sidePrice || price >= *sidePrice;
    alert.frequency = frequency;
    m_alerts[instrument.id].push_back(alert);
    return alert.id;
}

QJsonArray SimAlertBook::alerts(const QString& userId, const QString& futureId) const {
    // Newest first, as a reminder list reads best.
    std::vector<const PriceAlert*> found;
    for (auto it = m_alerts.cbegin(); it != m_alerts.cend(); ++it) {
        if (!futureId.isEmpty() && it.key() != futureId) continue;
        for (const PriceAlert& alert : it.value())
            if (alert.userId == userId) found.push_back(&alert);
    }
    // Ids compare as numbers, since as text "9" would come before "10" in this order.
    std::sort(found.begin(), found.end(), [](const PriceAlert* a, const PriceAlert* b) { return a->id.toInt() > b->id.toInt(); });
    QJsonArray list;
    for (const PriceAlert* alert : found)
        list.append(QJsonObject{{QStringLiteral("id"), alert->id},
                                {QStringLiteral("futures_id"), alert->futureId},
                                {QStringLiteral("price_type"), QString::number(alert->priceType)},
                                {QStringLiteral("price"), alert->priceText},
                                {QStringLiteral("price_direction"), alert->rising ? QStringLiteral("1") : QStringLiteral("0")},
                                {QStringLiteral("frequency"), QString::number(alert->frequency)}});
    return list;
}

// An id does not tell its instrument, so the lists are searched in turn, and the user must match
// too. A list emptied here stays in the map, which is why other methods test for empty lists.
bool SimAlertBook::deleteAlert(const QString& userId, const QString& id) {
    for (auto it = m_alerts.begin(); it != m_alerts.end(); ++it) {
        auto& list = it.value();
        const auto found = std::find_if(list.begin(), list.end(), [&](const PriceAlert& a) { return a.id == id && a.userId == userId; });
        if (found == list.end()) continue;
        list.erase(found);
        return true;
    }
    return false;
}

bool SimAlertBook::hasAlert(const QString& userId, const QString& futureId) const {
    const auto it = m_alerts.constFind(futureId);
    if (it == m_alerts.cend()) return false;
    return std::any_of(it->cbegin(), it->cend(), [&](const PriceAlert& a) { return a.userId == userId; });
}

int SimAlertBook::alertCount() const {
    int count = 0;
    for (const auto& list : m_alerts) count += int(list.size());
    return count;
}

std::optional<SimAlertBook::Watch> SimAlertBook::watch(const QString& userId, const QString& futureId) const {
    const auto it = m_watches.constFind(alertKey(userId, futureId));
    if (it == m_watches.cend()) return std::nullopt;
    return *it;
}

void SimAlertBook::setWatch(Watch watch) {
    const QString key = alertKey(watch.userId, watch.futureId);
    // One watch per user and instrument: saving again replaces it but keeps its id and last fired
    // day, so an edit does not let a once-a-day watch fire twice in a day.
    if (const auto old = m_watches.constFind(key); old != m_watches.cend()) {
        watch.id = old->id;
        watch.lastFiredDay = old->lastFiredDay;
    } else {
        watch.id = QString::number(m_nextWatchId++);
    }
    m_watches.insert(key, watch);
}

bool SimAlertBook::deleteWatch(const QString& userId, const QString& futureId) {
    return m_watches.remove(alertKey(userId, futureId)) > 0;
}

// Both conditions give the tip_type "1,2", the extremes alone "2", none an empty text.
QJsonObject SimAlertBook::watchRecord(const Watch& watch, const QString& name) {
    QStringList tips;
    if (watch.rapid) tips.append(QStringLiteral("1"));
    if (watch.extremes) tips.append(QStringLiteral("2"));
    return {{QStringLiteral("id"), watch.id},
            {QStringLiteral("futures_id"), watch.futureId},
            {QStringLiteral("futures_name"), name},
            {QStringLiteral("price_type"), QString::number(watch.priceType)},
            {QStringLiteral("tip_type"), tips.join(QLatin1Char(','))},
            {QStringLiteral("frequency"), watch.frequency}};
}

QJsonArray SimAlertBook::watches(const QString& userId, const QHash<QString, Instrument>& instruments) const {
    // A watch with both conditions off watches nothing and is not listed.
    std::vector<const Watch*> found;
    for (const Watch& w : m_watches)
        if (w.userId == userId && (w.rapid || w.extremes)) found.push_back(&w);
    std::sort(found.begin(), found.end(), [](const Watch* a, const Watch* b) { return a->id.toInt() < b->id.toInt(); });
    QJsonArray list;
    for (const Watch* w : found) list.append(watchRecord(*w, instruments.value(w->futureId).name));
    return list;
}

QString SimAlertBook::optionValue(const QString& userId, const QString& optionId) const {
    const auto it = m_options.constFind(alertKey(userId, optionId));
    if (it != m_options.cend()) return *it;
    // An option not yet set is on for e-mail and off for push: "4-2" gives "1", "4-1" gives "0".
    return optionId.endsWith(QLatin1String("-2")) ? QStringLiteral("1") : QStringLiteral("0");
}

namespace {

// The notification categories by id, in the broker's order.
const std::pair<const char*, const char*> kNotificationGroups[] = {
    {"1", "News reminders"},       {"2", "Marketing campaigns"},       {"3", "Smart volatility alerts"}, {"4", "Price alerts"},
    {"5", "Pending orders filled"}, {"6", "Take profit and stop loss"}, {"7", "Forced liquidation"},      {"8", "Margin calls"},
};

const char* notificationGroupTitle(const QString& id) {
    for (const auto& [known, title] : kNotificationGroups)
        if (id == QLatin1String(known)) return title;
    return nullptr;
}

bool isNotificationGroup(const QString& id) { return notificationGroupTitle(id) != nullptr; }

} // namespace

QJsonArray SimAlertBook::notificationGroups(const QString& userId, const QStringList& ids, const QString& language) const {
    // The categories in the order asked; no id asks for every category.
    QStringList asked = ids;
    if (asked.isEmpty())
        for (const auto& group : kNotificationGroups) asked.append(QString::fromLatin1(group.first));
    QJsonArray groups;
    for (const QString& id : asked) {
        const char* title = notificationGroupTitle(id);
        // Unknown ids are left out; an id asked twice is listed twice.
        if (!title) continue;
        const QString push = id + QStringLiteral("-1");
        const QString email = id + QStringLiteral("-2");
        groups.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("title"), simText(QString::fromLatin1(title), language)},
            {QStringLiteral("options"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), push}, {QStringLiteral("type"), QStringLiteral("push")},
                                    {QStringLiteral("value"), optionValue(userId, push)}},
                        QJsonObject{{QStringLiteral("id"), email}, {QStringLiteral("type"), QStringLiteral("email")},
                                    {QStringLiteral("value"), optionValue(userId, email)}}}}});
    }
    return groups;
}

bool SimAlertBook::setOption(const QString& userId, const QString& optionId, const QString& value) {
    // "4-2" splits into group 4 and option 2; "4-2-1" has too many parts and "9-1" an unknown
    // group. A refusal stores nothing.
    const QStringList parts = optionId.split(QLatin1Char('-'));
    const bool known = parts.size() == 2 && isNotificationGroup(parts[0]) && (parts[1] == QLatin1String("1") || parts[1] == QLatin1String("2"));
    if (!known || (value != QLatin1String("0") && value != QLatin1String("1"))) return false;
    m_options.insert(alertKey(userId, optionId), value);
    return true;
}

void SimAlertBook::linkRegistration(const QString& registrationId, const QString& userId, const QString& session) {
    if (registrationId.isEmpty()) return;
    // A registration that is new or changes user starts at the end of the list: with 7 pushes
    // queued, the first it can get has id "8". The same user linking again keeps the position. The
    // test must run before the next line overwrites the user.
    if (m_registrations.value(registrationId) != userId) m_delivered.insert(registrationId, int(m_pushes.size()));
    m_registrations.insert(registrationId, userId);
    m_registrationSessions.insert(registrationId, session);
}

void SimAlertBook::unlinkSession(const QString& session) {
    // Registrations can be linked with an empty session; without this check they would all be
    // unlinked together.
    if (session.isEmpty()) return;
    for (auto it = m_registrationSessions.begin(); it != m_registrationSessions.end();) {
        if (it.value() == session) {
            // With the user forgotten, the next linkRegistration starts at the list's end, so
            // messages queued in between do not reach this device.
            m_registrations.remove(it.key());
            it = m_registrationSessions.erase(it);
        } else {
            ++it;
        }
    }
}

QJsonArray SimAlertBook::takePending(const QString& registrationId) {
    QJsonArray list;
    const auto user = m_registrations.constFind(registrationId);
    if (user == m_registrations.cend()) return list;
    for (int i = m_delivered.value(registrationId); i < m_pushes.size(); ++i) {
        const Push& push = m_pushes.at(i);
        if (push.userId != *user) continue;
        list.append(QJsonObject{{QStringLiteral("id"), push.id},
                                {QStringLiteral("title"), push.title},
                                {QStringLiteral("body"), push.body},
                                {QStringLiteral("route"), push.route}});
    }
    // Reading consumes: a second call returns nothing until more is queued. The position also
    // passes other users' messages, which this registration would skip anyway.
    m_delivered.insert(registrationId, int(m_pushes.size()));
    return list;
}

QJsonArray SimAlertBook::pushes() const {
    QJsonArray list;
    for (const Push& push : m_pushes)
        list.append(QJsonObject{{QStringLiteral("id"), push.id},
                                {QStringLiteral("user"), push.userId},
                                {QStringLiteral("title"), push.title},
                                {QStringLiteral("body"), push.body},
                                {QStringLiteral("route"), push.route},
                                {QStringLiteral("time"), QString::number(push.time)}});
    return list;
}

void SimAlertBook::queue(const QString& userId, const QString& title, const QString& body, const QString& route, qint64 time) {
    const QString language = m_languages.value(userId);
    // Translated when queued, so a later setUserLanguage leaves the message as it is; a user
    // without a language gets English.
    m_pushes.append(Push{QString::number(m_pushes.size() + 1), userId, simText(title, language), simText(body, language), route, time});
}

void SimAlertBook::setUserLanguage(const QString& userId, const QString& language) { m_languages.insert(userId, language); }

// Alert lists emptied by deletion or firing, and watches with both conditions off, do not count.
QSet<QString> SimAlertBook::watchedInstruments() const {
    QSet<QString> ids;
    for (auto it = m_alerts.cbegin(); it != m_alerts.cend(); ++it)
        if (!it->empty()) ids.insert(it.key());
    for (const Watch& w : m_watches)
        if (w.rapid || w.extremes) ids.insert(w.futureId);
    return ids;
}

bool SimAlertBook::watches(const QString& futureId) const {
    if (const auto it = m_alerts.constFind(futureId); it != m_alerts.cend() && !it->empty()) return true;
    for (const Watch& w : m_watches)
        if (w.futureId == futureId && (w.rapid || w.extremes)) return true;
    return false;
}

// Tests the price against the history before adding it; added first, it could never lie outside
// the range. Old entries are dropped from the front only, so times must not run backwards.
std::pair<bool, bool> SimAlertBook::watchSignals(History& history, double price, qint64 utcSeconds) {
    const qint64 minute = utcSeconds / 60;
    if (!history.seeded) {
        // Before the book saw any price it takes the last 48 hours to have ranged 1.5% around this one.
        history.seeded = true;
        // A first price of 100 gives a range of 98.5 to 101.5, so that price itself breaks
        // nothing.
        history.minutes.push_back({minute - 1, price * 1.015, price * 0.985});
    }
    while (!history.recent.empty() && history.recent.front().first < utcSeconds - kRapidWindow) history.recent.pop_front();
    while (!history.minutes.empty() && history.minutes.front().minute <= minute - kRangeMinutes) history.minutes.pop_front();

    bool rapid = false;
    // Compares with every price in the window, not just the oldest: after 100 and 99.4, a quote of
    // 100.5 is 0.5% above the first but 1.1% above the second, which is a rapid move.
    for (const auto& [time, old] : history.recent)
        if (old > 0 && std::abs(price - old) / old > kRapidMove) rapid = true;
    double high = -INFINITY, low = INFINITY;
    for (const auto& bucket : history.minutes) {
        high = std::max(high, bucket.high);
        low = std::min(low, bucket.low);
    }
    // After a pause that emptied the buckets, high and low are still infinite and any price would
    // look like a break, so that case signals none.
    const bool extreme = !history.minutes.empty() && (price > high || price < low);

    if (rapid) history.recent.clear();  // a move is told once; the next one is measured from here
    history.recent.emplace_back(utcSeconds, price);
    // Quotes within one minute share a bucket, and the new price becomes a limit itself: after a
    // break at 101.6, another 101.6 is silent and 101.7 breaks again.
    if (history.minutes.empty() || history.minutes.back().minute != minute) history.minutes.push_back({minute, price, price});
    auto& last = history.minutes.back();
    last.high = std::max(last.high, price);
    last.low = std::min(last.low, price);
    return {rapid, extreme};
}

// Returns how many messages this quote queued, for alerts and watches together.
int SimAlertBook::priceMoved(const Instrument& instrument, double buy, double sale, qint64 utcSeconds) {
    const int before = int(m_pushes.size());
    const qint64 day = dayOf(utcSeconds);
    const auto format = [&](double value) { return QLocale::c().toString(value, 'f', std::clamp(instrument.digits, 0, 10)); };

    if (auto it = m_alerts.find(instrument.id); it != m_alerts.end()) {
        auto& list = it.value();
        for (auto alert = list.begin(); alert != list.end();) {
            const double side = alert->priceType == 1 ? buy : sale;
            // Reaching the target exactly is enough. The level counts, not a crossing, so a
            // repeating alert fires again on a later UTC day while the price is still beyond its
            // target.
            const bool reached = alert->rising ? side >= alert->price : side <= alert->price;
            if (!reached || (alert->frequency != 1 && alert->lastFiredDay == day)) {
                ++alert;
                continue;
            }
            // Must come before the erase below, which ends the alert read here. A target of 1.1050
            // gives "The buy price has risen to 1.1050 (now 1.10520)." with five digits.
            queue(alert->userId, QStringLiteral("Price alert: %1").arg(instrument.name),
                  QStringLiteral("The %1 has %2 %3 (now %4).")
                      .arg(sideName(alert->priceType), alert->rising ? QStringLiteral("risen to") : QStringLiteral("fallen to"),
                           alert->priceText, format(side)),
                  pageRoute(instrument.id, 0), utcSeconds);
            if (alert->frequency == 1) {
                // erase returns the next alert, so the iterator must not be advanced again.
                alert = list.erase(alert);
            } else {
                alert->lastFiredDay = day;
                ++alert;
            }
        }
    }

    bool anyWatch = false;
    for (const Watch& w : std::as_const(m_watches)) anyWatch = anyWatch || (w.futureId == instrument.id && (w.rapid || w.extremes));
    // Quotes that arrive while nobody watches the instrument do not enter its history.
    if (!anyWatch) return int(m_pushes.size()) - before;
    std::pair<bool, bool> signal[2];
    // Runs once per side for all users, because watchSignals changes the history: a second call
    // with the same quote would find the price already included and the signal gone.
    for (int side = 0; side < 2; ++side)
        signal[side] = watchSignals(m_history[instrument.id + (side == 0 ? QStringLiteral("/buy") : QStringLiteral("/sell"))],
                                    side == 0 ? buy : sale, utcSeconds);
    for (Watch& w : m_watches) {
        if (w.futureId != instrument.id) continue;
        const auto [rapid, extreme] = signal[w.priceType == 1 ? 0 : 1];
        const bool fire = (w.rapid && rapid) || (w.extremes && extreme);
        // Here frequency "1" means at most once per UTC day, while a price alert with 1 fires once
        // and is gone. Other values fire on every signal, and a signal held back is not made up
        // later.
        if (!fire || (w.frequency == QLatin1String("1") && w.lastFiredDay == day)) continue;
        w.lastFiredDay = day;
        const double price = w.priceType == 1 ? buy : sale;
        // When both conditions hold, a single message goes out, for the rapid move.
        queue(w.userId, QStringLiteral("Market watch: %1").arg(instrument.name),
              (w.rapid && rapid) ? QStringLiteral("The %1 moved more than 1% within 5 minutes (now %2).").arg(sideName(w.priceType), format(price))
                                 : QStringLiteral("The %1 broke its 48-hour range (now %2).").arg(sideName(w.priceType), format(price)),
              pageRoute(instrument.id, 1), utcSeconds);
    }
    return int(m_pushes.size()) - before;
}
