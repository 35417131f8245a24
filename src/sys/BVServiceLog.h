#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// The outside services have no SDK on this machine: each call is written as one console line and
// kept here, so that tests can check what the app asked of them. Main thread.
namespace BVServiceLog {

struct Call {
    QString service;  // "push", "attribution", "analytics", "crash", "messaging", "facebook", "google"
    QString name;
    QVariantList arguments;
    friend bool operator==(const Call&, const Call&) = default;
};

void record(const QString& service, const QString& name, const QVariantList& arguments = {});
QList<Call> calls();
QList<Call> calls(const QString& service);
void clear();

} // namespace BVServiceLog
