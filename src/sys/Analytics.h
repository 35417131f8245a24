#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace sys {

// The analytics service: here every event is written as one console line and kept in memory, so
// that tests can check what would have been reported. Thread-safe.
class Analytics {
public:
    struct Event {
        QString name;
        QVariantMap params;
        friend bool operator==(const Event&, const Event&) = default;
    };

    static void logEvent(const QString& name, const QVariantMap& params = {});
    // Events logged since the data folder was set or the last clear(), oldest first.
    static QList<Event> recorded();
    static void clear();
};

} // namespace sys
