#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace kit {

// Other apps (wallets, payment apps) that Application::openURL opens by their own scheme. Which
// of them this device has is a setting that tests fill; the desktop is never asked. An installed
// app's address is recorded, and the app then goes to the background and comes back (queued,
// after the caller has returned); an unknown scheme is refused. "bv", "app-settings", "http",
// "https", "file", "javascript", "data", "about" and "blob" never count as apps. Main thread.
namespace OutsideApps {

void setInstalled(const QString& scheme, bool installed);
bool isInstalled(const QString& scheme);
// Forgets every installed app and every recorded address.
void clear();
// The addresses opened, oldest first.
QList<QUrl> openedURLs();
void record(const QUrl& url);

} // namespace OutsideApps

} // namespace kit
