#include "sys/CalendarStore.h"

#include "sys/AtomicFile.h"
#include "sys/DataFolder.h"
#include "sys/Dispatch.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QTimeZone>
#include <QUuid>

#include <libical/ical.h>
#include <sys/stat.h>
#include <array>
#include <optional>

namespace sys {

namespace {

const char* const kCalendarAccessNames[] = {"notDetermined", "denied", "granted"};
const char* const kSourceTypeNames[] = {"local", "exchange", "calDAV", "mobileMe", "subscribed", "birthdays"};
const char* const kCalendarTypeNames[] = {"local", "calDAV", "exchange", "subscription", "birthday"};

QMutex calendarAccessLock;
CalendarStore::Access calendarAccessAnswer = CalendarStore::Access::granted;

QString calendarAccessFile() { return DataFolder::filePath(QStringLiteral("CalendarAuthorization")); }

CalendarStore::Access readCalendarAccess() {
    QFile file(calendarAccessFile());
    if (!file.open(QIODevice::ReadOnly)) return CalendarStore::Access::notDetermined;
    const QByteArray text = file.readAll().trimmed();
    for (int i = 0; i < 3; ++i)
        if (text == kCalendarAccessNames[i]) return CalendarStore::Access(i);
    return CalendarStore::Access::notDetermined;
}

void writeCalendarAccess(CalendarStore::Access access) {
    AtomicFile::write(calendarAccessFile(), QByteArray(kCalendarAccessNames[int(access)]));
}

template <typename Enum, std::size_t N>
Enum enumFromCalendarName(const char* const (&names)[N], const QString& text, Enum fallback) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == QLatin1String(names[i])) return Enum(i);
    return fallback;
}

QString calendarXProperty(icalcomponent* component, const char* name) {
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        if (qstrcmp(icalproperty_get_x_name(p), name) == 0) return QString::fromUtf8(icalproperty_get_x(p));
    }
    return {};
}

void addCalendarXProperty(icalcomponent* component, const char* name, const QString& value) {
    icalproperty* p = icalproperty_new_x(value.toUtf8().constData());
    icalproperty_set_x_name(p, name);
    icalcomponent_add_property(component, p);
}

QDateTime calendarTimeToUtc(icaltimetype time) {
    if (icaltime_is_null_time(time)) return {};
    icaltimezone* utc = icaltimezone_get_utc_timezone();
    const icaltimezone* zone = time.zone ? time.zone : utc;
    return QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(time, zone)), QTimeZone::utc());
}

