#pragma once

#include <QString>
#include <functional>

namespace sys {

// Stand-in for the system's notification settings of the app: the authorization status is kept in
// the data folder (a test or the settings sheet sets it) and read back as the system would hand it
// over, on a queue of its own.
class NotificationAuthorization {
public:
    enum class Status { notDetermined, denied, authorized, provisional, ephemeral };

    static Status status();
    static void setStatus(Status status);
    // Reads the current settings and hands the status to `completion` on a background thread.
    static void currentSettings(std::function<void(Status)> completion);
    // The address of the app's page in the system settings; the application opens it with the
    // settings opener the shell installs.
    static QString openSettingsURLString();
};

} // namespace sys
