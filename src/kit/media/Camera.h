#pragma once

#include "rx/Scheduler.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kit {

// Stand-in for the device's cameras: a back and a front one, each fed by a file given on the
// command line (`--camera-back FILE`, `--camera-front FILE`) or in BRISVALE_CAMERA_BACK /
// BRISVALE_CAMERA_FRONT. A source is an image file (shown upright, as its orientation tag says),
// a folder of image files (played in name order, looping) or a video file (looping). A camera
// without a source does not exist. Access to the cameras is kept in the data folder.
//
// A running camera delivers 15 frames a second, timed on the kit clock (virtual in tests), to
// `onFrame` on its frame queue (a serial queue of its own unless one is given); the front camera's
// frames are mirrored, as a selfie preview is. A still is the current frame.
class Camera {
public:
    enum class Position { back, front };
    enum class Authorization { notDetermined, restricted, denied, authorized };
    static constexpr int kFramesPerSecond = 15;

    // Reads the sources from the arguments, else from the environment.
    static void configureFromArguments(const QStringList& arguments);
    static void setSource(Position position, const QString& path);
    static QString source(Position position);
    static bool isAvailable(Position position);
    static bool isAnyAvailable() { return isAvailable(Position::back) || isAvailable(Position::front); }

    static Authorization authorizationStatus();
    static void setAuthorizationStatus(Authorization status);
    // What the user answers when asked while nobody decided yet (granted by default).
    static void setAnswerToRequest(Authorization answer);
    // Asks for access when nobody decided yet; `handler` gets whether access is granted, on the
    // main thread.
    static void requestAccess(std::function<void(bool granted)> handler);

    // The picture the camera at `position` shows now, read at once without running it (a still
    // photo); null without a readable source.
    static QImage snapshot(Position position);

    explicit Camera(Position position, rx::SchedulerPtr frameQueue = {});
    ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    Position position() const;
    // Opens the source and starts the frames; false (and no frames) when the camera does not
    // exist or its source cannot be read.
    bool start();
    void stop();
    bool isRunning() const;
    // Called on the frame queue with each frame.
    std::function<void(const QImage& frame)> onFrame;
    // The frame the camera shows now (null before the first). Any thread.
    QImage still() const;

private:
    struct Private;
    std::shared_ptr<Private> d;
};

} // namespace kit
