/*
 * Loads the simulator's instruments, countries, users and content from JSON and keeps them in
 * memory with the sessions, watchlists, quotes and uploads that build on them. Signing in turns an
 * account into a user id and then a random token, and later calls map the token back to the id.
 * Product records are put together on demand from an instrument, its trading hours, the user's
 * alerts and watchlist, and the quote made at load time. The HTTP origin has to be set before
 * uploads are added, since their addresses begin with it.
 */
#include "simulator/SimState.h"

#include "simulator/books/SimAvatarPicture.h"
#include "simulator/SimMarketClock.h"

#include <algorithm>

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QUuid>
#include <cmath>

namespace {

// Both failures, an unreadable file and bad JSON, come back as text that names the file, so load
// can pass it on as it is.
std::expected<QJsonDocument, QString> readJson(const QString& dir, const QString& name) {
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(QStringLiteral("cannot read %1").arg(file.fileName()));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::unexpected(QStringLiteral("%1: %2").arg(file.fileName(), error.errorString()));
    return doc;
}

// Keeps trailing zeros, so fixed(1.5, 3) gives "1.500" and a price always shows its instrument's
// full number of decimals.
QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

} // namespace

// All four files are read before the first check, and the first failure in the order of the loop
// is the one returned. The parsing below dereferences the results and relies on that check.
std::expected<SimState, QString> SimState::load(const QString& dataDir, quint32 seed) {
    SimState state;
    auto instruments = readJson(dataDir, QStringLiteral("instruments.json"));
    auto countries = readJson(dataDir, QStringLiteral("countries.json"));
    auto users = readJson(dataDir, QStringLiteral("users.json"));
    auto content = readJson(dataDir, QStringLiteral("content.json"));
    for (const auto* doc : {&instruments, &countries, &users, &content})
        if (!doc->has_value()) return std::unexpected(doc->error());

    const QJsonObject market = instruments->object();
    state.m_categories = market.value(QStringLiteral("categories")).toArray();
    state.m_tradingHours = market.value(QStringLiteral("tradingHours")).toObject();
    for (auto it = state.m_tradingHours.constBegin(); it != state.m_tradingHours.constEnd(); ++it) {
        // Indexing creates the entry even when the slot list is empty.
        QList<TradingSession>& sessions = state.m_tradingSessions[it.key()];
        for (const QJsonValue& h : it.value().toArray()) {
            const QJsonObject slot = h.toObject();
            // The times stay text and are later compared as text, so the data must write them as
            // zero-padded HH:mm: "9:00" would sort after "17:00".
            sessions.append({slot.value(QStringLiteral("week")).toInt(), slot.value(QStringLiteral("open")).toString(),
                             slot.value(QStringLiteral("close")).toString()});
        }
    }
    for (const QJsonValue& v : market.value(QStringLiteral("instruments")).toArray()) {
        const QJsonObject inst = v.toObject();
        // The indexes hold positions in m_instruments, which stay right while the list grows but
        // would break if it were reordered or had entries removed.
        const qsizetype at = state.m_instruments.size();
        const QString id = inst.value(QStringLiteral("id")).toString();
        const QString code = inst.value(QStringLiteral("hq_prono")).toString();
        // On a duplicate id or quote code the first instrument keeps the index entry.
        if (!state.m_instrumentById.contains(id)) state.m_instrumentById.insert(id, at);
        if (!state.m_instrumentByQuoteCode.contains(code)) state.m_instrumentByQuoteCode.insert(code, at);
        state.m_instruments.append(inst);
    }
    state.m_countries = countries->array();
    state.m_content = content->object();
    for (const QJsonValue& v : users->object().value(QStringLiteral("users")).toArray()) {
        QJsonObject user = v.toObject();
        const QString id = user.value(QStringLiteral("id")).toString();
        QStringList watch;
        for (const QJsonValue& w : user.value(QStringLiteral("watchlist")).toArray()) watch.append(w.toString());
        user.remove(QStringLiteral("watchlist"));
        // The password is replaced by its digest object before the user is stored; passwordMatches
        // expects that object, not text.
        user.insert(QStringLiteral("password"), SimLoginBook::digest(user.value(QStringLiteral("password")).toString()));
        state.m_watchlists.insert(id, watch);
        state.m_users.insert(id, user);
    }

    // Prices: the seed moves every instrument a little around its reference price, the same way on
    // every run with the same seed.
    QRandomGenerator random(seed);
    // Each instrument draws 26 random numbers in a fixed order: one for the mid price, one for the
    // change and 24 for the line. An added or moved draw, or a new instrument in the middle,
    // changes the prices of those after it for the same seed.
    for (const QJsonObject& inst : std::as_const(state.m_instruments)) {
        const int digits = inst.value(QStringLiteral("jingdu")).toInt(2);
        const double point = std::pow(10.0, -digits);
        const double reference = inst.value(QStringLiteral("price")).toDouble();
        // Moves the reference by at most 1% either way: 100 becomes a value from 99 to 101.
        const double mid = reference * (1.0 + (random.generateDouble() - 0.5) * 0.02);
        // The spread is counted in points of the last decimal. With 2 digits and a spread of 20,
        // half is 0.10, so a mid of 100 is bought at 100.10 and sold at 99.90.
        const double half = inst.value(QStringLiteral("spread")).toDouble() * point / 2.0;
        const double change = (random.generateDouble() - 0.5) * 0.03;
        QJsonArray thread;
        double walk = mid * (1.0 - change);
        for (int i = 0; i < 24; ++i) {
            // Each step covers an equal share of the gap that is left, plus noise of up to 0.1% of
            // mid. The last step divides by 1, so the line ends within that noise of mid.
            walk += (mid - walk) / (24 - i) + (random.generateDouble() - 0.5) * mid * 0.002;
            thread.append(fixed(walk, digits));
        }
        // With a mid of 100 and a change of 0.01, the high is 100.70, the low 99.30, and the close
        // prices lie around 99.00, where the line starts.
        QJsonObject quote{
            {QStringLiteral("buy_price"), fixed(mid + half, digits)},
            {QStringLiteral("sale_price"), fixed(mid - half, digits)},
            {QStringLiteral("max_price"), fixed(mid * (1.0 + std::abs(change) / 2 + 0.002), digits)},
            {QStringLiteral("min_price"), fixed(mid * (1.0 - std::abs(change) / 2 - 0.002), digits)},
            {QStringLiteral("buy_close_price"), fixed(mid * (1.0 - change) + half, digits)},
            {QStringLiteral("sell_close_price"), fixed(mid * (1.0 - change) - half, digits)},
            {QStringLiteral("thread_data"), thread},
        };
        state.m_quotes.insert(inst.value(QStringLiteral("id")).toString(), quote);
    }
    return state;
}

