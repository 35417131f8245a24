#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// The users' system messages and the broker's announcements. Each user's messages are seeded on
// first use (twenty, newest first, the first five unread); `add` puts a new one in front. Each
// message is the user's own copy under its `rec_id`. Announcements are one list for everyone
// (forty-five, newest first), read per device; those named at construction (records of id, title
// and content HTML) carry their own title and text, the others a numbered one.
class SimMessageBook {
public:
    struct Message {
        QString recId;
        QString messageId;
        QString title;
        QString content;  // HTML, some of it written with entities
        QString logoType;
        qint64 time = 0;
        bool seen = false;
    };

    explicit SimMessageBook(qint64 seedTime, const QJsonArray& namedAnnouncements = {});

    // Page `page` (from 1) of `size` messages as the list's page record.
    QJsonObject page(const QString& userId, int page, int size, const QString& origin);
    int unread(const QString& userId);
    void readAll(const QString& userId);
    // "" deletes every message; false for an unknown rec_id.
    bool remove(const QString& userId, const QString& recId);
    // The message as it was, then marked read; nothing for an unknown rec_id.
    std::optional<QJsonObject> detail(const QString& userId, const QString& recId, const QString& origin);
    // A new unread message in front; its rec_id.
    QString add(const QString& userId, const QString& title, const QString& content, qint64 time);

    QJsonArray announcements(const QString& device, const QString& language) const;
    // The newest `count` announcements (id, title, time), as the home page's strip lists them.
    QJsonArray latestAnnouncements(int count, const QString& language) const;
    // "" marks every announcement read; false when an id is unknown.
    bool readAnnouncements(const QString& device, const QString& ids);
    std::optional<QJsonObject> announcement(const QString& id, const QString& language) const;

    static QJsonObject record(const QString& userId, const Message& message, const QString& origin);

private:
    QList<Message>& messagesOf(const QString& userId);

    QString announcementTitle(int n, const QString& language) const;

    qint64 m_seedTime;
    QHash<QString, QJsonObject> m_namedAnnouncements;
    int m_next = 1;
    QHash<QString, QList<Message>> m_messages;
    QHash<QString, QSet<QString>> m_readAnnouncements;
};