icaltimetype calendarTimeFromUtc(const QDateTime& time) {
    return icaltime_from_timet_with_zone(time_t(time.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
}

QString newCalendarIdentifier() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

QByteArray componentText(icalcomponent* component) {
    char* text = icalcomponent_as_ical_string_r(component);
    QByteArray out(text);
    icalmemory_free_buffer(text);
    return out;
}

QByteArray propertyText(icalproperty* property) {
    char* text = icalproperty_as_ical_string_r(property);
    QByteArray out(text);
    icalmemory_free_buffer(text);
    return out;
}

// The calendar's own properties, which the store writes itself from what it holds.
bool isCalendarHeader(icalproperty* property) {
    const icalproperty_kind kind = icalproperty_isa(property);
    if (kind == ICAL_VERSION_PROPERTY || kind == ICAL_PRODID_PROPERTY) return true;
    if (kind != ICAL_X_PROPERTY) return false;
    const QByteArray name = icalproperty_get_x_name(property);
    return name.startsWith("X-BV-") || name == "X-WR-CALNAME";
}

// The properties of an entry that the store holds and writes itself.
bool isEntryField(icalproperty* property) {
    switch (icalproperty_isa(property)) {
    case ICAL_UID_PROPERTY:
    case ICAL_SUMMARY_PROPERTY:
    case ICAL_DTSTART_PROPERTY:
    case ICAL_DTEND_PROPERTY:
    case ICAL_DURATION_PROPERTY:
    case ICAL_DTSTAMP_PROPERTY: return true;
    default: return false;
    }
}

// Whether an entry holds more than the store writes back from its fields: other properties or
// parameters, an alarm, a time that is not in UTC (a whole day, a time zone), a length as a duration.
bool entryHoldsMore(icalcomponent* entry) {
    if (icalcomponent_get_first_component(entry, ICAL_ANY_COMPONENT)) return true;
    for (icalproperty* p = icalcomponent_get_first_property(entry, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(entry, ICAL_ANY_PROPERTY)) {
        const icalproperty_kind kind = icalproperty_isa(p);
        if (kind == ICAL_DURATION_PROPERTY || !isEntryField(p) || icalproperty_get_first_parameter(p, ICAL_ANY_PARAMETER)) return true;
        if (kind == ICAL_DTSTART_PROPERTY || kind == ICAL_DTEND_PROPERTY || kind == ICAL_DTSTAMP_PROPERTY) {
            const icaltimetype time = icalvalue_get_datetime(icalproperty_get_value(p));
            if (time.is_date || !icaltime_is_utc(time)) return true;
        }
    }
    return false;
}

// One component of the file as it was written: its text from its BEGIN line to its END line, the
// content lines of its own properties (each with its folded continuation lines) and its
// sub-components. Every line ends in CRLF, as RFC 5545 writes them.
struct RawComponent {
    QByteArray name; // upper case
    QByteArray text;
    QList<QByteArray> properties;
    QList<RawComponent> children;
};

// The name of a content line (unfolded), upper case: what comes before its parameters or value.
QByteArray contentLineName(const QByteArray& line) {
    qsizetype end = 0;
    while (end < line.size() && line[end] != ';' && line[end] != ':' && line[end] != '\r' && line[end] != '\n') ++end;
    return line.left(end).trimmed().toUpper();
}

// The file's components as written, or nothing when its lines do not nest (then libical's own
// reading serves alone).
std::optional<QList<RawComponent>> splitRawComponents(QByteArray text) {
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    QList<QByteArray> lines; // content lines, each with its continuation lines
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty()) continue;
        if ((line[0] == ' ' || line[0] == '\t') && !lines.isEmpty()) lines.last() += line + "\r\n";
        else lines.append(line + "\r\n");
    }
    QList<RawComponent> top;
    QList<RawComponent> open;
    for (const QByteArray& line : lines) {
        const QByteArray name = contentLineName(line);
        const QByteArray value = line.mid(line.indexOf(':') + 1).replace("\r\n ", "").replace("\r\n\t", "").trimmed().toUpper();
        if (name == "BEGIN") {
            open.append(RawComponent{value, {}, {}, {}});
        } else if (open.isEmpty()) {
            return std::nullopt; // a line outside every component
        } else if (name != "END") {
            open.last().properties.append(line);
        }
        for (RawComponent& component : open) component.text += line;
        if (name != "END") continue;
        if (open.last().name != value) return std::nullopt;
        RawComponent done = open.takeLast();
        (open.isEmpty() ? top : open.last().children).append(std::move(done));
    }
    if (!open.isEmpty()) return std::nullopt;
    return top;
}

// The calendar's own properties, which the store writes itself, by their names.
bool isCalendarHeaderName(const QByteArray& name) {
    return name == "VERSION" || name == "PRODID" || name == "X-WR-CALNAME" || name.startsWith("X-BV-");
}

} // namespace

struct CalendarStore::Private {
    QString path;        // empty: the data folder's file, followed across changes of folder
    bool loaded = false;
    QList<Source> sources;
    QList<Calendar> calendars;
    QString defaultCalendar;
    QList<Event> events;
    // When each entry (by UID) was last saved: its DTSTAMP.
    QHash<QString, QDateTime> stamps;
    // What the file holds that the store does not model, in its text as written, so that a write
    // gives it back as another program left it, also what libical does not know: per calendar (by
    // identifier) its other properties and components (time zones, to-dos, entries without a UID or
    // a start, components of later standards or of one program); per entry (by UID) the entry as read
    // with its text (alarms, notes, places, rules, a date without a time), written unchanged while
    // the store holds it as read; and whole VCALENDARs of other programs, which name no source. Only
    // a file whose lines do not nest is kept as libical reads it.
    struct KeptCalendar {
        QList<QByteArray> properties;
        QList<QByteArray> components;
    };
    QHash<QString, KeptCalendar> keptCalendars;
    struct ReadEntry {
        Event event;
        QDateTime stamp;
        QByteArray text;
    };
    QHash<QString, ReadEntry> readEntries;
    QList<QByteArray> foreignCalendars;
    // False when the file is there but could not be read: nothing is then written over it.
    bool readable = true;
    int folderListener = -1;
    // The file as the store last read or wrote it (device, inode, size, modification time), nothing
    // when there was none: a file written by another program differs.
    using FileStamp = std::optional<std::array<qint64, 5>>;
    FileStamp seen;
    FileStamp fileStamp() const {
        struct stat info {};
        if (::stat(QFile::encodeName(file()).constData(), &info) != 0) return std::nullopt;
        return std::array<qint64, 5>{qint64(info.st_dev), qint64(info.st_ino), qint64(info.st_size), qint64(info.st_mtim.tv_sec),
                                     qint64(info.st_mtim.tv_nsec)};
    }

