#include "base/model/ErrorTracker.h"

#include <QDebug>

rx::SourceRef ErrorTracker::trackedSource(const rx::SourceRef& source) const {
    // One line per pipeline built, as a trace of which requests report to a tracker.
    qDebug().noquote() << "ErrorTracker: a pipeline reports its errors here";
    return rx::doOnSource(source, {}, nullptr, [subject = m_subject](const rx::Error& e) { subject.onNext(e); }, {}, {}, {});
}
