#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

// The users' price alerts, market watches and alert notification settings, and the pushes they
// queue. Prices reach it tick by tick (`priceMoved`); an alert fires when its side's price crosses
// its target in the direction the book took from its own price when the alert was made; a watch
// fires on a move of more than 1% within 5 minutes or on a new 48-hour high or low.
class SimAlertBook {
public:
    struct PriceAlert {
        QString id;
        QString userId;
        QString futureId;
        int priceType = 1;    // 1 buy, 2 sell
        QString priceText;    // as sent
        double price = 0;
        bool rising = true;   // the target lay at or above the side's price when it was made
        int frequency = 1;    // 1 once (then deleted), 2 at most once a day
        qint64 lastFiredDay = -1;
    };
    struct Watch {
        QString userId;
        QString futureId;
        QString id;
        int priceType = 1;
        bool rapid = false;      // tip type "1"
        bool extremes = false;   // tip type "2"
        QString frequency;       // "1" at most once a day, "2" no limit
        qint64 lastFiredDay = -1;
    };
    struct Push {
        QString id;
        QString userId;
        QString title;
        QString body;
        QString route;
        qint64 time = 0;
    };
    // What the book needs to know of an instrument.
    struct Instrument {
        QString id;
        QString name;
        int digits = 2;
    };

    // Price alerts. `sidePrice` is the book's price of the alert's side now (none when it has none:
    // the target then counts as rising).
    QString addAlert(const QString& userId, const Instrument& instrument, int priceType, const QString& priceText, double price,
                     int frequency, std::optional<double> sidePrice);
    QJsonArray alerts(const QString& userId, const QString& futureId) const;  // "" = all of the user's
    bool deleteAlert(const QString& userId, const QString& id);                // false: no such alert of the user
    bool hasAlert(const QString& userId, const QString& futureId) const;
    int alertCount() const;

    // Market watches, one per user and instrument.
    std::optional<Watch> watch(const QString& userId, const QString& futureId) const;
    void setWatch(Watch watch);
    bool deleteWatch(const QString& userId, const QString& futureId);
    QJsonArray watches(const QString& userId, const QHash<QString, Instrument>& instruments) const;
    static QJsonObject watchRecord(const Watch& watch, const QString& name);

    // Notification settings: the categories "1" to "8" (news, marketing, market watch, price alerts,
    // fills, take profit and stop loss, forced liquidation, margin calls) in the order asked (all
    // when none is), each with a push option "<group>-1" and an e-mail option "<group>-2"; e-mail
    // starts on, push off.
    QJsonArray notificationGroups(const QString& userId, const QStringList& ids, const QString& language) const;
    bool setOption(const QString& userId, const QString& optionId, const QString& value);

    // The language of the user's app (its requests' "language" header): pushes are written in it.
    void setUserLanguage(const QString& userId, const QString& language);

    // Push registrations: the device's registration id linked to the user who signed in on it, under
    // that sign-in's session token. Unlinking a session (the device unbinding its push token before
    // signing out) stops its registrations receiving that user's pushes.
    void linkRegistration(const QString& registrationId, const QString& userId, const QString& session = {});
    void unlinkSession(const QString& session);
    // Pushes for the user of `registrationId` that this registration has not received yet.
    QJsonArray takePending(const QString& registrationId);
    QJsonArray pushes() const;

    // One tick of an instrument's price at `utcSeconds`. Returns the number of pushes queued.
    int priceMoved(const Instrument& instrument, double buy, double sale, qint64 utcSeconds);
    // The instrument ids that have alerts or watches (their prices move even without subscribers).
    QSet<QString> watchedInstruments() const;
    // Whether the instrument has an alert or a watch: a tick of any other changes nothing here.
    bool watches(const QString& futureId) const;

private:
    struct History {
        std::deque<std::pair<qint64, double>> recent;  // the last 5 minutes
        struct Bucket {
            qint64 minute = 0;
            double high = 0, low = 0;
        };
        std::deque<Bucket> minutes;  // the last 48 hours
        bool seeded = false;
    };
    void queue(const QString& userId, const QString& title, const QString& body, const QString& route, qint64 time);
    QString optionValue(const QString& userId, const QString& optionId) const;
    // Whether the watch's side moved by more than 1% within 5 minutes, or broke its 48-hour range.
    static std::pair<bool, bool> watchSignals(History& history, double price, qint64 utcSeconds);

    QHash<QString, std::vector<PriceAlert>> m_alerts;  // by instrument id
    QHash<QString, Watch> m_watches;                     // by user id + "/" + instrument id
    QHash<QString, QString> m_options;                   // by user id + "/" + option id
    QHash<QString, QString> m_languages;                 // by user id
    QHash<QString, QString> m_registrations;             // registration id -> user id
    QHash<QString, QString> m_registrationSessions;      // registration id -> session token it was linked under
    QHash<QString, int> m_delivered;                     // registration id -> pushes handed over
    QHash<QString, History> m_history;                   // by instrument id + "/" + side
    QList<Push> m_pushes;
    int m_nextAlertId = 1;
    int m_nextWatchId = 1;
};