    // What the store holds, to put back when a change could not be written.
    struct Contents {
        QList<Source> sources;
        QList<Calendar> calendars;
        QString defaultCalendar;
        QList<Event> events;
        QHash<QString, QDateTime> stamps;
        QHash<QString, KeptCalendar> keptCalendars;
    };
    Contents contents() const { return {sources, calendars, defaultCalendar, events, stamps, keptCalendars}; }
    // Writes the changes made since `before`; when they cannot be written, the store holds
    // `before` again, as the file does.
    bool keep(Contents before, QString* error) {
        if (write(error)) return true;
        sources = std::move(before.sources);
        calendars = std::move(before.calendars);
        defaultCalendar = std::move(before.defaultCalendar);
        events = std::move(before.events);
        stamps = std::move(before.stamps);
        keptCalendars = std::move(before.keptCalendars);
        return false;
    }

    QString file() const { return path.isEmpty() ? DataFolder::filePath(QStringLiteral("Calendars.ics")) : path; }

    void makeNew() {
        sources = {Source{newCalendarIdentifier(), QStringLiteral("Default"), SourceType::local}};
        calendars = {Calendar{newCalendarIdentifier(), QStringLiteral("Calendar"), CalendarType::local, sources[0].identifier}};
        defaultCalendar = calendars[0].identifier;
        events.clear();
    }

    void ensureLoaded() {
        if (!loaded) read();
    }
    // Before a change: the file as it is now, so that a change another program made since the store
    // last read or wrote it is kept, not written over.
    void ensureCurrent() {
        if (!loaded || fileStamp() != seen) read();
    }

