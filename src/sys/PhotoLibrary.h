#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QImage;

namespace sys {

// Stand-in for the device's photo album. The album is a folder: the one BRISVALE_PHOTOS names,
// else "Photos" in the data folder. Saving writes a PNG file into it; reading lists its image
// files. Access follows the album's permission state, kept in the data folder (the system
// settings sheet switches it). Until an answer is stored the state is not determined; the first
// request stores the answer that `setAnswerToRequest` (or `--album-answer`) gives, authorised
// unless told otherwise.
class PhotoLibrary {
public:
    enum class Status { notDetermined, restricted, denied, authorized, limited };

    static Status authorizationStatus();
    static void setAuthorizationStatus(Status status);
    static bool isAccessible(Status status) { return status == Status::authorized || status == Status::limited; }
    // What the user answers when asked while the state is not determined (authorised by default).
    static void setAnswerToRequest(Status answer);
    // Reads that answer from `--album-answer authorized|limited|denied|restricted`, else from
    // BRISVALE_ALBUM_ANSWER; false when it names no answer.
    static bool configureFromArguments(const QStringList& arguments);
    // Asks for access; the answer arrives on the main thread and becomes the state.
    static void requestAuthorization(std::function<void(Status)> handler);

    // Writes the picture; the saved file's path, or the reason it failed. Any thread.
    static std::optional<QString> save(const QImage& image, QString* error = nullptr);
    // The album's image files (PNG, JPEG, BMP, GIF, WebP) that hold a picture, oldest first (by
    // modification time, then by name); empty without access.
    static QStringList imagePaths();
    static QString folder();
};

} // namespace sys
