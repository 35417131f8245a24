#pragma once

#include "home/calendar/reminders/BVCalendarMarks.h"

#include <QString>
#include <functional>
#include <optional>

class BVCalendarManager;

namespace kit {
class Button;
class View;
} // namespace kit

// What the reminder bell reads of a record (BVCalendarDataModel and BVCalendarFeaturedHotModel
// alike): the UID its reminder entry takes (the link to the record), its title, its time in Unix
// seconds and whether it is marked as added.
struct BVReminderRecord {
    QString uid;
    QString title;
    QString datetime;
    bool isAdd = false;

    template <class Record>
    static BVReminderRecord of(const Record& record) {
        return {reminderUid(record.id), record.title, record.datetime, record.isAdd};
    }
};

// How a view carrying the bell differs: the calendar event row tells a missing calendar apart and
// shows its failures in the failure style; the other rows and the detail header let the save fail.
enum class BVReminderMember { eventRow, other };

// The add-and-remove flow behind every reminder bell, written once for all the views that carry it.
namespace BVCalendarReminders {

// The bell's tap on `member` showing `record` (none when the view has no record yet): access is
// asked on every tap; once granted the reminder is added or removed, else the permission sheet
// opens from the member's screen. The answer is handled on the main thread. The reminder goes
// through the app's calendar manager, or through `manager`.
void bellTapped(kit::View* member, const std::optional<BVReminderRecord>& record, BVReminderMember kind);
void bellTapped(kit::View* member, const std::optional<BVReminderRecord>& record, BVReminderMember kind, BVCalendarManager& manager);

// Removes the reminder when the record is marked as added, else adds one: a zero-length event at the
// record's time in the app's calendar. The lists learn the change from the manager's event list.
void toggle(const std::optional<BVReminderRecord>& record, BVReminderMember kind, BVCalendarManager& manager);

// A record's time as whole seconds: an optional sign and digits only, anything else (or overflow) 0.
qint64 wholeSeconds(const QString& datetime);
// The bell is hidden for a record whose time lies before `nowSeconds`.
bool isBellHidden(const QString& datetime, qint64 nowSeconds);
// Shows a record on a bell: selected and accent-tinted when added, hidden when past.
void configureBell(kit::Button* bell, const QString& datetime, bool isAdd, qint64 nowSeconds);

} // namespace BVCalendarReminders

// The bell: the outlined bell, filled when selected, drawn as a template at alpha 0.8, its touch area
// widened by 10 above and below and 16 at the sides (scaled); `action` runs on each tap.
kit::Button* makeReminderBellButton(std::function<void()> action);

// Presents the calendar permission sheet from the screen that shows `view`; nothing without one.
void presentCalendarPermissionSheet(kit::View* from);