std::optional<QString> SimState::userIdForToken(const QString& token) const {
    if (token.isEmpty()) return std::nullopt;
    auto it = m_sessions.find(token);
    if (it == m_sessions.end()) return std::nullopt;
    return *it;
}

// Every failure gives the same empty result, so the caller cannot tell an unknown account from a
// wrong password.
std::optional<QString> SimState::login(const QString& email, const QString& mobile, const QString& password) {
    if (password.isEmpty() || (email.isEmpty() && mobile.isEmpty())) return std::nullopt;
    const auto userId = userIdForAccount(email, mobile);
    if (!userId || !passwordMatches(*userId, password)) return std::nullopt;
    return startSession(*userId);
}

std::optional<QString> SimState::userIdForAccount(const QString& email, const QString& mobile) const {
    for (auto it = m_users.begin(); it != m_users.end(); ++it) {
        const QJsonObject& user = *it;
        // Empty arguments must be skipped: an account created with only a mobile number stores an
        // empty email, which an empty argument would otherwise match. Email ignores case; mobile
        // must match exactly.
        if ((!email.isEmpty() && user.value(QStringLiteral("email")).toString().compare(email, Qt::CaseInsensitive) == 0)
            || (!mobile.isEmpty() && user.value(QStringLiteral("mobile")).toString() == mobile))
            return it.key();
    }
    return std::nullopt;
}

