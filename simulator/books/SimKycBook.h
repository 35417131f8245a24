#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The identity-check cases the simulated broker keeps: the data of each user's last accepted
// submission and its review state ("0" under review, "1" approved, "2" rejected). A case is
// decided 60 seconds (on the simulator's clock) after it was accepted, or at once by the /sim
// control: it is rejected, with a reason, when a name starts with "Reject", else approved. Each
// decision queues a "realauth" event for the user's stream.
class SimKycBook {
public:
    static constexpr qint64 kReviewSeconds = 60;
    struct Case {
        QJsonObject fields; // the answer's fields of get_auth_status, without the state
        QString status;
        QString memo;
        qint64 acceptedAt = 0;
    };
    struct Event {
        QString userId;
        QJsonObject data;
    };

    std::optional<Case> find(const QString& userId) const;
    void accept(const QString& userId, const QJsonObject& fields, qint64 now);
    // Decides the case now (as the rule says, or with `status` "1"/"2"); false without a case
    // under review.
    bool decide(const QString& userId, const std::optional<QString>& status = std::nullopt, const QString& memo = {});
    // Decides every case under review accepted at least kReviewSeconds before `now`; the users decided.
    QStringList decideDue(qint64 now);
    QList<Event> takeEvents();

private:
    QHash<QString, Case> m_cases;
    QList<Event> m_events;
};