    void read() {
        loaded = true;
        seen = fileStamp();
        sources.clear();
        calendars.clear();
        events.clear();
        stamps.clear();
        keptCalendars.clear();
        readEntries.clear();
        foreignCalendars.clear();
        defaultCalendar.clear();
        readable = true;
        AtomicFile::removeLeftovers(file());
        QFile input(file());
        if (!input.exists()) return makeNew();
        if (!input.open(QIODevice::ReadOnly)) {
            qWarning("could not read %s: %s", qPrintable(file()), qPrintable(input.errorString()));
            readable = false;
            return makeNew();
        }
        const QByteArray text = input.readAll();
        input.close();
        // No bytes at all is what an interrupted write of an older version left, never the store's
        // own: it is damaged, like a file that does not parse. Blank is a device without accounts.
        if (!text.isEmpty() && text.trimmed().isEmpty()) return;
        icalcomponent* root = text.isEmpty() ? nullptr : icalparser_parse_string(text.constData());
        if (!root) {
            AtomicFile::setAside(file());
            return makeNew();
        }
        // With the calendar as written (`raw`), what the store does not model is kept as written:
        // libical's reading drops the components it does not know and turns the properties it does
        // not know into errors.
        const auto readCalendar = [this](icalcomponent* vcalendar, const RawComponent* raw) {
            const QString sourceId = calendarXProperty(vcalendar, "X-BV-SOURCE-ID");
            if (sourceId.isEmpty()) {
                // Another program's calendar: kept whole.
                foreignCalendars.append(raw ? raw->text : componentText(vcalendar));
                return;
            }
            bool knownSource = false;
            for (const Source& source : sources) knownSource = knownSource || source.identifier == sourceId;
            if (!knownSource)
                sources.append(Source{sourceId, calendarXProperty(vcalendar, "X-BV-SOURCE-TITLE"),
                                      enumFromCalendarName(kSourceTypeNames, calendarXProperty(vcalendar, "X-BV-SOURCE-TYPE"), SourceType::local)});
            const QString calendarId = calendarXProperty(vcalendar, "X-BV-CALENDAR-ID");
            if (calendarId.isEmpty()) return; // a source without calendars
            calendars.append(Calendar{calendarId, calendarXProperty(vcalendar, "X-WR-CALNAME"),
                                      enumFromCalendarName(kCalendarTypeNames, calendarXProperty(vcalendar, "X-BV-CALENDAR-TYPE"), CalendarType::local),
                                      sourceId});
            if (calendarXProperty(vcalendar, "X-BV-DEFAULT") == QLatin1String("TRUE")) defaultCalendar = calendarId;
            KeptCalendar kept;
            if (raw) {
                for (const QByteArray& line : raw->properties)
                    if (!isCalendarHeaderName(contentLineName(line))) kept.properties.append(line);
            } else {
                for (icalproperty* p = icalcomponent_get_first_property(vcalendar, ICAL_ANY_PROPERTY); p;
                     p = icalcomponent_get_next_property(vcalendar, ICAL_ANY_PROPERTY))
                    if (!isCalendarHeader(p)) kept.properties.append(propertyText(p));
            }
            // The entries the store holds, by UID, each as often as it occurs.
            QHash<QString, int> held;
            for (icalcomponent* c = icalcomponent_get_first_component(vcalendar, ICAL_ANY_COMPONENT); c;
                 c = icalcomponent_get_next_component(vcalendar, ICAL_ANY_COMPONENT)) {
                if (icalcomponent_isa(c) != ICAL_VEVENT_COMPONENT) {
                    if (!raw) kept.components.append(componentText(c));
                    continue;
                }
                Event event;
                event.identifier = QString::fromUtf8(icalcomponent_get_uid(c));
                event.title = QString::fromUtf8(icalcomponent_get_summary(c));
                event.startDate = calendarTimeToUtc(icalcomponent_get_dtstart(c));
                event.endDate = calendarTimeToUtc(icalcomponent_get_dtend(c));
                if (!event.endDate.isValid()) event.endDate = event.startDate;
                event.calendarIdentifier = calendarId;
                if (event.identifier.isEmpty() || !event.startDate.isValid()) {
                    if (!raw) kept.components.append(componentText(c));
                    continue;
                }
                const QDateTime stamp = calendarTimeToUtc(icalcomponent_get_dtstamp(c));
                if (stamp.isValid()) stamps.insert(event.identifier, stamp);
                // As written, every entry is kept with its text: what libical does not show may be in it.
                if (raw || entryHoldsMore(c)) readEntries.insert(event.identifier, {event, stamp, raw ? QByteArray() : componentText(c)});
                ++held[event.identifier];
                events.append(event);
            }
            if (raw) {
                for (const RawComponent& child : raw->children) {
                    if (child.name == "VEVENT") {
                        icalcomponent* entry = icalcomponent_new_from_string(child.text.constData());
                        const QString uid = entry ? QString::fromUtf8(icalcomponent_get_uid(entry)) : QString();
                        if (entry) icalcomponent_free(entry);
                        if (!uid.isEmpty() && held.value(uid) > 0) {
                            --held[uid];
                            if (readEntries[uid].text.isEmpty()) readEntries[uid].text = child.text;
                            continue;
                        }
                    }
                    kept.components.append(child.text);
                }
            }
            if (!kept.properties.isEmpty() || !kept.components.isEmpty()) keptCalendars.insert(calendarId, kept);
        };
        if (const std::optional<QList<RawComponent>> written = splitRawComponents(text)) {
            icalcomponent_free(root);
            for (const RawComponent& component : *written) {
                icalcomponent* vcalendar = component.name == "VCALENDAR" ? icalparser_parse_string(component.text.constData()) : nullptr;
                if (vcalendar && icalcomponent_isa(vcalendar) == ICAL_VCALENDAR_COMPONENT) readCalendar(vcalendar, &component);
                else foreignCalendars.append(component.text);
                if (vcalendar) icalcomponent_free(vcalendar);
            }
            return;
        }
        if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
            readCalendar(root, nullptr);
        } else {
            for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); c;
                 c = icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
                if (icalcomponent_isa(c) == ICAL_VCALENDAR_COMPONENT) readCalendar(c, nullptr);
                else foreignCalendars.append(componentText(c));
            }
        }
        icalcomponent_free(root);
    }

    bool wrote() {
        seen = fileStamp();
        return true;
    }

    bool write(QString* error) {
        QByteArray out;
        const auto header = [](const Source& source) {
            icalcomponent* vcalendar = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
            icalcomponent_add_property(vcalendar, icalproperty_new_version("2.0"));
            icalcomponent_add_property(vcalendar, icalproperty_new_prodid("-//Brisvale//Calendar//EN"));
            addCalendarXProperty(vcalendar, "X-BV-SOURCE-ID", source.identifier);
            addCalendarXProperty(vcalendar, "X-BV-SOURCE-TITLE", source.title);
            addCalendarXProperty(vcalendar, "X-BV-SOURCE-TYPE", QLatin1String(kSourceTypeNames[int(source.type)]));
            return vcalendar;
        };
        const QByteArray calendarEnd = "END:VCALENDAR\r\n";
        for (const Source& source : sources) {
            for (const Calendar& calendar : calendars) {
                if (calendar.sourceIdentifier != source.identifier) continue;
                icalcomponent* vcalendar = header(source);
                addCalendarXProperty(vcalendar, "X-BV-CALENDAR-ID", calendar.identifier);
                addCalendarXProperty(vcalendar, "X-WR-CALNAME", calendar.title);
                addCalendarXProperty(vcalendar, "X-BV-CALENDAR-TYPE", QLatin1String(kCalendarTypeNames[int(calendar.type)]));
                if (calendar.identifier == defaultCalendar) addCalendarXProperty(vcalendar, "X-BV-DEFAULT", QStringLiteral("TRUE"));
                // The store's own lines, then what it keeps as it was written: its text is put in as
                // it is, since libical would drop what it does not know.
                QByteArray text = componentText(vcalendar);
                icalcomponent_free(vcalendar);
                if (text.endsWith(calendarEnd)) text.chop(calendarEnd.size());
                const KeptCalendar kept = keptCalendars.value(calendar.identifier);
                for (const QByteArray& line : kept.properties) text += line;
                qsizetype components = kept.components.size();
                for (const QByteArray& component : kept.components) text += component;
                for (const Event& event : events) {
                    if (event.calendarIdentifier != calendar.identifier) continue;
                    ++components;
                    // An entry as it was read, with everything the store does not hold, unchanged
                    // while the store holds it as read; changed, its fields are written anew.
                    const auto read = readEntries.constFind(event.identifier);
                    if (read != readEntries.constEnd() && !read->text.isEmpty() && read->event == event &&
                        read->stamp == stamps.value(event.identifier)) {
                        QByteArray entry = read->text;
                        // RFC 5545 wants a DTSTAMP in every entry: one another program left out is
                        // the time of writing, as for an entry the store writes itself.
                        if (!read->stamp.isValid() && !entry.toUpper().contains("\nDTSTAMP"))
                            entry.insert(entry.indexOf('\n') + 1,
                                         "DTSTAMP:" + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() + "\r\n");
                        text += entry;
                        continue;
                    }
                    icalcomponent* ev = read != readEntries.constEnd() ? icalcomponent_new_from_string(read->text.constData()) : nullptr;
                    if (ev) {
                        QList<icalproperty*> fields;
                        for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_ANY_PROPERTY); p;
                             p = icalcomponent_get_next_property(ev, ICAL_ANY_PROPERTY))
                            if (isEntryField(p)) fields.append(p);
                        for (icalproperty* p : fields) {
                            icalcomponent_remove_property(ev, p);
                            icalproperty_free(p);
                        }
                    } else {
                        ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
                    }
                    icalcomponent_set_uid(ev, event.identifier.toUtf8().constData());
                    icalcomponent_set_summary(ev, event.title.toUtf8().constData());
                    const QDateTime stamp = stamps.value(event.identifier);
                    icalcomponent_set_dtstamp(ev, calendarTimeFromUtc(stamp.isValid() ? stamp : QDateTime::currentDateTimeUtc()));
                    icalcomponent_set_dtstart(ev, calendarTimeFromUtc(event.startDate));
                    // An entry of no length has no DTEND: one must come after DTSTART.
                    if (event.endDate > event.startDate) icalcomponent_set_dtend(ev, calendarTimeFromUtc(event.endDate));
                    text += componentText(ev);
                    icalcomponent_free(ev);
                }
                // A VCALENDAR holds at least one component: a calendar without entries is left out.
                if (components > 0) out += text + calendarEnd;
            }
        }
        // Other programs' calendars, as they left them.
        for (const QByteArray& text : foreignCalendars) out.append(text);
        if (!readable) {
            qWarning("%s could not be read, so it is not written over", qPrintable(file()));
            if (error) *error = QStringLiteral("cannot read ") + file();
            return false;
        }
        // Without any entry there is nothing to write: no file reads back as a new store; a device
        // without calendar accounts (no source left) is a file of one line break, told apart from
        // the zero bytes an interrupted write of an older version left.
        QString reason;
        if (out.isEmpty() && !sources.isEmpty()) {
            if (!QFile::exists(file()) || QFile::remove(file())) return wrote();
            reason = QStringLiteral("it cannot be removed");
        } else {
            if (out.isEmpty()) out = QByteArrayLiteral("\r\n");
            if (AtomicFile::write(file(), out, {}, &reason)) return wrote();
        }
        if (error) *error = QStringLiteral("cannot write ") + file() + QStringLiteral(": ") + reason;
        return false;
    }
};

