#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <optional>

// What the simulator does instead of (or before) answering a request, for tests of the client's
// failure handling: answer a status, hold the answer back, or drop the connection.
struct SimFault {
    int remaining = 1;  // how many of the next requests to the path it applies to
    int status = 0;     // 0: answer normally (after the delay)
    int delayMs = 0;
    bool drop = false;  // close the connection without an answer
    QByteArray body;    // with a status: answer this text instead of an envelope
    bool execute = false;  // the request takes effect at once; only its answer is held, dropped or replaced
};

// Fault rules by path, an endpoint's ("app.index/get_statement") or a drawn picture's
// ("/pmsync/static/banners/gold.png"), "*" matching every one, and a count of the requests each
// path received, so that tests can tell how often the client really sent something.
class SimFaults {
public:
    void add(const QString& path, const SimFault& fault);
    // Notes one request to the path and returns the fault to apply to it, if any.
    std::optional<SimFault> take(const QString& path);
    int requestCount(const QString& path) const;
    // Counts a request that no fault applies to (a page).
    void count(const QString& path) { ++m_counts[path]; }
    QJsonObject requestCounts() const;
    void reset();

private:
    QHash<QString, SimFault> m_rules;
    QHash<QString, int> m_counts;
};
