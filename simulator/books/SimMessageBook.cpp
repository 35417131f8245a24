/*
 * Answers requests about messages and announcements from memory. Message calls go through
 * `messagesOf`, which seeds a user's list the first time that user is asked for, so even a plain
 * read such as `unread` can change the book. Announcements are not stored as a list: their ids are
 * numbers from 1 up, and title, time and text are worked out from the number on each call, with
 * the records given to the constructor taking precedence. Only the ids each device has read are
 * remembered. One counter, `m_next`, numbers the messages of all users, so a `rec_id` is not
 * repeated between them.
 */
#include "simulator/books/SimMessageBook.h"

#include "simulator/SimTexts.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kSeedMessages = 20;
constexpr int kSeedUnread = 5;
// Announcement ids run from 1, the newest, to this number; the id checks below refuse whatever
// lies outside.
constexpr int kAnnouncements = 45;

// The text depends only on the number, so a seeded message reads the same on each request. Number
// 3 gives the entity form, 4 the notice with a picture, 5 the notice without one; 6 is even but
// gives entities, because the test for three comes first.
QString messageContent(int n, const QString& origin) {
    // Every third message is written with entities, as the broker's editor sometimes sends it.
    const QString picture = QStringLiteral("<img src=\"%1/pmsync/images/strategy/1/message.gif\">").arg(origin);
    if (n % 3 == 0) return QStringLiteral("&lt;p&gt;Your &lt;b&gt;monthly statement&lt;/b&gt; is ready.&lt;/p&gt;");
    return QStringLiteral("<p>Notice %1: trading hours change on the next holiday. <a href=\"https://www.brisvale.example/hours\">Details</a></p>%2")
        .arg(n)
        .arg(n % 2 == 0 ? picture : QString());
}

} // namespace

// Records are kept by their id text, so when two share an id the later one replaces the earlier.
SimMessageBook::SimMessageBook(qint64 seedTime, const QJsonArray& namedAnnouncements) : m_seedTime(seedTime) {
    for (const QJsonValue& value : namedAnnouncements) {
        const QJsonObject named = value.toObject();
        m_namedAnnouncements.insert(named.value(QStringLiteral("id")).toString(), named);
    }
}

// A record without a title, or no record at all, falls back to the numbered title; either one then
// goes through `simText` for the language.
QString SimMessageBook::announcementTitle(int n, const QString& language) const {
    const QString title = m_namedAnnouncements.value(QString::number(n)).value(QStringLiteral("title")).toString();
    return simText(title.isEmpty() ? QStringLiteral("Announcement %1").arg(n) : title, language);
}

// The reference points into `m_messages`, so use it before another user's list is inserted. A list
// that has been emptied still counts as present and is not seeded again.
QList<SimMessageBook::Message>& SimMessageBook::messagesOf(const QString& userId) {
    auto it = m_messages.find(userId);
    if (it != m_messages.end()) return *it;
    QList<Message> seeded;
    for (int i = 0; i < kSeedMessages; ++i) {
        const int n = m_next++;
        // Content stays empty here and is filled in by `record`. Times step back seven hours: i =
        // 0 has the seed time and is unread, i = 5 is 35 hours older and the first one already
        // seen.
        seeded.append(Message{QString::number(n), QString::number(1000 + i), QStringLiteral("Account notice %1").arg(i + 1), QString(),
                              QString::number(1 + i % 6), m_seedTime - qint64(i) * 3600 * 7, i >= kSeedUnread});
    }
    return *m_messages.insert(userId, seeded);
}

QJsonObject SimMessageBook::record(const QString& userId, const Message& message, const QString& origin) {
    // Empty content stands for the generated text, so a message passed to `add` with empty content
    // shows that text too.
    const QString content = message.content.isEmpty() ? messageContent(message.recId.toInt(), origin) : message.content;
    return {{QStringLiteral("is_see"), message.seen ? 1 : 0},
            {QStringLiteral("message_id"), message.messageId},
            {QStringLiteral("user_id"), userId},
            {QStringLiteral("createtime"), message.time},
            {QStringLiteral("deleted"), QStringLiteral("0")},
            {QStringLiteral("rec_id"), message.recId},
            {QStringLiteral("messagenotice"),
             QJsonObject{{QStringLiteral("message_title"), message.title},
                         {QStringLiteral("message_type_text"), QStringLiteral("System")},
                         {QStringLiteral("message_content"), content},
                         {QStringLiteral("message_type"), QStringLiteral("1")},
                         {QStringLiteral("logo_type"), message.logoType}}}};
}

// Needs `page` and `size` of at least 1, as the first index is (page - 1) * size and `size` is
// also a divisor. A page past the end has empty `data` but keeps the true totals.
QJsonObject SimMessageBook::page(const QString& userId, int page, int size, const QString& origin) {
    const QList<Message>& messages = messagesOf(userId);
    QJsonArray data;
    for (qsizetype i = qsizetype(page - 1) * size; i < messages.size() && i < qsizetype(page) * size; ++i) data.append(record(userId, messages[i], origin));
    // Rounds up: 21 messages at 10 a page give (21 + 9) / 10 = 3. An empty list still reports one
    // page.
    const qsizetype last = std::max<qsizetype>(1, (messages.size() + size - 1) / size);
    return {{QStringLiteral("total"), QString::number(messages.size())},
            {QStringLiteral("per_page"), QString::number(size)},
            {QStringLiteral("current_page"), QString::number(page)},
            {QStringLiteral("last_page"), QString::number(last)},
            {QStringLiteral("data"), data}};
}