CalendarStore& CalendarStore::shared() {
    static CalendarStore* store = [] {
        auto* made = new CalendarStore(QString());
        made->d->folderListener = DataFolder::onChange([made] { made->d->loaded = false; });
        return made;
    }();
    return *store;
}

CalendarStore::CalendarStore(const QString& filePath) : d(std::make_unique<Private>()) { d->path = filePath; }

CalendarStore::~CalendarStore() {
    if (d->folderListener >= 0) DataFolder::removeListener(d->folderListener);
}

QString CalendarStore::filePath() const { return d->file(); }

void CalendarStore::reload() { d->read(); }

bool CalendarStore::reloadIfChanged() {
    if (!d->loaded || d->fileStamp() == d->seen) return false;
    d->read();
    return true;
}

CalendarStore::Access CalendarStore::access() {
    QMutexLocker lock(&calendarAccessLock);
    return readCalendarAccess();
}

void CalendarStore::setAccess(Access access) {
    QMutexLocker lock(&calendarAccessLock);
    writeCalendarAccess(access);
}

void CalendarStore::setAnswerToRequest(Access answer) {
    QMutexLocker lock(&calendarAccessLock);
    calendarAccessAnswer = answer;
}

void CalendarStore::requestAccess(std::function<void(bool, const QString&)> completion) {
    Access result;
    {
        QMutexLocker lock(&calendarAccessLock);
        result = readCalendarAccess();
        if (result == Access::notDetermined) {
            result = calendarAccessAnswer;
            writeCalendarAccess(result);
        }
    }
    Dispatch::background([completion = std::move(completion), result] { completion(result == Access::granted, QString()); });
}

