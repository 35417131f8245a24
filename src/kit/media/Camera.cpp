/*
 * Stands in for a camera by serving frames from a still image, a folder of images or a video file.
 * start() opens the source of its position, then tick() queues one frame on the frame queue and
 * uses the kit clock to plan the next tick, until stop() clears the running flag. Frames from the
 * front position are mirrored, kept for still() and handed to the onFrame handler. Sources, the
 * permission status and the answer to a request are shared by all cameras under one lock, while
 * each camera's frames have a lock of their own.
 */
#include "kit/media/Camera.h"

#include "kit/anim/Clock.h"
#include "kit/media/VideoFileReader.h"
#include "rx/SerialScheduler.h"
#include "sys/AtomicFile.h"
#include "sys/DataFolder.h"
#include "sys/Dispatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <atomic>
#include <cmath>
#include <optional>

namespace kit {

namespace {

// Guards the sources, the answer and the status file. It is not recursive, so code holding it must
// call the two status helpers below, not the public methods that lock it again.
QMutex cameraStateLock;
QString cameraSources[2];
Camera::Authorization cameraAnswer = Camera::Authorization::authorized;
// Indexed by the enum's value when writing and cast back from the index when reading, so the order
// must follow the enum.
const char* const kCameraStatusNames[] = {"notDetermined", "restricted", "denied", "authorized"};

QString cameraAuthorizationFile() { return sys::DataFolder::filePath(QStringLiteral("CameraAuthorization")); }

// Missing, unreadable or unknown text counts as not determined, which makes the next request ask
// again. The caller holds cameraStateLock.
Camera::Authorization readCameraStatus() {
    sys::AtomicFile::removeLeftovers(cameraAuthorizationFile());
    QFile file(cameraAuthorizationFile());
    if (!file.open(QIODevice::ReadOnly)) return Camera::Authorization::notDetermined;
    const QByteArray text = file.readAll().trimmed();
    for (int i = 0; i < 4; ++i)
        if (text == kCameraStatusNames[i]) return Camera::Authorization(i);
    return Camera::Authorization::notDetermined;
}

void writeCameraStatus(Camera::Authorization status) {
    sys::AtomicFile::write(cameraAuthorizationFile(), QByteArray(kCameraStatusNames[int(status)]));
}

QImage readUpright(const QString& path) {
    QImageReader reader(path);
    // Applies the orientation stored in the file, such as a photo's EXIF rotation.
    reader.setAutoTransform(true);
    return reader.read();
}

// Where a camera's frames come from.
class CameraFrames {
public:
    virtual ~CameraFrames() = default;
    // Returns the next frame, or a null image when there is none to give.
    virtual QImage next() = 0;
};

class StillFrames final : public CameraFrames {
public:
    explicit StillFrames(QImage image) : m_image(std::move(image)) {}
    QImage next() override { return m_image; }

private:
    QImage m_image;
};

class FolderFrames final : public CameraFrames {
public:
    explicit FolderFrames(QStringList paths) : m_paths(std::move(paths)) {}
    // Goes round the folder endlessly and skips files that cannot be read: with a, b and c, where
    // b is broken, the calls give a, c, a. One full round without a readable image ends the search
    // with a null image.
    QImage next() override {
        for (int tries = 0; tries < m_paths.size(); ++tries) {
            const QString path = m_paths.at(m_index);
            m_index = (m_index + 1) % m_paths.size();
            QImage image = readUpright(path);
            if (!image.isNull()) return image;
        }
        return {};
    }

private:
    QStringList m_paths;
    int m_index = 0;
};

class VideoFrames final : public CameraFrames {
public:
    explicit VideoFrames(const QString& path) : m_reader(path) {}
    bool isValid() const { return m_reader.isValid(); }
    QImage next() override {
        QImage frame = m_reader.read();
        // At the end of the file the video starts over; a null frame comes back only if rewinding
        // or the read after it fails.
        if (frame.isNull() && m_reader.rewind()) frame = m_reader.read();
        return frame;
    }

private:
    VideoFileReader m_reader;
};

std::unique_ptr<CameraFrames> openCameraFrames(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return nullptr;
    if (info.isDir()) {
        QStringList paths;
        const QDir dir(path);
        // Sorting by name fixes the order in which the images play.
        const QStringList names = dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                                 QStringLiteral("*.bmp"), QStringLiteral("*.webp")},
                                                QDir::Files, QDir::Name);
        for (const QString& name : names) paths.append(dir.filePath(name));
        if (paths.isEmpty()) return nullptr;
        return std::make_unique<FolderFrames>(paths);
    }
    QImageReader probe(path);
    // Formats that can hold animation go to the video reader below, as do files that are no image
    // at all.
    if (probe.canRead() && !probe.supportsAnimation()) {
        QImage image = readUpright(path);
        if (image.isNull()) return nullptr;
        return std::make_unique<StillFrames>(std::move(image));
    }
    auto video = std::make_unique<VideoFrames>(path);
    if (!video->isValid()) return nullptr;
    return video;
}

} // namespace

// Shared, so that queued frames and timers can hold weak pointers to it and find out when the
// camera is gone.
struct Camera::Private {
    Position position;
    rx::SchedulerPtr frameQueue;
    QMutex lock;
    QImage current;
    std::unique_ptr<CameraFrames> frames; // used on the frame queue only
    rx::Disposable timer;
    long long frameIndex = 0;
    // Atomic because the frame queue, the clock and the owner read it, not all of them under the
    // lock.
    std::atomic<bool> running{false};
    std::function<void(const QImage&)>* onFrame = nullptr;
    static void tick(const std::shared_ptr<Private>& self);
};