int SimMessageBook::unread(const QString& userId) {
    int count = 0;
    for (const Message& message : messagesOf(userId)) count += message.seen ? 0 : 1;
    return count;
}

void SimMessageBook::readAll(const QString& userId) {
    for (Message& message : messagesOf(userId)) message.seen = true;
}

bool SimMessageBook::remove(const QString& userId, const QString& recId) {
    QList<Message>& messages = messagesOf(userId);
    // Clearing succeeds even when the list was already empty.
    if (recId.isEmpty()) {
        messages.clear();
        return true;
    }
    return messages.removeIf([&](const Message& message) { return message.recId == recId; }) > 0;
}

std::optional<QJsonObject> SimMessageBook::detail(const QString& userId, const QString& recId, const QString& origin) {
    for (Message& message : messagesOf(userId)) {
        if (message.recId != recId) continue;
        // Built before the flag is set, so the first reading still answers `is_see` 0 and the next
        // one 1.
        const QJsonObject answer = record(userId, message, origin);
        message.seen = true;
        return answer;
    }
    return std::nullopt;
}

QString SimMessageBook::add(const QString& userId, const QString& title, const QString& content, qint64 time) {
    // Fetched before a number is taken, so a new user's seeded messages get the lower numbers.
    QList<Message>& messages = messagesOf(userId);
    const QString recId = QString::number(m_next++);
    // `m_next` has already moved on here: with 21 as the next number, the `rec_id` is 21 and the
    // message id 5022.
    messages.prepend(Message{recId, QString::number(5000 + m_next), title, content, QStringLiteral("1"), time, false});
    return recId;
}

QJsonArray SimMessageBook::announcements(const QString& device, const QString& language) const {
    QJsonArray list;
    // `value` gives an empty set for an unknown device without adding an entry for it.
    const QSet<QString> read = m_readAnnouncements.value(device);
    for (int i = 1; i <= kAnnouncements; ++i) {
        const QString id = QString::number(i);
        list.append(QJsonObject{{QStringLiteral("id"), id},
                                {QStringLiteral("title"), announcementTitle(i, language)},
                                {QStringLiteral("createtime"), QString::number(m_seedTime - qint64(i) * 86400)},
                                {QStringLiteral("is_read"), read.contains(id) ? QStringLiteral("1") : QStringLiteral("0")}});
    }
    return list;
}

QJsonArray SimMessageBook::latestAnnouncements(int count, const QString& language) const {
    QJsonArray list;
    // A count of zero or less gives an empty list, and one above the number of announcements gives
    // them all.
    for (int i = 1; i <= std::min(count, kAnnouncements); ++i)
        list.append(QJsonObject{{QStringLiteral("id"), QString::number(i)},
                                {QStringLiteral("title"), announcementTitle(i, language)},
                                {QStringLiteral("createtime"), QString::number(m_seedTime - qint64(i) * 86400)}});
    return list;
}

bool SimMessageBook::readAnnouncements(const QString& device, const QString& ids) {
    QSet<QString>& read = m_readAnnouncements[device];
    if (ids.trimmed().isEmpty()) {
        for (int i = 1; i <= kAnnouncements; ++i) read.insert(QString::number(i));
        return true;
    }
    // Ids are collected first and marked afterwards, so one bad id leaves everything as it was:
    // "1,99" does not mark 1.
    QStringList chosen;
    for (const QString& part : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int n = part.trimmed().toInt();
        // Comparing the number's text with the input refuses forms such as "07" or "+7", which
        // `toInt` would accept; text that is no number becomes 0 and fails the range test.
        if (n < 1 || n > kAnnouncements || QString::number(n) != part.trimmed()) return false;
        chosen.append(QString::number(n));
    }
    for (const QString& id : chosen) read.insert(id);
    return true;
}

std::optional<QJsonObject> SimMessageBook::announcement(const QString& id, const QString& language) const {
    const int n = id.toInt();
    // Blanks are not trimmed here, so " 7" is unknown although `readAnnouncements` would take it.
    if (n < 1 || n > kAnnouncements || QString::number(n) != id) return std::nullopt;
    const QString named = m_namedAnnouncements.value(id).value(QStringLiteral("content")).toString();
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("title"), announcementTitle(n, language)},
                       {QStringLiteral("createtime"), QString::number(m_seedTime - qint64(n) * 86400)},
                       {QStringLiteral("content"),
                        !named.isEmpty() ? named
                                         : QStringLiteral("<p>Dear clients, the trading hours of some instruments change this week.</p>"
                                                          "<p>Written as entities: &lt;b&gt;stays text&lt;/b&gt;.</p>"
                                                          "<p><a href=\"https://www.brisvale.example/notice/%1\">Read more</a></p>")
                                               .arg(n)}};
}