QList<CalendarStore::Source> CalendarStore::sources() const {
    d->ensureLoaded();
    return d->sources;
}

QList<CalendarStore::Calendar> CalendarStore::calendars() const {
    d->ensureLoaded();
    return d->calendars;
}

std::optional<CalendarStore::Calendar> CalendarStore::calendar(const QString& identifier) const {
    d->ensureLoaded();
    for (const Calendar& calendar : d->calendars)
        if (calendar.identifier == identifier) return calendar;
    return std::nullopt;
}

std::optional<CalendarStore::Calendar> CalendarStore::defaultCalendarForNewEvents() const {
    d->ensureLoaded();
    if (auto marked = calendar(d->defaultCalendar)) return marked;
    if (d->calendars.isEmpty()) return std::nullopt;
    return d->calendars.first();
}

bool CalendarStore::saveCalendar(Calendar& calendar, QString* error) {
    d->ensureCurrent();
    bool knownSource = false;
    for (const Source& source : d->sources) knownSource = knownSource || source.identifier == calendar.sourceIdentifier;
    if (!knownSource) {
        if (error) *error = QStringLiteral("The calendar has no source.");
        return false;
    }
    if (calendar.identifier.isEmpty()) calendar.identifier = newCalendarIdentifier();
    Private::Contents before = d->contents();
    bool replaced = false;
    for (Calendar& existing : d->calendars) {
        if (existing.identifier != calendar.identifier) continue;
        existing = calendar;
        replaced = true;
    }
    if (!replaced) d->calendars.append(calendar);
    return d->keep(std::move(before), error);
}

