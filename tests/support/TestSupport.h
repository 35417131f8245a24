#pragma once

#include <QEvent>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

class QWidget;

namespace bvtest {

// The temporary data folder of the running test; fresh for every test.
QString dataFolder();
// Where a test writes pictures for a person to look at: $BV_SCREENSHOT_DIR, else the data folder's
// "shots".
QString shotsFolder();

// Runs the Qt event loop until `done` holds or `timeoutMs` of real time passed; for tests that
// talk to a real local server. Time-based logic is tested in virtual time instead. The default
// deadline is generous: a loaded machine can take seconds over a round trip, and a passing wait
// returns as soon as `done` holds.
[[nodiscard]] bool waitUntil(const std::function<bool()>& done, int timeoutMs = 15000);

// A finger as the left mouse button at `p` in `target`'s coordinates: pressed on press, held while
// moving, lifted on release.
void mouse(QWidget* target, QEvent::Type type, QPointF p);
// Press and release at `p`.
void tap(QWidget* target, QPointF p);
// A finger pulling a list down by 300 points from 60 below its top (`list`, in `target`'s
// coordinates), held a moment before it lets go; `run(ms)` moves the test's time between moves.
void pullDown(QWidget* target, const QRectF& list, const std::function<void(int ms)>& run);

// The default locale is `name` while the scope lives.
class LocaleScope {
public:
    explicit LocaleScope(const char* name);
    ~LocaleScope();
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale m_saved;
};

} // namespace bvtest
