/*
 * Turns a tap on a reminder bell into an entry added to or removed from the calendar store, and
 * draws the bell's state. A tap goes through the access request and back to the main thread, then
 * toggle picks the direction from the record's isAdd. Both directions change the store first and,
 * if that succeeds, publish a new list through the manager's relay and show a toast. The bell
 * itself is not touched by that flow: its look is set by configureBell from the values a caller
 * passes in.
 */
#include "home/calendar/reminders/BVCalendarReminders.h"

#include "base/palette/Opacities.h"
#include "foundation/palette/TextColors.h"
#include "home/calendar/reminders/BVCalendarMarks.h"

#include "base/alert/BVToastService.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/device/BVClock.h"
#include "home/calendar/reminders/BVCalendarManager.h"
#include "home/calendar/reminders/BVCalendarPermissionsViewController.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"

#include <QDebug>
#include <QPointer>
#include <QTimeZone>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Design lengths of the bell's touch area around its image, scaled to the screen width where used.
struct ReminderBellStyle {
    double hitVertical = 10; // above and below
    double hitSides = 16;
};
constexpr ReminderBellStyle kReminderBell{};

// The whole text as a decimal number (C locale), or nothing.
std::optional<double> reminderSeconds(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    // Characters outside Latin-1 may be dropped or turned into question marks by the conversion;
    // the size check catches the first and the parse below the second.
    if (bytes.isEmpty() || text.size() != bytes.size()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    // The number must reach the end of the text, so "12abc" gives nothing. from_chars also reads
    // "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != bytes.constData() + bytes.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void addReminder(const std::optional<BVReminderRecord>& record, BVReminderMember kind, BVCalendarManager& manager) {
    const unsigned failureStyle = kind == BVReminderMember::eventRow ? BVToastService::Failure : BVToastService::Success;
    const std::optional<double> seconds = record ? reminderSeconds(record->datetime) : std::nullopt;
    // The UID is required because it is what links the stored entry to its record, for marking and
    // for removal.
    if (!seconds || record->uid.isEmpty()) {
        manager.toast().show(failureStyle, sys::localized(QStringLiteral("添加失败")));
        return;
    }
    // Fractions go down to the whole second: "1700000000.9" becomes 1700000000, and "-0.5" becomes
    // -1 where the cast alone would give 0.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(qint64(std::floor(*seconds)), QTimeZone::utc());
    // May create the calendar, so it is asked for only after the record has proved usable.
    const std::optional<sys::CalendarStore::Calendar> calendar = manager.appCalendar();
    if (!calendar && kind == BVReminderMember::eventRow) {
        manager.toast().show(failureStyle, sys::localized(QStringLiteral("未找到可用的日历，请在系统设置中添加日历账户")));
        return;
    }
    sys::CalendarStore::Event event;
    event.identifier = record->uid;
    event.title = record->title;
    event.startDate = at;
    event.endDate = at;
    // Without a calendar the other kinds go on with an empty identifier and leave the outcome to
    // the save.
    event.calendarIdentifier = calendar ? calendar->identifier : QString();
    QString error;
    if (!manager.eventStore().saveEvent(event, &error)) {
        manager.toast().show(failureStyle, sys::localized(QStringLiteral("添加失败")));
        qInfo().noquote() << "添加事件失败：" + error;
        return;
    }
    // Read after the save, so a failed save leaves the published list as it was.
    QList<sys::CalendarStore::Event> events = manager.systemCalendarEvent().value();
    // An entry of the same UID is replaced rather than doubled: saving A while the list holds A
    // and B leaves one A.
    events.removeIf([&](const sys::CalendarStore::Event& shown) { return shown.identifier == event.identifier; });
    events.append(event);
    manager.systemCalendarEvent().accept(events);
    manager.toast().show(BVToastService::Success, sys::localized(QStringLiteral("已添加至日历")));
}

void removeReminder(const std::optional<BVReminderRecord>& record, BVCalendarManager& manager) {
    QList<sys::CalendarStore::Event> events = manager.systemCalendarEvent().value();
    // Only the app's own reminders are in the list, so the user's events are never touched, and
    // only the one entry of the record's UID goes (or an older entry of its title).
    const auto found = std::find_if(events.begin(), events.end(), [&](const sys::CalendarStore::Event& event) {
        if (!record) return false;
        // An entry with a UID of the app's form is compared by UID alone, so a record with id 7
        // does not match "brisvale-event-8" even when the titles are equal. The title counts just
        // for older entries.
        if (isEventReminderUid(event.identifier)) return !record->uid.isEmpty() && event.identifier == record->uid;
        return event.title == record->title;
    });
    if (found == events.end()) {
        qInfo().noquote() << "未找到匹配的事件";
        return;
    }
    QString error;
    // The store goes first; if it refuses, the list stays unchanged and records keep their mark.
    if (!manager.eventStore().removeEvent(found->identifier, &error)) {
        qInfo().noquote() << "删除事件失败：" + error;
        return;
    }
    // The iterator is still valid, as it points into this local copy, which has not changed since
    // the search.
    events.erase(found);
    manager.systemCalendarEvent().accept(events);
    manager.toast().show(BVToastService::Success, sys::localized(QStringLiteral("已取消提醒")));
}

} // namespace

