#pragma once

#include <QString>
#include <functional>

namespace sys {

// The folder that holds everything the app stores: settings, keychain items, caches.
// Defaults to the platform's app-data location; `--data-dir DIR` or BRISVALE_DATA_DIR override it,
// and every test points it at a temporary folder of its own. It is the user's alone: its folders
// are 0700 and the files the process creates 0600.
class DataFolder {
public:
    static QString path();
    // Switches the folder (created when missing) and tells every listener, so that stores
    // that cache file contents reopen from the new place.
    static void setPath(const QString& path);
    // Reads `--data-dir DIR` from the arguments, else BRISVALE_DATA_DIR, else the default.
    static void configureFromArguments(const QStringList& arguments);
    // Called after every change of folder, on the calling thread. Returns an id for removal.
    static int onChange(std::function<void()> listener);
    static void removeListener(int id);
    static QString filePath(const QString& name);
    // The folder for what the app can fetch again (images, adverts, the web cache): "Caches" in the
    // data folder, created when missing. Clearing the cache empties it; nothing else lives there.
    static QString cachesPath();
};

} // namespace sys