bool SimState::passwordMatches(const QString& userId, const QString& password) const {
    return SimLoginBook::matches(m_users.value(userId).value(QStringLiteral("password")).toObject(), password);
}

QString SimState::startSession(const QString& userId) {
    // Two random UUIDs without dashes make a token of 64 hex digits. Sessions are keyed by token,
    // so a user can hold several at once.
    const QString token = QUuid::createUuid().toString(QUuid::Id128) + QUuid::createUuid().toString(QUuid::Id128);
    m_sessions.insert(token, userId);
    return token;
}

QString SimState::createUser(const QString& email, const QString& mobile, const QString& password) {
    // The new user begins as a copy of user 10086, so any field not replaced or removed below
    // keeps that user's value. A personal field added to the seed data must be added to the
    // removal list too.
    QJsonObject user = m_users.value(QStringLiteral("10086"));
    QString id;
    // Gives ids from 20000 to 99999 and draws again while the id is taken. The global generator is
    // used, so ids do not follow the seed.
    do id = QString::number(20000 + QRandomGenerator::global()->bounded(80000));
    while (m_users.contains(id));
    // "ann@mail" gives "ann"; without an email, "44-7700" gives "7700", and a number without a
    // dash is used whole.
    const QString name = email.isEmpty() ? mobile.section(QLatin1Char('-'), -1) : email.section(QLatin1Char('@'), 0, 0);
    for (const char* key : {"id", "user_id"}) user.insert(QLatin1String(key), id);
    user.insert(QStringLiteral("email"), email);
    user.insert(QStringLiteral("mobile"), mobile);
    user.insert(QStringLiteral("username"), name);
    user.insert(QStringLiteral("nickname"), name);
    // A new user has sent nothing for the identity check yet, and has none of the seed's personal data.
    user.insert(QStringLiteral("isrealname"), QStringLiteral("3"));
    for (const char* key : {"family_name", "last_name", "gender", "current_address", "residence", "residence_code", "id_type", "kyc_case"})
        user.remove(QLatin1String(key));
    user.insert(QStringLiteral("msg_nums"), QStringLiteral("0"));
    user.insert(QStringLiteral("two_step_verify"), QString());
    user.insert(QStringLiteral("createtime"), QString::number(m_loginBook->now()));
    user.insert(QStringLiteral("password"), SimLoginBook::digest(password));
    // Sets the copied account figures to "0", except mamount and net_mamount, which keep the
    // template's values. The user_id goes in after the loop, which would otherwise zero it as
    // well.
    QJsonObject bill = user.value(QStringLiteral("billInfo")).toObject();
    for (auto it = bill.begin(); it != bill.end(); ++it)
        if (it.key() != QLatin1String("mamount") && it.key() != QLatin1String("net_mamount")) it.value() = QStringLiteral("0");
    bill.insert(QStringLiteral("user_id"), id);
    user.insert(QStringLiteral("billInfo"), bill);
    m_users.insert(id, user);
    m_watchlists.insert(id, {});
    return id;
}

// Existing sessions stay open; ending them is a separate call to endSessions. An unknown id is
// ignored.
void SimState::setPassword(const QString& userId, const QString& password) {
    auto it = m_users.find(userId);
    if (it == m_users.end()) return;
    it->insert(QStringLiteral("password"), SimLoginBook::digest(password));
    // A new password starts the withdrawal hold, as a wallet change does.
    it->insert(QStringLiteral("password_updatetime"), QString::number(m_loginBook->now()));
}

void SimState::setTwoStep(const QString& userId, const QString& channel) {
    auto it = m_users.find(userId);
    if (it != m_users.end()) it->insert(QStringLiteral("two_step_verify"), channel);
}

