#include "support/CalendarFileReading.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace bvtest {

SecondReading readCalendarWithVobject(const QString& path) {
    static const char* const script = R"(
import calendar as gregorian, datetime, json, sys
import vobject
def seconds(value):
    # A whole day (a date without a time) from its midnight in UTC.
    if isinstance(value, datetime.datetime): return int(value.timestamp())
    return gregorian.timegm(value.timetuple())
text = open(sys.argv[1], encoding="utf-8").read()
calendars = []
for calendar in vobject.readComponents(text, validate=True):
    if calendar.name != "VCALENDAR":
        sys.exit("a top-level %s" % calendar.name)
    if not list(calendar.components()):
        sys.exit("a VCALENDAR without a component")
    entries = []
    for event in calendar.contents.get("vevent", []):
        start = seconds(event.dtstart.value)
        end = seconds(event.dtend.value) if "dtend" in event.contents else None
        if end is not None and end <= start:
            sys.exit("DTEND not after DTSTART in %s" % event.uid.value)
        entries.append({"uid": event.uid.value, "summary": event.summary.value if "summary" in event.contents else "",
                        "start": int(start), "end": -1 if end is None else int(end),
                        "allDay": not isinstance(event.dtstart.value, datetime.datetime),
                        "alarms": len(event.contents.get("valarm", [])),
                        "properties": sorted(name.upper() for name in event.contents if name != "valarm")})
    calendars.append({"title": calendar.contents["x-wr-calname"][0].value, "entries": entries})
print(json.dumps(calendars))
)";
    SecondReading reading;
    reading.fileExists = QFile::exists(path);
    if (!reading.fileExists) return reading;
    // The system's interpreter, where the distribution's packages are.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                            : QStandardPaths::findExecutable(QStringLiteral("python3"));
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), path});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // The reader's last line: the error, after any traceback.
        reading.refusal = QString::fromUtf8(process.readAllStandardError()).trimmed().section(QLatin1Char('\n'), -1);
        if (reading.refusal.isEmpty()) reading.refusal = QStringLiteral("python3 did not run: ") + process.errorString();
        return reading;
    }
    for (const QJsonValue calendar : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        QList<SecondReading::Entry> entries;
        for (const QJsonValue entry : calendar[QStringLiteral("entries")].toArray()) {
            QStringList properties;
            for (const QJsonValue name : entry[QStringLiteral("properties")].toArray()) properties << name.toString();
            entries.append({entry[QStringLiteral("uid")].toString(), entry[QStringLiteral("summary")].toString(), entry[QStringLiteral("start")].toInteger(),
                            entry[QStringLiteral("end")].toInteger(), entry[QStringLiteral("allDay")].toBool(), entry[QStringLiteral("alarms")].toInt(),
                            properties});
        }
        reading.calendars.append({calendar[QStringLiteral("title")].toString(), entries});
    }
    return reading;
}

} // namespace bvtest