void Camera::configureFromArguments(const QStringList& arguments) {
    // Gives the value after a flag. A flag that comes last has no value and counts as absent, so
    // the environment variable decides.
    const auto argument = [&](const QString& name) -> std::optional<QString> {
        const int at = arguments.indexOf(name);
        if (at >= 0 && at + 1 < arguments.size()) return arguments.at(at + 1);
        return std::nullopt;
    };
    setSource(Position::back, argument(QStringLiteral("--camera-back")).value_or(qEnvironmentVariable("BRISVALE_CAMERA_BACK")));
    setSource(Position::front, argument(QStringLiteral("--camera-front")).value_or(qEnvironmentVariable("BRISVALE_CAMERA_FRONT")));
}

void Camera::setSource(Position position, const QString& path) {
    QMutexLocker lock(&cameraStateLock);
    // Takes effect at the next start() or snapshot(); a running camera keeps the source it opened.
    cameraSources[int(position)] = path;
}

QString Camera::source(Position position) {
    QMutexLocker lock(&cameraStateLock);
    return cameraSources[int(position)];
}

bool Camera::isAvailable(Position position) {
    const QString path = source(position);
    return !path.isEmpty() && QFileInfo::exists(path);
}

Camera::Authorization Camera::authorizationStatus() {
    QMutexLocker lock(&cameraStateLock);
    return readCameraStatus();
}

void Camera::setAuthorizationStatus(Authorization status) {
    QMutexLocker lock(&cameraStateLock);
    writeCameraStatus(status);
}

void Camera::setAnswerToRequest(Authorization answer) {
    QMutexLocker lock(&cameraStateLock);
    cameraAnswer = answer;
}

void Camera::requestAccess(std::function<void(bool)> handler) {
    Authorization result;
    {
        QMutexLocker lock(&cameraStateLock);
        result = readCameraStatus();
        // Only an undecided status takes the prepared answer, which is then stored; later requests
        // get the stored status whatever the answer has become.
        if (result == Authorization::notDetermined) {
            result = cameraAnswer;
            writeCameraStatus(result);
        }
    }
    // Sent after the lock is released, so the handler may call the authorization methods without
    // blocking on it.
    sys::Dispatch::main([handler = std::move(handler), result] {
        if (handler) handler(result == Authorization::authorized);
    });
}

QImage Camera::snapshot(Position position) {
    // Opens the source afresh, so a running camera loses no frame; for a video each call gives its
    // first frame.
    auto frames = openCameraFrames(source(position));
    if (!frames) return {};
    QImage frame = frames->next();
    return position == Position::front && !frame.isNull() ? frame.mirrored(true, false) : frame;
}

Camera::Camera(Position position, rx::SchedulerPtr frameQueue) : d(std::make_shared<Private>()) {
    d->position = position;
    d->frameQueue = frameQueue ? std::move(frameQueue) : rx::makeSerialScheduler(QStringLiteral("camera"));
    // A pointer to the member rather than a copy, so a handler set or replaced later is the one
    // that tick() finds.
    d->onFrame = &onFrame;
}

Camera::~Camera() {
    stop();
    // Frames already queued find no handler.
    QMutexLocker lock(&d->lock);
    d->onFrame = nullptr;
}

Camera::Position Camera::position() const { return d->position; }

bool Camera::start() {
    if (d->running) return true;
    auto frames = openCameraFrames(source(d->position));
    // A source that cannot be opened leaves the camera as it was, not running.
    if (!frames) return false;
    {
        QMutexLocker lock(&d->lock);
        d->frames = std::move(frames);
        d->frameIndex = 0;
    }
    // Must be set before the tick, since a queued frame gives up when the camera is not running.
    d->running = true;
    Private::tick(d);
    return true;
}

// Takes the next frame on the frame queue now and plans the next tick a whole frame's time from
// the start, so that 15 frames fill each second.
void Camera::Private::tick(const std::shared_ptr<Private>& self) {
    std::weak_ptr<Private> weak = self;
    self->frameQueue->schedule([weak] {
        auto inner = weak.lock();
        if (!inner) return;
        QMutexLocker lock(&inner->lock);
        if (!inner->frames || !inner->running) return;
        QImage frame = inner->frames->next();
        // Without an image this step is skipped: still() keeps the earlier frame and the timer
        // goes on.
        if (frame.isNull()) return;
        if (inner->position == Position::front) frame = frame.mirrored(true, false);
        inner->current = frame;
        // Copied under the lock, because the destructor clears the pointer under the same lock.
        const auto handler = inner->onFrame && *inner->onFrame ? *inner->onFrame : std::function<void(const QImage&)>();
        // Released before the handler runs, so that it can call still(), which takes this lock.
        lock.unlock();
        if (handler) handler(frame);
    });
    const long long n = self->frameIndex++;
    // Rounding the due times instead of the interval keeps errors from adding up. At 15 frames per
    // second the times are 0, 67, 133 and 200 ms, so the waits are 67, 66 and 67; a fixed 67 would
    // reach 1005 ms after 15 frames.
    const auto due = [](long long i) { return std::llround(double(i) * 1000.0 / kFramesPerSecond); };
    self->timer = Clock::scheduler()->scheduleAfter(rx::Duration(due(n + 1) - due(n)), [weak] {
        auto inner = weak.lock();
        if (inner && inner->running) tick(inner);
    });
}

void Camera::stop() {
    // Cleared before the timer is disposed, so a timer callback already under way plans no further
    // tick.
    d->running = false;
    d->timer.dispose();
}

bool Camera::isRunning() const { return d->running; }

// Null until the first frame has arrived. Stopping does not clear it, so the last frame stays
// available.
QImage Camera::still() const {
    QMutexLocker lock(&d->lock);
    return d->current;
}

} // namespace kit