bool CalendarStore::removeCalendar(const QString& identifier, QString* error) {
    d->ensureCurrent();
    Private::Contents before = d->contents();
    const qsizetype removed = d->calendars.removeIf([&](const Calendar& c) { return c.identifier == identifier; });
    if (removed == 0) {
        if (error) *error = QStringLiteral("No such calendar.");
        return false;
    }
    d->events.removeIf([&](const Event& e) { return e.calendarIdentifier == identifier; });
    d->keptCalendars.remove(identifier);
    return d->keep(std::move(before), error);
}

void CalendarStore::removeAll() {
    d->ensureLoaded();
    Private::Contents before = d->contents();
    d->sources.clear();
    d->calendars.clear();
    d->events.clear();
    d->defaultCalendar.clear();
    d->stamps.clear();
    d->keptCalendars.clear();
    d->keep(std::move(before), nullptr);
}

QList<CalendarStore::Event> CalendarStore::events(const QDateTime& start, const QDateTime& end, const QStringList& calendarIdentifiers) const {
    d->ensureLoaded();
    QList<Event> found;
    for (const Event& event : d->events) {
        if (event.startDate < start || event.startDate >= end) continue;
        if (!calendarIdentifiers.isEmpty() && !calendarIdentifiers.contains(event.calendarIdentifier)) continue;
        found.append(event);
    }
    return found;
}

bool CalendarStore::saveEvent(Event& event, QString* error) {
    d->ensureCurrent();
    if (!calendar(event.calendarIdentifier)) {
        if (error) *error = QStringLiteral("The event has no calendar.");
        return false;
    }
    if (!event.startDate.isValid()) {
        if (error) *error = QStringLiteral("The event has no start date.");
        return false;
    }
    if (event.identifier.isEmpty()) event.identifier = newCalendarIdentifier();
    event.startDate = QDateTime::fromSecsSinceEpoch(event.startDate.toSecsSinceEpoch(), QTimeZone::utc());
    event.endDate = event.endDate.isValid() ? QDateTime::fromSecsSinceEpoch(event.endDate.toSecsSinceEpoch(), QTimeZone::utc()) : event.startDate;
    Private::Contents before = d->contents();
    bool replaced = false;
    for (Event& existing : d->events) {
        if (existing.identifier != event.identifier) continue;
        existing = event;
        replaced = true;
    }
    if (!replaced) d->events.append(event);
    d->stamps.insert(event.identifier, QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), QTimeZone::utc()));
    return d->keep(std::move(before), error);
}

bool CalendarStore::saveEvents(QList<Event>& events, QString* error) {
    d->ensureCurrent();
    for (const Event& event : events) {
        if (calendar(event.calendarIdentifier) && event.startDate.isValid()) continue;
        if (error) *error = QStringLiteral("An event has no calendar or no start date.");
        return false;
    }
    Private::Contents before = d->contents();
    QHash<QString, qsizetype> byIdentifier;
    for (qsizetype i = 0; i < d->events.size(); ++i) byIdentifier.insert(d->events[i].identifier, i);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), QTimeZone::utc());
    for (Event& event : events) {
        if (event.identifier.isEmpty()) event.identifier = newCalendarIdentifier();
        event.startDate = QDateTime::fromSecsSinceEpoch(event.startDate.toSecsSinceEpoch(), QTimeZone::utc());
        event.endDate = event.endDate.isValid() ? QDateTime::fromSecsSinceEpoch(event.endDate.toSecsSinceEpoch(), QTimeZone::utc()) : event.startDate;
        d->stamps.insert(event.identifier, now);
        if (const auto found = byIdentifier.constFind(event.identifier); found != byIdentifier.constEnd()) {
            d->events[*found] = event;
        } else {
            byIdentifier.insert(event.identifier, d->events.size());
            d->events.append(event);
        }
    }
    return d->keep(std::move(before), error);
}

bool CalendarStore::removeEvent(const QString& identifier, QString* error) {
    d->ensureCurrent();
    Private::Contents before = d->contents();
    if (d->events.removeIf([&](const Event& e) { return e.identifier == identifier; }) == 0) {
        if (error) *error = QStringLiteral("No such event.");
        return false;
    }
    d->stamps.remove(identifier);
    return d->keep(std::move(before), error);
}

} // namespace sys
