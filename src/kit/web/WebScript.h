#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

namespace kit {

// The script a page view understands: statements that each call a function by its dotted name
// with literal arguments, separated by semicolons, e.g.
//   window.setTheme('dark')
//   window.webkit.messageHandlers.nativeBridge.postMessage({action: 'openTrade'})
// Arguments are JSON values, with single-quoted strings and unquoted keys allowed as in script.
struct WebScriptCall {
    QString function; // "window.setTheme"
    QJsonArray arguments;
};

namespace WebScript {

// The calls of `script` in order; none when any statement is not such a call (`error` then says
// why).
QList<WebScriptCall> parse(const QString& script, QString* error = nullptr);

// The handler name of a "window.webkit.messageHandlers.<name>.postMessage" call; empty for any
// other function.
QString messageHandlerName(const QString& function);

} // namespace WebScript

} // namespace kit
