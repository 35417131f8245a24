#pragma once

#include <QString>
#include <functional>
#include <optional>

class QImage;

// Stand-in for the device's photo album: pictures are written as PNG files into the "Photos"
// folder of the data folder. Access follows the album's permission states; without a user to ask,
// the state is authorised unless a test or a setting says otherwise.
class PhotoLibrary {
public:
    enum class Status { notDetermined, restricted, denied, authorized, limited };

    static Status authorizationStatus();
    static void setAuthorizationStatus(Status status);
    // What the user answers when asked while the state is not determined (authorised by default).
    static void setAnswerToRequest(Status answer);
    // Asks for add-only access; the answer arrives on the main thread and becomes the state.
    static void requestAuthorization(std::function<void(Status)> handler);

    // Writes the picture; the saved file's path, or the reason it failed. Any thread.
    static std::optional<QString> save(const QImage& image, QString* error = nullptr);
    static QString folder();
};
