#include "base/ErrorTracker.h"

#include <QDebug>

void ErrorTracker::noteTracking() {
    // One line per pipeline built, as a trace of which requests report to a tracker.
    qDebug().noquote() << QStringLiteral("错误:Brisvale.ErrorTracker");
}