void SimState::endSessions(const QString& userId) {
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (*it == userId) {
            // The device entry goes first, because the key can no longer be read once the session
            // is erased. erase returns the next entry, so only the other branch advances.
            m_devices.remove(it.key());
            it = m_sessions.erase(it);
        } else {
            ++it;
        }
    }
}

void SimState::logout(const QString& token) {
    m_sessions.remove(token);
    m_devices.remove(token);
}

// The token must already belong to a session, so this comes after login or startSession. The
// device is stored before the listener runs.
void SimState::signedInOn(const QString& token, const QString& deviceUid) {
    const auto userId = userIdForToken(token);
    if (!userId) return;
    m_devices.insert(token, deviceUid);
    if (signInListener) signInListener(*userId, deviceUid);
}

QJsonObject SimState::userRecord(const QString& userId) const {
    QJsonObject user = m_users.value(userId);
    // Removes the digest from the copy only, so it does not leave with the record.
    user.remove(QStringLiteral("password"));
    return user;
}

void SimState::setHttpOrigin(const QString& origin) {
    // Stored first because addUpload below puts it in front of every address it returns.
    m_httpOrigin = origin;
    static const QString seededHost = QStringLiteral("https://static.brisvale.example/avatars/");
    for (auto it = m_users.begin(); it != m_users.end(); ++it) {
        // Only avatars still at the seeded host are replaced, so a repeated call does not draw
        // them again. addUpload leaves m_users alone, which keeps this loop's iterator valid.
        if (!it->value(QStringLiteral("avatar")).toString().startsWith(seededHost)) continue;
        it->insert(QStringLiteral("avatar"), addUpload(it.key(), "image/png", simAvatarPng(it.key()), QStringLiteral(".png")));
    }
}

QString SimState::addUpload(const QString& userId, const QByteArray& contentType, const QByteArray& data, const QString& extension) {
    const QString path = QStringLiteral("/uploads/%1/%2%3")
                             .arg(userId, QUuid::createUuid().toString(QUuid::WithoutBraces), extension);
    m_uploads.insert(path, Upload{userId, contentType, data});
    // Paths are kept oldest first for each user. Past kUploadsPerUser the oldest leaves both this
    // list and m_uploads, so its address stops working while other users' uploads are untouched.
    QStringList& order = m_uploadOrder[userId];
    order.append(path);
    while (order.size() > kUploadsPerUser) m_uploads.remove(order.takeFirst());
    return m_httpOrigin + path;
}

bool SimState::isUploadOf(const QString& address, const QString& userId) const {
    // The added slash makes the origin match whole: without it an origin ending in port 80 would
    // also match an address on port 8080.
    if (m_httpOrigin.isEmpty() || !address.startsWith(m_httpOrigin + QLatin1Char('/'))) return false;
    // Cutting off just the origin keeps the leading slash, which the keys in m_uploads have.
    const auto it = m_uploads.constFind(address.mid(m_httpOrigin.size()));
    return it != m_uploads.constEnd() && it->userId == userId;
}

QStringList SimState::watchlist(const QString& userId) const { return m_watchlists.value(userId); }

bool SimState::hasInstrument(const QString& id) const { return m_instrumentById.contains(id); }