namespace BVCalendarReminders {

void bellTapped(kit::View* member, const std::optional<BVReminderRecord>& record, BVReminderMember kind) {
    bellTapped(member, record, kind, BVCalendarManager::shared());
}

void bellTapped(kit::View* member, const std::optional<BVReminderRecord>& record, BVReminderMember kind, BVCalendarManager& manager) {
    // Captured as a pointer by the callbacks, so the manager must live until the access answer has
    // been handled.
    BVCalendarManager* used = &manager;
    // Becomes null if the view is destroyed before the answer comes. The reminder is still toggled
    // then, since the record was copied at the tap; just the permission sheet is left out.
    QPointer<kit::View> view(member);
    sys::CalendarStore::requestAccess([view, record, kind, used](bool granted, const QString& error) {
        sys::Dispatch::main([view, record, kind, used, granted, error] {
            if (granted) {
                toggle(record, kind, *used);
                return;
            }
            if (view) presentCalendarPermissionSheet(view);
            qInfo().noquote() << "访问被拒绝或发生错误：" + (error.isEmpty() ? QStringLiteral("未知错误") : error);
        });
    });
}

// A missing record goes to addReminder, which reports the failure to the user.
void toggle(const std::optional<BVReminderRecord>& record, BVReminderMember kind, BVCalendarManager& manager) {
    if (record && record->isAdd)
        removeReminder(record, manager);
    else
        addReminder(record, kind, manager);
}

qint64 wholeSeconds(const QString& datetime) {
    const QByteArray bytes = datetime.toLatin1();
    if (bytes.isEmpty() || datetime.size() != bytes.size()) return 0;
    const char* begin = bytes.constData();
    // from_chars accepts a leading minus but not a plus, so the plus is skipped by hand.
    if (*begin == '+') ++begin;
    qint64 value = 0;
    const auto [end, error] = std::from_chars(begin, bytes.constData() + bytes.size(), value);
    // Stricter than reminderSeconds: "1700000000.5" stops at the point and gives 0. An overflowing
    // number sets the error and gives 0 as well.
    if (error != std::errc() || end != bytes.constData() + bytes.size()) return 0;
    return value;
}

// A time equal to now still shows the bell: with now at 100, "100" is shown and "99" hidden.
// Unreadable text counts as 0 and therefore hides the bell at any present-day time.
bool isBellHidden(const QString& datetime, qint64 nowSeconds) { return wholeSeconds(datetime) < nowSeconds; }

void configureBell(kit::Button* bell, const QString& datetime, bool isAdd, qint64 nowSeconds) {
    bell->setSelected(isAdd);
    bell->setAlpha(isAdd ? 1.0 : Opacity::secondaryIcon);
    bell->setHidden(isBellHidden(datetime, nowSeconds));
    // The closure reads the selection each time it runs instead of keeping isAdd, so a theme
    // change tints the bell by its state at that moment. The selection is set above, before the
    // binding.
    kit::Theme::bind(bell, QStringLiteral("reminderBell"), [bell](int theme) {
        bell->setTintColor(bell->isSelected() ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().at(theme));
    });
}

} // namespace BVCalendarReminders

kit::Button* makeReminderBellButton(std::function<void()> action) {
    auto* bell = new kit::Button;
    const double vertical = scaledToWidth(kReminderBell.hitVertical), sides = scaledToWidth(kReminderBell.hitSides);
    setHitAreaInsets(bell, {vertical, sides, vertical, sides});
    const auto templated = [](const char* name) {
        return kit::Image::named(QLatin1String(name)).withRenderingMode(kit::Image::RenderingMode::Template);
    };
    // One image for each state, so setSelected alone swaps the outline for the filled bell. As
    // templates, both take their colour from the tint set below.
    bell->setBackgroundImage(templated("calendar_bell"), kit::StateNormal);
    bell->setBackgroundImage(templated("calendar_bell_fill"), kit::StateSelected);
    bell->setAlpha(Opacity::secondaryIcon);
    kit::Theme::bind(bell, QStringLiteral("reminderBell"), [bell](int theme) {
        bell->setTintColor(bell->isSelected() ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().at(theme));
    });
    // An empty function is not registered, as calling one would throw.
    if (action) bell->addAction(kit::ControlEvent::TouchUpInside, std::move(action));
    return bell;
}

void presentCalendarPermissionSheet(kit::View* from) {
    // Without a view, or with a view that no controller owns, there is nothing to present from.
    kit::ViewController* owner = from ? owningViewController(from) : nullptr;
    if (!owner) return;
    presentPanModal(owner, new BVCalendarPermissionsViewController);
}
