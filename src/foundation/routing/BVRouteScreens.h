#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// How a route shows its screen on the opener's context.
enum class BVRoutePresentation {
    push,                  // pushed on the context navigation controller, animated
    pushHidingBottomBar,   // the same, with the tab bar hidden while the screen is shown
    presentFullScreen,     // wrapped in a new navigation controller, presented full screen by the context
    presentSheet,          // presented by the context as a bottom sheet
};

// The screens that routes open, by class name (the names are BVScreenName's). An area registers
// each screen's maker (add) when it builds the screen; the shell installs the presenter that pushes or
// presents it. A route whose screen has no maker yet opens nothing.
namespace BVRouteScreens {

// Makes a new screen; the route's fields are then set on it as Qt properties.
using Maker = std::function<QObject*()>;
// Shows `screen` on `context`; false when the context is of the wrong kind (the screen is then
// deleted by the caller).
using Presenter = std::function<bool(QObject* screen, QObject* context, BVRoutePresentation presentation)>;

// Registers a screen's maker under its name; the one way screens register, in their area's
// registerScreens(). A later registration of the same name replaces the earlier one; an empty maker
// removes it.
void add(const QString& className, Maker maker);
inline void add(QLatin1StringView className, Maker maker) { add(QString(className), std::move(maker)); }
// A screen made without arguments.
template <class Screen> void add(const QString& className) {
    add(className, [] { return new Screen; });
}
template <class Screen> void add(QLatin1StringView className) { add<Screen>(QString(className)); }
bool hasScreen(const QString& className);
// Every name with a maker, sorted.
QStringList registeredNames();
QObject* makeScreen(const QString& className);
// Makes the object, calls its invokable `method` (no arguments) if it has one and deletes it; false
// when no maker is registered.
bool makeAndCall(const QString& className, const char* method);

void setPresenter(Presenter presenter);
// Makes the screen, sets `fields` on it and shows it; false when any of the three is missing or fails.
bool show(const QString& className, const QVariantMap& fields, QObject* context, BVRoutePresentation presentation);

// Forgets every maker and the presenter; for tests.
void reset();

} // namespace BVRouteScreens