QJsonObject SimState::productRecord(const QJsonObject& inst, const QStringList& watchlist, const QString& userId) const {
    const QString id = inst.value(QStringLiteral("id")).toString();
    ++m_productRecordsBuilt;
    const QString open = isInSessionNow(inst) ? QStringLiteral("1") : QStringLiteral("0");
    QJsonObject record{
        {QStringLiteral("id"), id},
        {QStringLiteral("typeid"), inst.value(QStringLiteral("typeid"))},
        {QStringLiteral("name"), inst.value(QStringLiteral("name"))},
        {QStringLiteral("prono"), inst.value(QStringLiteral("prono"))},
        {QStringLiteral("hq_prono"), inst.value(QStringLiteral("hq_prono"))},
        {QStringLiteral("feature"), inst.value(QStringLiteral("feature"))},
        {QStringLiteral("thumb"), inst.value(QStringLiteral("thumb"))},
        {QStringLiteral("max_multi"), inst.value(QStringLiteral("max_multi"))},
        {QStringLiteral("trade_status"), open},
        {QStringLiteral("status"), open},
        {QStringLiteral("selected"), watchlist.contains(id) ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("jingdu"), QString::number(inst.value(QStringLiteral("jingdu")).toInt(2))},
        {QStringLiteral("nexttime"), QString()},
        {QStringLiteral("closetime"), QString()},
        {QStringLiteral("inventory"), QStringLiteral("0")},
        {QStringLiteral("price_reminder"),
         !userId.isEmpty() && m_alertBook->hasAlert(userId, id) ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("fixation"), QStringLiteral("0")},
    };
    // The quote's fields go in last and would replace a field of the same name above. An id
    // without a quote adds nothing.
    const QJsonObject quote = m_quotes.value(id);
    for (auto it = quote.begin(); it != quote.end(); ++it) record.insert(it.key(), it.value());
    return record;
}

// Answers whether the instrument's hours include the market clock's current minute, both ends
// counted. Hours the data does not list count as closed.
bool SimState::isInSessionNow(const QJsonObject& instrument) const {
    const QString hours = instrument.value(QStringLiteral("hours")).toString();
    const auto sessions = m_tradingSessions.constFind(hours);
    if (sessions == m_tradingSessions.cend()) return false;
    const QDateTime now = SimMarketClock::now();
    const qint64 minute = now.toSecsSinceEpoch() / 60;
    // The answer depends only on weekday and minute, so it is kept per hours key until the minute
    // changes, and a long product list works out each set of hours once. Testing for a different
    // minute, not a later one, also covers a clock set back.
    if (minute != m_sessionMinute.minute) m_sessionMinute = {minute, {}};
    if (const auto known = m_sessionMinute.openByHours.constFind(hours); known != m_sessionMinute.openByHours.cend()) return *known;
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0, as the data's week field
    // must have it.
    const int weekday = now.date().dayOfWeek() % 7;
    const QString time = now.time().toString(QStringLiteral("HH:mm"));
    bool open = false;
    // A slot closing at 17:00 stays open until 17:00:59. One from 22:00 to 05:00 would match no
    // time, so hours across midnight need two slots, the second on the next weekday.
    for (const TradingSession& session : *sessions) open = open || (session.weekday == weekday && time >= session.open && time <= session.close);
    m_sessionMinute.openByHours.insert(hours, open);
    return open;
}

std::optional<QJsonObject> SimState::instrument(const QString& id) const {
    const auto it = m_instrumentById.constFind(id);
    if (it == m_instrumentById.cend()) return std::nullopt;
    return m_instruments.at(*it);
}

// Points into m_instruments instead of copying, so the pointer holds only while that list is
// unchanged. An unknown code gives null.
const QJsonObject* SimState::instrumentByQuoteCode(const QString& code) const {
    const auto it = m_instrumentByQuoteCode.constFind(code);
    return it == m_instrumentByQuoteCode.cend() ? nullptr : &m_instruments.at(*it);
}

// Keeps the order of ids, repeats included, and skips unknown ones, so the result can be shorter
// than the request.
QJsonArray SimState::productRecords(const QStringList& ids, const QStringList& watchlist, const QString& userId) const {
    QJsonArray list;
    for (const QString& id : ids)
        if (const auto inst = instrument(id)) list.append(productRecord(*inst, watchlist, userId));
    return list;
}

QJsonObject SimState::socketConfig() const {
    return {{QStringLiteral("protocol"), QStringLiteral("ws")},
            {QStringLiteral("ip"), m_streamHost},
            {QStringLiteral("port"), QString::number(m_streamPort)}};
}
